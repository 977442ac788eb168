/*
 * Tests customers from sitting down to leaving: how long they wait, which order slot a dish fills,
 * what is paid and counted, and how cup cakes, boosts and combos change that. Levels are made up
 * on the spot, and serve() sends a dish that takes time to arrive. Many checks therefore depend on
 * whether a dish or cup cake lands before or after a customer gives up. Coins, progress towards
 * the target and the count of served customers are separate figures and are checked separately.
 */
#include "data/stocks.hpp"
#include "gameplay/level/combo.hpp"
#include "support/level_fixture.hpp"

namespace ladle {
namespace {

using testing::ElementsAre;

class CustomersTest : public LevelFixture {
protected:
    /// A level that lets its customers in one at a time.
    void playOneByOne(const SubLevel& design) { play(design, 1, 1); }

    // isAnyCustomerWaiting returns the index of the least patient customer, not a yes or no, and
    // it is asked at the moment of giving. The returned handle turns false once the cup cake is
    // used up.
    Handle<Node> giveCupCake() {
        Node& cupCake = scene().addChild("CupCake");
        game().giveCupCakeToCustomer(cupCake, game().isAnyCustomerWaiting());
        return cupCake;
    }
};

TEST_F(CustomersTest, PatienceGoesByTheSizeOfTheOrder) {
    // One dish gets a third of the customer time, two get half and three get all of it, rounded up
    // to whole seconds, with anger at half of that. A time of 10 for one dish gives 4 and 2; two
    // dishes on 30 give 15 and 8.
    const struct {
        Order order;
        int customerTime;
        double angryAfter, goneAfter;
    } cases[] = {{{"A"}, 30, 5, 10},
                 {{"A", "B"}, 30, 8, 15},
                 {{"A", "B", "C"}, 30, 15, 30},
                 {{"A"}, 10, 2, 4}};
    for (const auto& [order, customerTime, angryAfter, goneAfter] : cases) {
        playOneByOne({.coins = 99, .customerTime = customerTime, .customers = {order}});
        const Customer& customer = firstWaiting();
        const double untilAngry = runUntil([&] { return customer.isAngery; });
        // runUntil returns the time since its own call, so the two waits are added up.
        const double untilGone = untilAngry + runUntil([&] { return seated().empty(); });
        EXPECT_NEAR(untilAngry, angryAfter, 0.05);
        EXPECT_NEAR(untilGone, goneAfter, 0.05);
    }
}

TEST_F(CustomersTest, ADishGoesToTheFirstOpenSlotOfWhoeverSatDownFirst) {
    play({.coins = 99, .customerTime = 90, .customers = {{"A", "B", "A"}, {"A"}}});
    run(3.5);
    EXPECT_EQ(serve("A").unwantedTaps, 1) << "nobody is served while walking in";
    run(8);
    ReadyDish& first = serve("A");
    EXPECT_THAT(seated()[0]->orderID, ElementsAre(Customer::servedSlot, "B", "A"));

    // Gives the dish its product back, so that nothing but its being under way keeps the second
    // click from filling slot 2.
    first.idOfProduct = "A";
    game().clickedOnItemForServing(first);
    EXPECT_EQ(seated()[0]->orderID[2], "A") << "a dish on its way is not offered again";
    EXPECT_EQ(first.unwantedTaps, 0);

    // This dish goes to the last A of the first customer, who still waits for B; the next one
    // reaches the second customer.
    serve("A");
    EXPECT_THAT(seated()[1]->orderID, ElementsAre("A"));
    serve("A");
    EXPECT_THAT(seated()[1]->orderID, ElementsAre(Customer::servedSlot));
}

TEST_F(CustomersTest, DishesThatArriveTogetherArePaidForOnceAndDoubledByTheBoost) {
    playOneByOne({.coins = 99, .customerTime = 60, .customers = {{"A", "B"}}});
    game().doubleCoinsOn = true;
    firstWaiting();
    // 12 and 18 make 30, doubled to 60. Combo coins are added to the player's total but not to the
    // level's progress.
    serve("A", 12);
    serve("B", 18);
    run(3);
    EXPECT_EQ(game().progress.reached(), 60);
    EXPECT_EQ(store().getInt("CustomerServingCounter"), 1);
    const int total = SET_GET_TOTAL_COINS_OF_GAME.get();
    EXPECT_EQ(total, 60 + game().getComboCoins());
    EXPECT_EQ(game().textForCoins->text, std::to_string(total));
}

TEST_F(CustomersTest, WhoGivesUpPaysForWhatArrivedInTimeAndNoMore) {
    playOneByOne({.dishes = 9, .customerTime = 20, .customers = {{"A", "B"}, {"B"}}});
    firstWaiting();
    serve("A", 12);
    // Two dishes on a time of 20 give 10 seconds of patience, so the B sent at 9.8 lands after the
    // customer has given up. It arrives but adds neither a dish nor its 18 coins.
    run(9.8);
    const ReadyDish& late = serve("B", 18);
    run(4);
    EXPECT_EQ(late.arrivals, 1);
    EXPECT_EQ(game().progress.reached(), 1);
    EXPECT_EQ(game().progress.currentCoins, 12);
    // An order served in part does not count as a customer served.
    EXPECT_EQ(store().getInt("CustomerServingCounter"), 0);
    EXPECT_EQ(seated().size(), 1u) << "one departure lets one customer in";
}

TEST_F(CustomersTest, AngerCostsTheThumbsUpUnlessACupCakeTakesItAway) {
    playOneByOne({.thumbsUp = 9, .customerTime = 30, .customers = {{"A"}, {"A"}}});
    firstWaiting();
    // One dish on a time of 30 brings anger after 5 seconds, so this serve still earns its 10
    // coins but no thumbs up.
    run(6);
    serve("A");
    run(2);
    EXPECT_EQ(game().progress.reached(), 0);
    EXPECT_EQ(game().progress.currentCoins, 10);

    const Customer& second = firstWaiting();
    run(6);
    const Handle<Node> cupCake = giveCupCake();
    run(0.6);
    EXPECT_FALSE(cupCake);
    // The cup cake restores the full time and clears the anger, so the same late serve now counts.
    EXPECT_EQ(second.timeOfCustomer, 30);
    serve("A");
    run(2);
    EXPECT_EQ(game().progress.reached(), 1);
}

TEST_F(CustomersTest, ACupCakeGoesToTheLeastPatientAndDoesNotBringBackWhoLeft) {
    play({.coins = 99, .customerTime = 30, .customers = {{"A", "B", "C"}, {"A"}}});
    EXPECT_EQ(game().isAnyCustomerWaiting(), KitchenHost::nobodyWaiting);
    runUntil([&] { return seated().size() == 2 && seated()[1]->isWaiting(); });
    const Customer& hasty = *seated()[1];
    // The second customer ordered one dish and has 10 seconds, against 30 for the first. The cup
    // cake is given with 0.2 seconds left and lands too late, yet it is used up.
    run(9.8);
    EXPECT_EQ(game().isAnyCustomerWaiting(), 1);
    const Handle<Node> cupCake = giveCupCake();
    run(4);
    EXPECT_FALSE(cupCake);
    EXPECT_FALSE(hasty.isSent());
}

TEST_F(CustomersTest, BoostsHoldPatienceAndCallForWhatIsReady) {
    // Stands in for a station with food ready and counts how often it is asked to serve.
    struct Caller final : Station {
        int calls = 0;
        Rank rank() const override { return Rank::Plate; }
        void serveReadyItems() override { ++calls; }
    };
    playOneByOne({.coins = 99, .customerTime = 9, .customers = {{"A"}}});
    auto& station = game().kitchen->node().addChild("Station").add<Caller>();
    // Hanging the station in the scene is not enough; the kitchen has to know it before it can
    // call it.
    game().kitchen->enlist(station);
    game().customerManager->activeHappyCustomerPowerUp();
    game().customerManager->autoServePowerUpisActive();
    const Customer& customer = firstWaiting();
    // Far beyond the 3 seconds that one dish on a time of 9 would get.
    run(60);
    EXPECT_TRUE(customer.isWaiting());
    EXPECT_FALSE(customer.isAngery);
    // One customer brings one call, not one per step.
    EXPECT_EQ(station.calls, 1);
    // Nobody ordered B, yet with auto serve on the tap is not held against the player.
    EXPECT_EQ(serve("B").unwantedTaps, 0);
}

TEST_F(CustomersTest, EachServeOfAComboLeavesLongerForTheNext) {
    play({.coins = 99, .customerTime = 60, .customers = numberedOrders(6)});
    Combo& combo = *scene().getAll<Combo>().front();
    combo.doComboOn(10);
    EXPECT_EQ(combo.getComboCoins(), 0);
    for (const double window : {6, 8, 10}) {
        // Serves just inside the window, which starts at 6 seconds and grows by 2 with each serve.
        run(window - 0.1);
        combo.doComboOn(10);
    }
    EXPECT_THAT(shownTexts(), testing::Contains("Great!"));
    for (int serves = 0; serves < 20; ++serves)
        combo.doComboOn(10);
    // The chain stops growing at 6, whose window is 4 + 2 * 6 = 16 seconds, however many serves
    // follow.
    EXPECT_EQ(combo.chainLength(), 6);
    EXPECT_NEAR(runUntil([&] { return combo.chainLength() == 0; }), 16, 0.05);
    EXPECT_GT(combo.getComboCoins(), 0);
    // Once the chain has run out its coins are in the player's total, but they don't help to reach
    // the target.
    EXPECT_EQ(SET_GET_TOTAL_COINS_OF_GAME.get(), combo.getComboCoins());
    EXPECT_EQ(game().progress.reached(), 0);
}

} // namespace
} // namespace ladle
