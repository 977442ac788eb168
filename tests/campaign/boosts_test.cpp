/*
 * Plays every restaurant with the boosts on, and compares their effect with a table of
 * expectations. One test taps all stations once the level starts, then looks for anything still
 * working or burnt. The other lets the simulated cook play level after level in short turns, and
 * inspects the dishes between them for any that is wanted but can neither be tapped nor serve
 * itself. Both prepare the save through start(), which must run before the helpers that look into
 * the level in play.
 */
#include "gameplay/boosts/boost_kind.hpp"
#include "gameplay/level/game_manager.hpp"
#include "gameplay/stations/plate.hpp"
#include "gameplay/stations/stove.hpp"
#include "kitchen/side_orders/maker.hpp"
#include "kitchen/stoves/batch_stoves.hpp"
#include "kitchen/toppings/timed_toppings.hpp"
#include "kitchen/toppings/topping_fryer.hpp"
#include "playtest/campaign.hpp"
#include "playtest/earlier_levels.hpp"
#include "playtest/map_route.hpp"
#include "playtest/shopper.hpp"
#include "playtest/status.hpp"
#include "support/app_test.hpp"

#include <map>

namespace ladle {
namespace {

using namespace playtest;
using namespace testing;

using Names = std::set<std::string>;

/// How far the boosts reach on one table. They reach every stove and every cutter.
struct Reach {
    const char* restaurant;
    // Both ends are played, so 11 to 20 means ten levels.
    int firstLevel;
    int lastLevel;
    /// What instant cooking leaves to take its time.
    Names slowMakers;
    /// What auto-serve takes over.
    Names selfServing;
};

// Found by GoogleTest and used by PrintToStringParamName for the test's name, so the restaurant
// names must be unique and made of letters, digits or underscores.
void PrintTo(const Reach& reach, std::ostream* out) {
    *out << reach.restaurant;
}

// Both sets are compared for equality. An empty one therefore claims that nothing is slow, or that
// nothing serves itself, as both do for Piazza.
const Reach reaches[] = {
    {"BurgerHouse", 1, 10, {"Juicer_Soda"}, {"Glass_Soda"}},
    {"Trattoria", 11, 20, {"Juicer_Soda"}, {}},
    {"Piazza", 21, 30, {}, {}},
    {"BreakfastClub", 31, 40, {"ShakeMachine", "Oven"}, {}},
    {"DosaCorner", 41, 60, {}, {"DosaPlate", "PooriPlate", "Glass_Lassi", "GolGappy"}},
    {"Steakhouse", 61, 70, {}, {"PattyPlate", "FishPlate", "Glass", "Cake"}},
    {"SkewerGrill", 71, 80, {"Juicer_Soda"}, {"ShashlikPlate", "ChiniesRicePlate", "Pie"}},
    {"SweetBazaar", 81, 100, {}, {"JalaibiPlate", "PrathaPlate", "SugerCan_JuiceGlass", "Nan"}},
    {"DessertBar", 101, 120, {"ShakeMachine", "Oven"}, {}},
    {"ShawarmaCourt", 121, 140, {}, {"ShawarmaPlate", "MandiPlate", "CoffeeCup", "Hummus"}},
};

class BoostedRestaurant : public TestWithParam<Reach> {
protected:
    static constexpr double practised = 0.5;

    /// Starts the sub-level with no burning, instant cooking and auto-serve on, and with the cards
    /// that `coins` buy.
    void start(int level, int sub, int coins) {
        storeEarlierLevels(level, sub);
        // Written before the restart and the shopping below, since buyCards spends from it. With 0
        // coins the level is played without bought cards.
        store().setInt("TotalCoins", coins);
        store().setInt(GameConstants::isautoServeCustomersUnlocked, 1);
        store().setInt(GameConstants::autoServeBoostFirstUse, 1);
        SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER.add(1);
        game.restart(3600);
        openTargetScreen(game, level);
        buyCards(game);
        // Not by their buttons, which are still locked in the first restaurant.
        store().setInt(StoveBoost.flagKey, 1);
        store().setInt(StoveInstantBoost.flagKey, 1);
        enterLevel(game, level);
        tapWhenReady(game, "clickOnPowerUp");
    }

    template <class Kind>
    static std::vector<Kind*> all() {
        // Dereferences the level in play, so it may be called only while there is one.
        return levelInPlay()->kitchen->node().getAll<Kind>();
    }

    template <class Kind>
    void tapAll() {
        const std::vector<Kind*> found = all<Kind>();
        // A step passes with each tap, and may end a copy.
        for (const Handle<Kind>& station : std::vector<Handle<Kind>>(found.begin(), found.end()))
            if (station && station->node().takesTaps && isTappable(station->node()))
                game.tap(station->node());
    }

