#pragma once

#include "engine/component.hpp"

namespace ladle {

/// What the map needs of the upgrade screen.
class UpgradeScreen : public Component {
public:
    /// Below this map level the player is not told of upgrades.
    static constexpr int firstLevel = 3;

    /// Shows the screen on the first rack page of a table's window.
    virtual void openWindow(int table) = 0;
    /// Refreshes every card.
    virtual void upgradeAllITemStatus() = 0;
    /// Refreshes the cards up to the first that is not complete.
    virtual bool checkIsAllItemsUpgraded() = 0;
    /// Sets the arrow to the next rack page moving, until the player turns a page.
    virtual void animateFirstArrow() = 0;
};

} // namespace ladle
