/*
 * Changes scenes at once or behind a progress bar, and stops tweens on the way out.
 * loadWithProgress starts the load and then asks the stage for its progress in each step until the
 * load ends.
 */
#include "frontend/scene_loading.hpp"

#include "engine/graphic.hpp"
#include "engine/log.hpp"
#include "engine/stage.hpp"
#include "engine/tween.hpp"
#include "gameplay/map/progress.hpp"

namespace ladle {
namespace {

constexpr int firstLevelOfMainMenu1 = 20;

void killTweensWithin(const Node& node) {
    killTweens(node);
    for (const Node* child : node.children())
        killTweensWithin(*child);
}

} // namespace

Sequence loadWithProgress(std::string scene, Handle<Image> bar) {
    stage().loadSceneAsync(scene);
    while (stage().isLoading()) {
        co_await nextStep();
        // Checked again after every wait, since the bar may be gone by then.
        if (bar)
            bar->fillAmount = stage().loadProgress();
    }
    log::debug("load done");
}

void killSceneTweens() {
    killTweensWithin(stage().scene());
    // Tweens can be bound to components as well as nodes, so the walk over the nodes alone would
    // miss some.
    for (const Component* component : stage().scene().getAll<Component>())
        killTweens(*component);
}

void SceneButton::LoadScene(std::string_view sceneName) {
    stage().loadScene(sceneName);
}

void LevelSelectionSceneLoaderManger::PlayButton() {
    stage().loadScene(isLevelReached(firstLevelOfMainMenu1) ? SceneName::mainMenu1
                                                            : SceneName::mainMenu);
}

} // namespace ladle
