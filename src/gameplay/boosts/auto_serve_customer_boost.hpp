#pragma once

#include "gameplay/boosts/boost_offer.hpp"

namespace ladle {

class PowerUp;

/// The button that makes finished dishes serve themselves for the rest of the level: from the
/// stock, for gems, or for free the first time. The level stands still while it makes an offer.
class AutoServeCustomerBoost : public Component {
public:
    static constexpr int unlockLevel = 18;
    static constexpr std::string_view icon = "shop/auto-serve";

    int priceOfPowerUp = 0; ///< In gems; 0 all through the level of the free offer.
    Handle<PowerUp> powerUp;
    Handle<BoostOffer> buyDialogue;
    LockedBoostNotice infoDialogue;
    Handle<Dialog> shopDialogue;
    /// Covers all but the button while the free offer waits for its tap.
    Handle<Node> HighlightBG;
    Handle<Node> Particles;
    Handle<Node> onMark;
    /// Its parent is the badge.
    Handle<Label> textForNumberOfBoosts;

    void clickOnPowerUp();
    void FreeBoost();
    void showInformation() const;
    void clickOnOkButton();
    /// Closes `dialogue` and lets the level go on.
    void clickOnCrossButtn(Dialog& dialogue);
    void clickOnCrossButtonOfDialogue(Dialog& dialogue) { clickOnCrossButtn(dialogue); }
    void boostItem();
    /// The kitchen goes on serving by itself.
    void unBoostItem();
    /// The level has ended under them.
    void dismissDialogs() const;

protected:
    void onStart() override;
    bool onBack() override;

private:
    void waitForFirstTap();
    void openBuyDialogue() const;

    bool isUnlocked_ = false;
    bool isActive_ = false;
    bool isFreeForUse_ = false;
};

} // namespace ladle
