#pragma once

#include "gameplay/map/level_manager.hpp"

namespace ladle {

class MainMenuUI;

/// On the home screen: the main menu's entry, which opens the level map at once.
class MainMenu : public MapHost {
public:
    Handle<MainMenuUI> maineMenuUI;
    /// Its node is the whole map.
    Handle<LevelManager> levelSelection;

    /// Leaves the home screen for the map.
    void clickOnPlayButton();

    void showCoins() override;
    void showGems() override;
    void showEnergy();
    void openSelectedLevel() override;
    void loadGamePlay() override;

protected:
    void onStart() override;
};

} // namespace ladle
