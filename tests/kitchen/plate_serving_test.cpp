/*
 * Drives plates with taps, added items and simulated time, then reads back what the recording host
 * noted as offers, sales and bin reports. A test lays out its plates, names the wanted dishes in
 * host_.orders, acts, and calls run() before checking the outcome, because a served or binned
 * plate has to travel first. Auto-serve is layered on top: the host's flag and the kitchen's own
 * switch are set together.
 */
#include "kitchen/plate_fixture.hpp"

namespace ladle {
namespace {

using enum Item;
using testing::ElementsAre;
using testing::IsEmpty;
using Sale = RecordingHost::Sale;

class PlateServing : public PlateFixture {
protected:
    void buildSteak() {
        buildPlates({"PattyPlate"});
        add(Patty, "STEAK", 5);
    }

    // Turns the boost on in the host before telling the kitchen, then asks for dishes that already
    // stand complete. Fill the plates first if they are meant to take part.
    void switchOnAutoServe() {
        host_.isAutoServeOn = true;
        kitchen().autoServePowerUpisActive();
        kitchen().serveReadyItems();
    }
};

TEST_F(PlateServing, AServedPlateIsPaidForAndComesBackEmptyToItsPlace) {
    buildPlates({"PattyPlate"});
    // Taken before the first serving, while the plate still stands in its own place.
    const Rect home = plate().node().worldBounds();
    host_.orders = {"A2", "A1"};
    tap(plate());
    EXPECT_THAT(host_.offers, IsEmpty());

    add(Patty, "STEAK", 5);
    add(AdOn1, "TOMATO_SALAD", 2);
    tap(plate());
    // At 0.6 seconds the plate is emptied and still hidden; by 0.9 it is back. The sale is the sum
    // of its items: 5 + 2 = 7 for A2.
    run(0.6);
    EXPECT_TRUE(plate().isEmpty());
    EXPECT_FALSE(plate().node().isShown());

    run(0.3);
    EXPECT_EQ(plate().node().worldBounds().center, home.center);
    EXPECT_EQ(plate().node().worldBounds().size, home.size);
    add(Patty, "STEAK", 5);
    tap(plate());
    run(0.6);
    EXPECT_THAT(host_.sales, ElementsAre(Sale{"A2", 7}, Sale{"A1", 5}));
}

TEST_F(PlateServing, OnlyTwoQuickTapsBinAnUnwantedDishAndTheBinIsReportedOnArrival) {
    buildSteak();
    tap(plate());
    run(0.6);
    tap(plate());
    EXPECT_TRUE(plate().isReady());

    // A gap of 0.6 seconds was too long for a pair. This third tap comes 0.4 seconds after the
    // second and pairs with that one, so a late tap begins a new pair.
    run(0.4);
    tap(plate());
    run(0.2);
    EXPECT_THAT(host_.sideTargetReports, IsEmpty());
    run(0.5);
    EXPECT_THAT(host_.sideTargetReports, ElementsAre(data_->economy.binStatusNumber));
    EXPECT_TRUE(plate().isEmpty() && plate().node().isShown());
}

TEST_F(PlateServing, APlateOnItsWayTakesNoTapsAndNoItems) {
    for (const bool isBinned : {false, true}) {
        buildPlates({"EggBeconPlate"});
        host_ = {};
        add(RawEgg, "EGG");
        if (isBinned)
            tap(plate());
        else
            host_.orders = {"Garbage"};
        tap(plate());

        // Orders are filled again so that an accepted extra tap would show up as a second sale.
        host_.orders = {"Garbage", ""};
        plate().onTap();
        plate().onTap();
        EXPECT_FALSE(add(RawBacon));
        run(1);
        EXPECT_EQ(host_.sales.size(), isBinned ? 0u : 1u);
        EXPECT_EQ(host_.sideTargetReports.size(), isBinned ? 1u : 0u);
    }
}

TEST_F(PlateServing, ATapBeforeServingDoesNotCountAgainstTheNextDish) {
    buildSteak();
    tap(plate());
    host_.orders = {"A1"};
    tap(plate());
    run(1);
    add(Patty, "STEAK");
    tap(plate());
    EXPECT_TRUE(plate().isReady());
}

TEST_F(PlateServing, UnderAutoServeAPlateOffersItselfHalfASecondAfterItsLastItem) {
    buildSteak();
    host_.orders = {"A1", "A2"};
    switchOnAutoServe();
    tap(plate());
    run(0.3);
    add(AdOn1, "TOMATO_SALAD");
    // The wait restarts with the salad: 0.7 seconds after the boost but 0.4 after the salad there
    // is no offer, and at 0.6 there is.
    run(0.4);
    EXPECT_THAT(host_.offers, IsEmpty());
    run(0.2);
    EXPECT_THAT(host_.offers, ElementsAre("A2"));

    run(0.5);
    ASSERT_FALSE(plate().node().isShown());
    add(Patty, "STEAK");
    run(1);
    EXPECT_THAT(host_.offers, ElementsAre("A2", "A1"));
}

TEST_F(PlateServing, UnderAutoServeHalfADishIsNotOfferedButCanBeBinned) {
    buildPlates({"ShawarmaPlate"});
    add(ShawarmaBread, "SHAWARMA_BREAD");
    switchOnAutoServe();
    run(1);
    tap(plate());
    tap(plate());
    run(1);
    EXPECT_THAT(host_.offers, IsEmpty());
    EXPECT_TRUE(plate().isEmpty());
}

TEST_F(PlateServing, AutoServeLeavesTheOtherKindsToTheTap) {
    buildPlates({"WaffolesPlates"});
    add(WaffoleBater, "WF");
    switchOnAutoServe();
    run(1);
    EXPECT_THAT(host_.offers, IsEmpty());
    tap(plate());
    EXPECT_THAT(host_.offers, ElementsAre("DW1"));
}

TEST_F(PlateServing, ATapEndsTheHintOnceThePlatesLessonHasBeenShown) {
    buildSteak();
    tap(plate());
    EXPECT_EQ(lessons().hintsEnded, 0);
    // Keeps the two taps from forming a quick pair, which would bin the steak.
    run(1);
    store_.setInt("isPattyPlateTutorialPlayed", 1);
    tap(plate());
    EXPECT_EQ(lessons().hintsEnded, 1);
}

TEST_F(PlateServing, APlateThatIsNotBoughtShowsItsLockOrIsAbsent) {
    // Both kinds get places 0 and 1, so plates 0 and 1 are for waffles, 2 and 3 for burgers.
    buildPlates({"WaffolesPlates", "BurgerPlate"}, {0, 1});
    EXPECT_FALSE(plate(0).node().find("Lock")->isShown());
    EXPECT_TRUE(plate(1).node().find("Lock")->isShown());
    EXPECT_TRUE(plate(2).node().isShown());
    EXPECT_FALSE(plate(3).node().isShown());
    EXPECT_TRUE(store_.isSet("UNLOCK_PLATE_RICE_SCENE_2_0"));

    store_.setInt("UNLOCK_PLATE_RICE_SCENE_2_1", 1);
    kitchen().UpgradeItemsAllItems();
    EXPECT_TRUE(plate(3).node().isShown() && plate(3).wouldTake(BurgerBunRaw));
}

TEST_F(PlateServing, FreeingClearsTheSteakPlatesButNotOneOnItsWay) {
    store().setInt("UNLOCK_PLATE_1", 1);
    buildPlates({"PattyPlate", "DosaPlate"}, {0, 1});
    add(Item::Patty, "STEAK", 5);
    add(Item::Patty, "STEAK", 5);
    add(Item::Dosa, "DOSA");
    host_.orders = {"A1"};
    // Starts the waiting routine directly, without switching the boost on.
    plate().start(plate().serveAutoPowerUpWait());
    run(1.1);
    plates().doFreePlates();
    run(1);
    EXPECT_EQ(host_.sales.size(), 1u);
    EXPECT_TRUE(plate(1).isEmpty());
    EXPECT_FALSE(plate(2).isEmpty());
    EXPECT_TRUE(host_.sideTargetReports.empty());
}

} // namespace
} // namespace ladle
