/*
 * Drives a game through its screens and calls the caller's function with a name at each stop.
 * tourScreens runs a fixed opening, from the language choice to the daily wheel, and then sorts
 * the remaining stops by level and runs them upwards. The stops share one driver and a few helpers
 * that tap, let the screen rest and then visit. Most later stops store the progress before their
 * level and restart the game, so they do not lean on the state the previous stop left, except that
 * progress must not run backwards. A missing node, or a screen that reach waits for in vain, ends
 * the tour with a CommandError.
 */
#include "campaign/screen_tour.hpp"

#include "data/items_economy.hpp"
#include "data/localization_manager.hpp"
#include "data/localized_text.hpp"
#include "engine/dialog.hpp"
#include "engine/graphic.hpp"
#include "engine/json.hpp"
#include "engine/stage.hpp"
#include "frontend/content/assets_loading_script.hpp"
#include "gameplay/boosts/boost_kind.hpp"
#include "gameplay/level/extension_offer.hpp"
#include "gameplay/level/game_manager.hpp"
#include "gameplay/map/level_manager.hpp"
#include "playtest/campaign.hpp"
#include "playtest/earlier_levels.hpp"
#include "playtest/map_route.hpp"
#include "playtest/screen.hpp"
#include "playtest/status.hpp"
#include "scenes/ads/house_presenter.hpp"
#include "scenes/ads/posters.hpp"
#include "scenes/save_notice.hpp"
#include "upgrades/upgrade_items.hpp"
#include "upgrades/upgrade_items_manager.hpp"

#include <fmt/core.h>

#include <map>

namespace ladle {
namespace {

using namespace playtest;

constexpr double restSeconds = 0.7;
/// An early level of each restaurant.
constexpr int earlyLevels[] = {5, 11, 21, 31, 41, 61, 71, 81, 101, 121};

// Searches from the root of the current stage on every call, and turns a failed search into an
// error that names the node, so callers need no null check.
Node& nodeNamed(std::string_view name) {
    Node* node = stage().root().find(name);
    if (!node)
        throw CommandError(fmt::format("the scene has no \"{}\"", name));
    return *node;
}

/// The level and the sub-level in which a rule is first set, and so taught.
std::pair<int, int> firstPlayWith(int sideTarget) {
    const ItemsEconomy& economy = *ItemsEconomy::instance;
    // Both numbers count from 1, and all sub-levels of a level are tried before the next level, so
    // the first match is also the earliest in play.
    for (int level = 1; level <= economy.campaignSize.levels; ++level)
        for (int sub = 1; sub <= economy.campaignSize.subLevels; ++sub)
            if (economy.orderData.subLevel(level, sub).sideTarget == sideTarget)
                return {level, sub};
    throw CommandError(fmt::format("no level has side target {}", sideTarget));
}

// Keeps the driver by reference, so the driver must outlive the tour, but holds its own copy of
// the callback.
class Tour {
public:
    Tour(Driver& game, std::function<void(const std::string&)> visit)
        : game_(game), visit_(std::move(visit)) {}

    // Has to run before the other stops: it waits for the language and consent questions of a new
    // save, and it leaves the game on the map, where mapNotices begins.
    void firstStart(std::size_t language) {
        // Visited directly, because see would first let the game run on for restSeconds.
        visit_("splash");
        game_.waitUntil([language] { return canTap("SetLanguge", int(language)); }, 20);
        game_.tap("SetLanguge", int(language));
        reach("Yes", "consent");
        goToMap(game_);
        see("map-guide");
        tapAndSee("clickOnHomeButton", "home");
        goToMap(game_);
        // These dialogs are opened through their Dialog component, without playing up to the event
        // that would show them. The nodes in the loop after this are merely switched on and off.
        for (const auto name : {"ExitDialog", "WorldsNotice", "WorldChooser", "NoJobDialog",
                                "NoInternetDialog", "RateUsDialog"})
            seeDialog(name);
        for (const auto name : {"Loading", "PizzaLoading"})
            seeHidden(name);
    }

    void mapNotices() {
        LevelManager& map = *LevelManager::instance;
        map.ShowWhyLevelCantOpen(12, true);
        see("keys-for-level");
        map.ShowWhyLevelCantOpen(28, false);
        see("keys-for-world");
        map.showEnergyLowMsg();
        see("no-energy");
        map.ShowWhyLevelCantOpenAssetBundle();
        see("no-download");
        goToMap(game_);
        showSaveNotice(Store::Notice::DamagedSaveSetAside);
        showSaveNotice(Store::Notice::CannotWrite);
        tapAndSee("clickOnSettingsButton", "settings-and-save-notices");
        game_.wait(10);
        tapAndSee("btnChangeLanguage", "language");
        // Picks the language that is already selected, so the rest of the tour stays in it.
        game_.tap("SetLanguge", int(LocalizationManager::instance->selectedLanguage));
    }

