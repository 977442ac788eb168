/*
 * Ties scene names to the functions that build them and passes the table to the stage.
 * defineScenes has to run before loadFirstScene, which asks for the first row by name.
 */
#include "scenes/scenes.hpp"

#include "engine/stage.hpp"
#include "frontend/scene_loading.hpp"
#include "scenes/level/gameplay_scene.hpp"
#include "scenes/menu/main_menu_scene.hpp"
#include "scenes/splash_scene.hpp"
#include "services/tallyvane.hpp"

#include <initializer_list>

namespace ladle {
namespace {

// Several names may share a builder, as the three main menu names do.
struct Scene {
    std::string_view name;
    void (*build)(Node& scene);
};

/// The game opens on the first.
constexpr std::initializer_list<Scene> scenes{
    {Tallyvane::SplashSceneName, buildSplashScene}, {SceneName::mainMenu, buildMainMenuScene},
    {SceneName::mainMenu1, buildMainMenuScene},     {SceneName::mainMenu2, buildMainMenuScene},
    {SceneName::gamePlay, buildGameplayScene},
};

} // namespace

void defineScenes(Stage& stage) {
    for (const Scene& scene : scenes)
        stage.defineScene(std::string(scene.name), scene.build);
}

void loadFirstScene(Stage& stage) {
    // Putting another row first changes the scene that opens the game.
    stage.loadScene(scenes.begin()->name);
}

} // namespace ladle
