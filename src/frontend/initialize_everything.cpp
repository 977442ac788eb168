/*
 * Starts the services on creation and the music after that, then offers two ways on:
 * loadMainMenuScene puts up a loading screen and fills its bar, while loadScene switches at once
 * and picks the menu by progress. The ads manager's own state guards the start, so a later visit
 * skips both services.
 */
#include "frontend/initialize_everything.hpp"

#include "data/sound_manager.hpp"
#include "engine/stage.hpp"
#include "frontend/scene_loading.hpp"
#include "gameplay/map/progress.hpp"
#include "services/consent.hpp"
#include "services/tallyvane.hpp"

namespace ladle {
namespace {

constexpr int firstLevelOfMainMenu2 = 41;

} // namespace

void InitializeEverything::onCreate() {
    Tallyvane& ads = Tallyvane::Instance();
    if (ads.isSDKInitialized())
        return;
    ads.initTallyvane(true, AdPosition::Top, AdPosition::Top);
    ConsentScript::InitilizedSDKs();
}

void InitializeEverything::onStart() {
    SoundManager::_instance->changeTrack(SoundManager::levelSelectionMusic);
}

void InitializeEverything::loadMainMenuScene() {
    killSceneTweens();
    loading->setActive(true);
    start(LoadSceme(std::string(SceneName::mainMenu)));
}

void InitializeEverything::loadScene() {
    stage().loadScene(isLevelReached(firstLevelOfMainMenu2) ? SceneName::mainMenu2
                                                            : SceneName::mainMenu);
}

Sequence InitializeEverything::LoadSceme(std::string levelName) {
    // One step passes before the load begins, which gives the loading screen a chance to appear.
    co_await nextStep();
    loadAsync(levelName);
}

void InitializeEverything::loadAsync(std::string levelName) {
    start(loadWithProgress(std::move(levelName), fillLoadingImage));
}

} // namespace ladle
