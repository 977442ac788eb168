#pragma once

#include "engine/node.hpp"
#include "gameplay/boosts/boost_kind.hpp"

namespace ladle {

class AutoServeCustomerBoost;
class GameManager;

/// Applies the boosts that were switched on for this level, and shows an icon for each.
class PowerUp : public Component {
public:
    Handle<GameManager> gameManager;
    Handle<AutoServeCustomerBoost> autoServe;
    /// Indexed by `PowerUpNumber`, and hidden until they apply.
    std::array<Handle<Node>, boostsByPowerUp.size()> powerUpImages;
    /// The slots that the icons fly to, in their parent's space. When all are taken, the first
    /// serves again.
    std::vector<Vec2> positions;

    void activeAnyPowerUpAvailable();
    void activePowerUp(PowerUpNumber powerUpNumber);
    /// The boosts are spent. What they did to this level's kitchen and customers stays.
    void resetPowerUps();

    void autoServePowerUpisActive() const;
    void clickOnAutoServePowerUp() const;
    void diableAutoServe() const;

private:
    std::size_t slotsTaken_ = 0;
};

} // namespace ladle
