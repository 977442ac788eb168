/*
 * Fills the store with the progress of a player who has won up to a given sub-level. For each win
 * it reads the table's layout and marks the unlocked items, the lessons and the guide as seen,
 * adding up the keys on the way. The level's own state is written after its wins, and the totals
 * and boost offers come last. `storeWins` also writes whether the following level is reached, so
 * the order in which levels are stored matters.
 */
#include "playtest/earlier_levels.hpp"

#include "data/game_constants.hpp"
#include "data/items_economy.hpp"
#include "engine/store.hpp"
#include "gameplay/boosts/auto_serve_customer_boost.hpp"
#include "gameplay/boosts/boost_kind.hpp"
#include "gameplay/map/progress.hpp"
#include "gameplay/map/upgrade_screen.hpp"
#include "gameplay/tutorials/main_menu_tutorial.hpp"
#include "gameplay/tutorials/tutorial_steps.hpp"
#include "kitchen/toppings/topping_kinds.hpp"
#include "playtest/shipped_bundles.hpp"
#include "scenes/tables/table_builder.hpp"

#include <algorithm>

namespace ladle::playtest {

namespace {

// The numbers are positions in the layout's `unlockable` list, and those without a name there are
// passed over. A topping with an introduction has that marked too.
void storeUnlocks(const SubLevel& played, const Json& layout) {
    for (const int number : played.unlockItems) {
        const Json name = layout["unlockable"].at(std::size_t(number));
        if (name.isNull())
            continue;
        const std::string key = std::string(GameConstants::unlockItemsStatus) + name.asString();
        store().setInt(key, 1);
        store().setInt(key + "Particles", 1);
        const auto* topping = std::ranges::find(toppingKinds, name.asString(), &ToppingKind::name);
        if (topping != std::end(toppingKinds) && !topping->introduction.key.empty())
            store().setInt(topping->introduction.key, 1);
    }
}

/// A side order's lesson is named after its product: "c1_Click" after "C1".
std::string productOf(const std::string& lesson) {
    // Without "_Click" in the name, `find` gives `npos` and the whole name is kept.
    std::string product = lesson.substr(0, lesson.find("_Click"));
    product.front() = static_cast<char>(std::toupper(product.front()));
    return product;
}

/// A table's lessons run in the sub-level that first orders their products.
void storeLessons(const SubLevel& played, const Json& layout) {
    if (played.sideTarget != 0)
        store().setInt(numbered(GameConstants::runtutorialForSideTarget, played.sideTarget), 1);
    const auto lessons = layout.find("lessons");
    if (!lessons)
        return;
    for (const auto& [id, stations] : (*lessons)["pointers"].members()) {
        const auto hasIt = [product = productOf(id)](const Order& order) {
            return std::ranges::count(order, product) > 0;
        };
        // One customer who orders the product is enough. The loop ends only because marking a step
        // makes `nextStepOf` move on, until it gives null.
        if (std::ranges::any_of(played.customers, hasIt))
            while (const TutorialStep* step = nextStepOf(id))
                step->markShown();
    }
}

/// What a player leaves who has played the level and followed every pointer before it.
void storeGuide(int level) {
    constexpr int playShown = 2;
    constexpr int firstUpgradeShown = 6;
    constexpr int secondUpgradeShown = 11;
    store().setInt(GameConstants::FirstTimePlay, playShown);
    if (std::ranges::count(GameConstants::levelNumberForTutorial, level) > 0)
        store().setInt(numbered(GameConstants::tutorialLevel1Status, level), 1);
    // Levels below this one leave only the play pointers behind.
    if (level < UpgradeScreen::firstLevel)
        return;
    store().setInt(GameConstants::isUpgradeClickedTutorialPlayed, 1);
    store().setInt(numbered(GameConstants::isThisLEvelUpgradeClicked, level), 1);
    // Overwritten by each later win, so the highest level with a win decides the final value.
    store().setInt(GameConstants::FirstTimeUpgrade,
                   level < guide::secondUpgradeLevel ? firstUpgradeShown : secondUpgradeShown);
}

/// Gives the keys that those wins brought.
int storeWins(int level, int wins) {
    int keys = 0;
    for (int sub = 1; sub <= wins; ++sub) {
        const SubLevel& played = ItemsEconomy::instance->orderData.subLevel(level, sub);
        const Json layout = loadTableLayout(played.table);
        storeUnlocks(played, layout);
        storeLessons(played, layout);
        storeGuide(level);
        keys += played.keys;
    }
    // The map only reads the count of wins once the next level is reached, and takes 1 before.
    store().setInt(subLevelsWonKey(level), std::max(wins, 1));
    store().setInt(levelReachedKey(level), 1);
    store().setInt(levelReachedKey(level + 1), wins > 0);
    store().setInt(keyWonKey(level), keys > 0);
    store().setInt(keyCountedKey(level), keys > 0);
    return keys;
}

/// An offer is made in the first play of the level that unlocks it.
void storeFirstUseOffers(int lastLevelPlayed) {
    for (const BoostKind* kind : boostKinds)
        store().setInt(kind->firstUseKey, lastLevelPlayed >= kind->unlockLevel);
    const bool hadAutoServe = lastLevelPlayed >= AutoServeCustomerBoost::unlockLevel;
    store().setInt(GameConstants::isautoServeCustomersUnlocked, hadAutoServe);
    store().setInt(GameConstants::autoServeBoostFirstUse, hadAutoServe);
}

} // namespace

void storeEarlierLevels(int level, int sub) {
    const ShippedBundles layouts;
    int keys = 0;
    for (int earlier = 1; earlier < level; ++earlier)
        keys += storeWins(earlier, ItemsEconomy::instance->campaignSize.subLevels);
    // Takes back progress beyond the level. It must run downwards, since storing a level with no
    // wins marks the one after it as not reached: going up, level 4 would clear level 5 before its
    // turn, and its old wins would stay.
    for (int later = ItemsEconomy::instance->campaignSize.levels; later > level; --later)
        if (isLevelReached(later))
            storeWins(later, 0);
    // Comes after the later levels, because storing `level + 1` marks it as reached, which is
    // wrong while `level` has no wins. Starting at sub-level 3 means 2 wins.
    keys += storeWins(level, sub - 1);
    store().setInt(GameConstants::keyValue, keys);
    // At sub-level 1 nothing of this level has been played: level 5 counts as 4 there, and as 5
    // from sub-level 2 on.
    storeFirstUseOffers(sub > 1 ? level : level - 1);
}

} // namespace ladle::playtest