    void energy() {
        for (const int points : {2, 5}) {
            // Written before the restart, so that the game starts up with this amount and the
            // dialogue is seen once with 2 points and once with 5.
            store().setInt(GameConstants::totalEnergy, points);
            game_.restart();
            goToMap(game_);
            tapAndSee("clickOnBuyEnergyDialogue", fmt::format("energy-{}", points));
            goToMap(game_);
        }
    }

    void shop() {
        tapWhenReady(game_, "clickOnAboutUsOrShop");
        for (int page = 0; page < 4; ++page)
            tapAndSee("clickOnEnableMode", fmt::format("shop-{}", page), page);
        // The loop ended on page 3, so this goes back to page 1 before the video is asked for.
        tapWhenReady(game_, "clickOnEnableMode", 1);
        tapAndSee("onClick", "video");
        game_.wait(5);
        see("video-watched");
        tapAndSee("closeAd", "shop-thanks");
        goToMap(game_);
    }

    void ads() {
        HousePresenter ads;
        HousePresenter banners;
        // One presenter gets the interstitials and the other the banners, posters::count of each.
        // Every ad is put away before the next one: the interstitial by a tap, the banner by a
        // call.
        for (int turn = 0; turn < posters::count; ++turn) {
            ads.showAd(AdFormat::Interstitial, {}, [] {});
            see(fmt::format("ad-{}", turn));
            game_.tap("closeAd");
            banners.showBanner(AdFormat::Banner, {});
            see(fmt::format("banner-{}", turn));
            banners.hideBanner(AdFormat::Banner);
        }
        ads.showReviewThanks([] {});
        see("review-thanks");
        game_.tap("closeThanks");
    }

    void firstLevel() {
        openTargetScreen(game_, 1);
        see("target-guide");
        tapAndSee(boostKinds.front()->name, "boost-locked");
        enterLevel(game_, 1);
        game_.wait(6);
        see("lesson");
        for (const auto name : {"combo-banner-0", "combo-banner-1", "combo-banner-2"})
            seeHidden(name);
        tapAndSee("clickOnPauseButton", "pause");
        tapAndSee("clickOnExitButton", "leave");
        // Backs out of the leave dialog, since the level still has to be won.
        tapWhenReady(game_, "clickOnContineuButton");
        cookLevel(game_, 0.5);
        game_.wait(4);
        see("won");
        seeDialog("RateDialogue");
    }

    void dailyWheel() {
        goToMap(game_);
        // Two days in seconds, 2 * 24 * 3600 = 172800, pass to the restart so that the daily wheel
        // comes up.
        game_.restart(2 * 24 * 3600);
        reach("clickOnSpinbutton", "spin");
        game_.tap("clickOnSpinbutton");
        reach("giveReward", "spin-prize");
    }

    void breakRule(int level, int sub) {
        skipTo(level, sub);
        openTargetScreen(game_, level);
        // Read from the economy and not passed in, so the visits carry the number of the rule that
        // holds in the opened level.
        const int rule = ItemsEconomy::instance->sideTarget;
        tapAndSee("clickOnShowTargetContent", fmt::format("rule-{}-target", rule));
        enterLevel(game_, level);
        game_.wait(2);
        see(fmt::format("rule-{}-lesson", rule));
        // Reports the rule as broken straight to the level, so no play against each rule has to be
        // scripted; cookLevel then takes the level to its end.
        levelInPlay()->setSideTargetStatus(rule);
        cookLevel(game_, 0.5);
        see(fmt::format("rule-{}-failed", rule));
    }

    void boosts(int level) {
        skipTo(level, 1);
        openTargetScreen(game_, level);
        for (const BoostKind* kind : boostKinds) {
            tapAndSee(kind->name, fmt::format("boost-{}", kind->name));
            // Closing the boost's window does not leave the tour where the next boost can be
            // tapped, so the target screen is opened again each time. After the last round that
            // also leads into enterLevel.
            tapWhenReady(game_, "clickOnCrossButtn");
            openTargetScreen(game_, level);
        }
        enterLevel(game_, level);
        see("auto-serve-free");
        tapAndSee("clickOnPowerUp", "auto-serve");
    }

    void offers(int number) {
        startLevel(game_, number, 1);
        GameManager& level = *levelInPlay();
        for (const Limit limit : {Limit::Time, Limit::Customers}) {
            // Set before the call, so that the dialogue is opened for this limit. Both offers are
            // shown in the same level, one after the other.
            level.warningNumber = limit;
            level.offer->showWarningDialogue();
            see(limit == Limit::Time ? "offer-time" : "offer-customers");
        }
    }

    void download(int level) {
        skipTo(level, 1);
        tapStone(game_, level);
        AssetsLoadingScript& loader = *AssetsLoadingScript::instance;
        // From here on visit_ is called directly: see would let game time pass, and the loading
        // would go on. The texts are put into the loader's own field instead of waiting for it to
        // change them.
        visit_("download");
        for (int tip = 0;
             const Json& words : Json::load("settings.json")["content"]["Instructions"].items()) {
            loader.ShowText->show(words.asString());
            visit_(fmt::format("download-tip-{}", tip++));
        }
        loader.ShowText->show("Connect to Internet for Downloading Game Assets");
        loader.internetConnectDialogue->setActive(true);
        visit_("download-offline");
    }

