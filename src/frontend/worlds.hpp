#pragma once

#include "engine/component.hpp"

#include <vector>

namespace ladle {

class MainMenuUI;

/// Where a world button leads.
struct NewWorld {
    int needKeys = 0;
    std::size_t worldNumber = 0;
};

/// Switches the map from one world to another. Keys open a world, and are not spent.
class ActiveNewWorld : public Component {
public:
    Handle<MainMenuUI> mainMenuUI;
    std::vector<Handle<Node>> worlds;

    void loadWorld(NewWorld world);
    /// Pays the gems for reaching a further world, once.
    void unlockWorld();

private:
    Sequence loadSelectedWorld(std::size_t worldNumber);
};

/// A decoration that stays only while the player is between two levels.
class BuildingOnOff : public Component {
public:
    BuildingOnOff(int low, int high) : levelNumberLow(low), levelNumberHigh(high) {}

    /// It shows once this level is reached...
    int levelNumberLow;
    /// ...and until this one is.
    int levelNumberHigh;

protected:
    void onStart() override;
};

} // namespace ladle
