#include "scenes/scenes.hpp"

#include "engine/stage.hpp"

#include <initializer_list>

namespace ladle {
namespace {

struct Scene {
    const char* name;
    void (*build)(Node& scene);
};

/// The game opens on the first.
constexpr std::initializer_list<Scene> scenes{};

} // namespace

void defineScenes(Stage& stage) {
    for (const Scene& scene : scenes)
        stage.defineScene(scene.name, scene.build);
}

void loadFirstScene(Stage& stage) {
    if (!std::empty(scenes))
        stage.loadScene(scenes.begin()->name);
}

} // namespace ladle