    /// Its street and its upgrade window. Cards that open later are still locked.
    void restaurant(int level) {
        skipTo(level, 1);
        openTargetScreen(game_, level);
        tapWhenReady(game_, "clickOnUpgradeButton");
        // Lets the window settle before seeCards asks which cards are shown.
        game_.wait(restSeconds);
        seeCards(fmt::format("upgrades-{}", level));
        tapAndSee("clickOnCrossButtn", "upgrades-hint");
        goToMap(game_);
        see(fmt::format("street-{}", level));
    }

    void completeCard(int level) {
        // Stored before skipTo, whose restart then brings the coins into the game.
        store().setInt(GameConstants::totalCoins, 99999);
        skipTo(level, 1);
        openTargetScreen(game_, level);
        tapWhenReady(game_, "clickOnUpgradeButton");
        tapAndSee(cards().front()->node().name, "upgrades-affordable");
        // Buys one level after another until the button can no longer be tapped. Each purchase is
        // visited under the same name, so the callback may get that name several times.
        while (canTap("clickOnOkButton"))
            tapAndSee("clickOnOkButton", "upgrades-complete");
    }

private:
    // Returns the cards of the restaurant whose number the economy holds, so a level of that
    // restaurant must be selected first. The cast to a reference throws if the manager is of
    // another type.
    static std::vector<UpgradeItems*> cards() {
        return dynamic_cast<UpgradeItemsManager&>(*LevelManager::instance->upgradeItemManager)
            .cardsOf(ItemsEconomy::instance->gpNumber);
    }

    void see(const std::string& screen) {
        game_.wait(restSeconds);
        visit_(screen);
    }

    void tapAndSee(std::string_view button, const std::string& screen, int index = 0) {
        tapWhenReady(game_, button, index);
        see(screen);
    }

    // Taps nothing, but waits up to 120 seconds for the button, for screens that the game brings
    // up by itself.
    void reach(std::string_view button, const std::string& screen) {
        if (!game_.waitUntil([button] { return canTap(button); }, 120))
            throw CommandError(fmt::format("did not reach the screen \"{}\"", screen));
        see(screen);
    }

    void seeDialog(const std::string& name) {
        Dialog& dialog = *nodeNamed(name).get<Dialog>();
        dialog.open();
        see(name);
        dialog.dismiss();
    }

    // Leaves the node inactive whatever it was before, so it suits only nodes that are normally
    // hidden.
    void seeHidden(const std::string& name) {
        nodeNamed(name).setActive(true);
        see(name);
        nodeNamed(name).setActive(false);
    }

    // The progress is stored first because the restart is what makes the game start from it.
    void skipTo(int level, int sub) {
        storeEarlierLevels(level, sub);
        game_.restart(3600);
        goToMap(game_);
    }

    void seeCards(const std::string& window) {
        for (int number = 0; UpgradeItems * card : cards()) {
            // The cards of a page are children of one node, whose place among its siblings is the
            // page number. A card out of sight has its page turned up first, while the card number
            // runs on across pages.
            const int page = card->node().parent()->siblingIndex();
            if (!card->node().isShown())
                tapWhenReady(game_, "ChangeSprite", page);
            tapAndSee(card->node().name, fmt::format("{}-page-{}-card-{}", window, page, number++));
        }
    }

    Driver& game_;
    std::function<void(const std::string&)> visit_;
};

} // namespace

void tourScreens(Driver& game, std::size_t language,
                 const std::function<void(const std::string&)>& visit) {
    Tour tour(game, visit);
    tour.firstStart(language);
    tour.mapNotices();
    tour.energy();
    tour.shop();
    tour.ads();
    tour.firstLevel();
    tour.dailyWheel();
    // Progress is only ever added to the save, so the stops come in the order of their levels.
    std::multimap<int, std::function<void()>> stops;
    for (const int level : earlyLevels)
        stops.emplace(level, [&tour, level] { tour.restaurant(level); });
    // Starts at 1, so entry 0 of the texts gets no stop. Each rule is shown in the level that
    // first uses it.
    for (int rule = 1; rule < std::ssize(GameConstants::sideTargetText); ++rule) {
        const auto [level, sub] = firstPlayWith(rule);
        stops.emplace(level, [&tour, level, sub] { tour.breakRule(level, sub); });
    }
    stops.emplace(18, [&tour] { tour.boosts(18); });
    stops.emplace(19, [&tour] { tour.offers(19); });
    stops.emplace(122, [&tour] { tour.download(122); });
    stops.emplace(123, [&tour] { tour.completeCard(123); });
    // A multimap runs by rising level and keeps stops of the same level in the order they were
    // added. The stops hold the tour by reference, so they must run before this function returns.
    for (const auto& [level, stop] : stops)
        stop();
}

} // namespace ladle
