#pragma once

#include "engine/animator.hpp"
#include "engine/node.hpp"
#include "upgrades/upgrade_items_manager.hpp"

namespace ladle {

/// On the target screen's upgrade button: waves a mark while the table has a card to afford.
class ExclaimationAnimationHandler : public Component {
public:
    ExclaimationAnimationHandler(UpgradeItemsManager& manager, Animator& mark)
        : upgradeItemManager_(manager), animationOfUpgradeButton_(mark) {}

    void shouldUpgradeButtonAnimate() {
        animationOfUpgradeButton_->node().setActive(
            upgradeItemManager_->isAnyRecomendationAvailabe());
    }

protected:
    void onEnable() override { shouldUpgradeButtonAnimate(); }

private:
    Handle<UpgradeItemsManager> upgradeItemManager_;
    /// It plays whenever its node is shown.
    Handle<Animator> animationOfUpgradeButton_;
};

} // namespace ladle
