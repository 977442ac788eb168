#pragma once

#include "engine/component.hpp"

#include <string>

namespace ladle {

class Image;

/// Wakes the ads manager and the social service, once a run, and the music whenever its scene
/// loads. It also leads into the main menu.
class InitializeEverything : public Component {
public:
    Handle<Node> loading;
    Handle<Image> fillLoadingImage;

    /// Behind the loading screen.
    void loadMainMenuScene();
    /// At once, the main menu that suits the player's progress.
    void loadScene();

protected:
    void onCreate() override;
    void onStart() override;

private:
    Sequence LoadSceme(std::string levelName);
    void loadAsync(std::string levelName);
};

} // namespace ladle