    /// Lets the cook finish the level, and looks at every dish after each of its turns.
    void cookAndWatch() {
        // The cook plays 0.05 seconds at a time, so the dishes are inspected about twenty times
        // per second of play.
        constexpr double oneTurn = 0.05, longestLevel = 600;
        // The keys are addresses of stations from the level before. A new station could get an old
        // address and inherit its waiting time. The sets of names are kept, as they add up over
        // the levels.
        wantedSince.clear();
        const double deadline = game.secondsPlayed() + longestLevel;
        // The deadline keeps a level that never ends from hanging the test; the caller then finds
        // that its phase is not Won.
        while (!levelInPlay()->isGameCompleted() && game.secondsPlayed() < deadline) {
            cookLevel(game, practised, oneTurn);
            for (const Plate* plate : all<Plate>())
                watch(*plate, plate->idOfProduct);
            for (const SideOrder* side : all<SideOrder>())
                watch(*side, side->product().id);
        }
    }

    // Notes a product as stranded once its dish has been ready and wanted, yet not tappable, for
    // more than two seconds without a break.
    void watch(const auto& dish, const std::string& product) {
        constexpr double longestWait = 2;
        if (dish.isAutoServeOn)
            selfServing.emplace(dish.kind().name);
        const double now = game.secondsPlayed();
        // Any turn in which the dish can be tapped, isn't ready or isn't wanted starts the count
        // anew.
        if (dish.isClickable || !dish.isReady() || !dish.kitchen().host().isWanted(product))
            wantedSince.erase(&dish);
        else if (now - wantedSince.try_emplace(&dish, now).first->second > longestWait)
            stranded.insert(product);
    }

    Driver game{{}};
    Names selfServing;
    /// Products that neither took a tap nor went to the customer who waited for them.
    Names stranded;
    std::map<const Station*, double> wantedSince;
};

TEST_P(BoostedRestaurant, CooksAtOnceAndBurnsNothing) {
    using enum Stove::State;
    start(GetParam().lastLevel, 1, 0);
    // One round taps each cooking item at most once, so three rounds give each up to three taps,
    // to fill several pans.
    for (int pan = 0; pan < 3; ++pan)
        tapAll<CookingItem>();
    tapAll<Maker>();
    tapAll<Cutter>();
    tapAll<ToppingFryer>();
    // Long enough for makers that the boost reaches to finish, while those listed as slow must
    // still be working.
    game.wait(0.7);
    Names slowMakers;
    for (const Maker* maker : all<Maker>())
        if (maker->isWorking())
            slowMakers.emplace(maker->kind().name);
    EXPECT_EQ(slowMakers, GetParam().slowMakers);
    EXPECT_THAT(all<Cutter>(), Each(Property(&Cutter::isWorking, false)));

    // The first look comes right away, the second after 30 more seconds on the heat, when
    // unprotected food would have had time to burn.
    for (const double seconds : {0, 30}) {
        game.wait(seconds);
        for (const Stove* stove : all<Stove>()) {
            // A batch goes to its plates by itself.
            const auto done = dynamic_cast<const FriesFryer*>(stove) ? Free : Ready;
            // Locked is accepted because the level is entered without coins, so some stoves may
            // not have been bought.
            EXPECT_THAT(stove->state(), AnyOf(done, Locked))
                << stove->node().name << " after " << seconds << " s";
        }
    }
    EXPECT_THAT(all<ToppingFryer>(),
                Each(Property(&ToppingFryer::state, ToppingFryer::State::Ready)));
}

TEST_P(BoostedRestaurant, IsWonWithNothingStrandedFromItsFirstLessonToItsLastCard) {
    const Reach& reach = GetParam();
    for (int level = reach.firstLevel; level <= reach.lastLevel; ++level) {
        SCOPED_TRACE(level);
        const bool isFirst = level == reach.firstLevel;
        // Trattoria, for example, plays level 11 from sub-level 1 with no coins, then levels 12 to
        // 20 at sub-level 3 with a million to spend.
        start(level, isFirst ? 1 : 3, isFirst ? 0 : 1'000'000);
        cookAndWatch();
        EXPECT_EQ(levelInPlay()->phase(), GameManager::Phase::Won);
        // Stops at the first level that strands something: the set is never emptied, so each later
        // level would fail for the same product.
        ASSERT_THAT(stranded, IsEmpty());
    }
    // Compared after the last level, since some dishes come into play only on the way there.
    EXPECT_EQ(selfServing, reach.selfServing);
}

INSTANTIATE_TEST_SUITE_P(Each, BoostedRestaurant, ValuesIn(reaches), PrintToStringParamName());

} // namespace
} // namespace ladle
