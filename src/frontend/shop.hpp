#pragma once

#include "engine/dialog.hpp"
#include "engine/graphic.hpp"
#include "gameplay/boosts/boost_kind.hpp"

#include <functional>
#include <vector>

namespace ladle {

/// The shop's pages, on the holder of its dialog. It keeps no state of its own, and opens on the
/// gems page, as that is what most who are sent to it lack.
class Shop : public Component {
public:
    enum Page : std::size_t { Coins, Gems, About, Boosts, PageCount };

    /// A boost on sale.
    struct Item {
        const BoostKind* kind;
        int priceOfBoost; ///< In gems.
        Handle<Label> counter;
        /// Says when it unlocks, until it has.
        Handle<Label> unlockNote;
    };

    static constexpr int coinsForVideo = 100;

    std::array<Handle<Node>, PageCount> gemsAndCoins;
    /// The tabs.
    std::array<Handle<Image>, PageCount> coinsAndGemsImages;
    /// A tab when selected and when not; then the same for the About tab.
    std::array<Sprite, 4> whiteAndBlackSprites{};
    std::vector<Item> items;
    Handle<Label> textForCoins;
    Handle<Label> textForGems;
    /// Brings the screen behind the shop up to date with what the player owns.
    std::function<void()> refreshScreen;

    [[nodiscard]] Dialog& dialog() const { return *node().get<Dialog>(); }

    void open(Page number) const;
    /// Turns to a page without a sound.
    void showPage(Page number) const;
    void clickOnEnableMode(Page number) const;
    void ShowBoostValues() const;
    /// Turns to the gems page when the player cannot pay.
    void BoostPurchase(const Item& boostItem) const;
    void clickOnGetFreeCoins();
    void RewardedVideoComplete() const;
    /// Closes the shop over a level that is still in play.
    void clickOnCloseButtonOfWhyAds() const;
    /// After a purchase or a reward.
    void showWhatIsOwned() const;

protected:
    void onEnable() override;

private:
    void showWallet() const;
};

/// A button that pays gems for a video, once in its scene's life.
class RewardedGems : public Component {
public:
    static constexpr int GemsOnRewardedVideo = 1;

    Handle<Shop> shop;
    Handle<Label> _rewardText;
    /// Shown in the button's place once it has paid.
    Handle<Node> thanks;

    void onClick();

protected:
    void onCreate() override;

private:
    void pay() const;
};

} // namespace ladle
