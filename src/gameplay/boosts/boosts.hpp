#pragma once

#include "gameplay/boosts/boost_kind.hpp"
#include "gameplay/boosts/boost_offer.hpp"

#include <vector>

namespace ladle {

class BoostsManager;
class LevelManager;

/// A boost's button on the target screen. Switching it on takes one from the stock, and switching
/// it off puts that one back.
class Boosts : public Component {
public:
    explicit Boosts(const BoostKind& boostKind) : kind(boostKind) {}

    const BoostKind& kind;
    int priceOfBoost = 0; ///< In gems.
    Handle<BoostsManager> boostsManager;
    Handle<Image> picture;
    Handle<Node> lock;
    Handle<Node> onMark;
    /// Its parent is the badge.
    Handle<Label> textForNumberOfBoosts;

    [[nodiscard]] int getPriceOfBoost() const { return priceOfBoost; }

    void clickOnBoost();
    void boostItem();
    void unBoostItem();
    /// Brings the marks and the stock up to date.
    void SetVisual() const;

protected:
    void onStart() override;

private:
    void boostItemCommon();
    void unBoostItemCommon();

    bool unlocked_ = false;
    bool isBuy_ = false;
    bool isFirstTry_ = false;
};

/// The map's dialogs that sell a boost and that say when one unlocks. Each takes the place of the
/// target screen, and brings it back as it closes.
class BoostsManager : public Component {
public:
    Handle<LevelManager> levelManager;
    std::vector<Handle<Boosts>> buttons;
    Handle<BoostOffer> bootsDialogue;
    LockedBoostNotice dialogueInformation;
    Handle<Dialog> shop;

    void clickOnBoosts(Boosts& boostItem, bool isFirstTry);
    void showInformation(const BoostKind& locked) const;
    void clickOnOkButton();
    void clickOnCrossButtn(Dialog& dialogue);
    void increaseBoostNumber() const;
    /// For when a stock has changed behind the buttons' backs.
    void showStocks() const;

private:
    Handle<Boosts> boostedItem_;
};

} // namespace ladle
