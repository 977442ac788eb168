#pragma once

#include "engine/component.hpp"

#include <string>
#include <string_view>

namespace ladle {

class Image;

namespace SceneName {
inline constexpr std::string_view mainMenu = "Main Menu";
inline constexpr std::string_view mainMenu1 = "Main Menu 1";
inline constexpr std::string_view mainMenu2 = "Main Menu 2";
inline constexpr std::string_view gamePlay = "GamePlay 2";
} // namespace SceneName

/// Levels from this one on load behind the pizza, earlier ones behind the burger.
inline constexpr int firstPizzaLoadingLevel = 11;

/// Loads a scene in the background and shows the progress in `bar`, when there is one.
Sequence loadWithProgress(std::string scene, Handle<Image> bar);

/// Stops the tweens of the scene that is about to be left. What is kept across scenes moves on.
void killSceneTweens();

/// For a button that loads a scene at once.
class SceneButton : public Component {
public:
    void LoadScene(std::string_view sceneName);
};

/// For a button that goes to the main menu that suits the player's progress.
class LevelSelectionSceneLoaderManger : public Component {
public:
    void PlayButton();
};

} // namespace ladle
