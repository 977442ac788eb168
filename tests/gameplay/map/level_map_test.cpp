/*
 * Brings the whole game up on its level map and checks what the stones, gates, dialogs and target
 * screen show for a given saved progress. A test seeds the store through launchOnMap, taps its way
 * on, then reads the screen, the store and the singletons LevelManager and ItemsEconomy.
 * LevelManager::instance goes away with the map scene, so stone() works while the map is up but
 * not from the kitchen. The last test compares the map layout with the level data and taps
 * nothing.
 */
#include "data/items_economy.hpp"
#include "engine/json.hpp"
#include "engine/stage.hpp"
#include "gameplay/map/level.hpp"
#include "gameplay/map/level_manager.hpp"
#include "gameplay/map/target_screen.hpp"
#include "scenes/menu/map_layout.hpp"
#include "support/menu_test.hpp"

namespace ladle {
namespace {

using playtest::shownTexts;
using testing::Contains;

class LevelMapTest : public MenuTest {
protected:
    // Levels count from 1 and the manager's list from 0, so level 4 is at index 3. at() throws for
    // a level without a stone.
    static Level& stone(int level) { return *LevelManager::instance->level.at(level - 1); }

    static int starsOn(int level) {
        const Level& shown = stone(level);
        return int(
            std::ranges::count(shown.starParent->getAll<Image>(), shown.wonStar, &Image::sprite));
    }
};

TEST_F(LevelMapTest, StonesShowTheProgressAndSelectTheNextSubLevel) {
    launchOnMap(reached(4, {{subLevelsWonKey(2), 2}, {subLevelsWonKey(3), 3}}));
    EXPECT_THAT((std::array{starsOn(1), starsOn(2), starsOn(3), starsOn(4)}),
                testing::ElementsAre(1, 2, 3, 0));
    EXPECT_EQ(stone(3).selfImage->sprite->name, "menu/stone-complete");
    EXPECT_EQ(stone(4).selfImage->sprite->name, "menu/stone-open");
    EXPECT_EQ(stone(5).selfImage->sprite->name, "menu/stone-locked");
    EXPECT_FALSE(game().tap("Level 5").taker);

    // The next sub-level is the number of wins plus one: level 2 has two wins and offers 3, level
    // 4 has none and offers 1. The screen and the store count from 1 but ItemsEconomy from 0,
    // hence sub - 1 below.
    for (const auto [level, sub] : {std::pair{1, 2}, {2, 3}, {4, 1}}) {
        playtest::openTargetScreen(game(), level);
        EXPECT_THAT(shownTexts(),
                    Contains("Level " + std::to_string(level) + " - " + std::to_string(sub)));
        EXPECT_EQ(ItemsEconomy::instance->subLevelNumber, sub - 1);
        EXPECT_EQ(store().getInt("LevelNumber"), level);
        EXPECT_EQ(store().getInt("SubLevelsOfResturent"), sub);
    }
    playtest::goToMap(game());
    // Level 3 has its three sub-levels won, so the tap opens a dialog and the selection stays on
    // level 4 from the last pass of the loop.
    tapAndWait("Level 3");
    EXPECT_TRUE(isShown("NoJobDialog"));
    EXPECT_EQ(ItemsEconomy::instance->levelNumber, 4);
}

TEST_F(LevelMapTest, ALevelThatIsNotOfferedStaysLocked) {
    launchOnMap(reached(2));
    // Level 2 is reached, so it is the smaller campaign that locks it. The map is already up here
    // and has to be loaded again to follow the change.
    ItemsEconomy::instance->campaignSize.levels = 1;
    LevelManager::instance->LoadLevel("Main Menu 1");
    game().wait(1);
    EXPECT_TRUE(playtest::isTappable(stone(1).node()));
    EXPECT_FALSE(playtest::isTappable(stone(2).node()));
}

TEST_F(LevelMapTest, AWonKeyIsCountedOnceAndOpensTheGateAtOnce) {
    // Four keys are saved and the key of level 10 is won but not yet counted: 4 + 1 gives the 5
    // that gate 11 asks for.
    launchOnMap(reached(11, {{"KeyValueOfResturent", 4}, {keyWonKey(10), 1}}));
    EXPECT_EQ(textOn("Keys"), "5");
    EXPECT_EQ(textOn("Gate 11"), "5/5");
    EXPECT_TRUE(stone(11).nextKeyDoor->isShown());
    EXPECT_TRUE(stone(9).keyObject->node().isShown()) << "its key is still to be won";
    // The count and the gate do not wait for the flying key, which is still shown after 1.5
    // seconds and gone 5 seconds later.
    game().wait(1.5);
    EXPECT_TRUE(stone(10).keyObject->node().isShown()) << "in flight";
    game().wait(5);
    EXPECT_FALSE(stone(10).keyObject->node().isShown());

    game().restart();
    playtest::openTargetScreen(game(), 11);
    EXPECT_EQ(GET_KEYS.get(), 5);
}

TEST_F(LevelMapTest, MissingKeysOrEnergyAreExplained) {
    launchOnMap(reached(11, {{"KeyValueOfResturent", 3}}));
    tapAndWait("Level 11");
    EXPECT_THAT(
        shownTexts(),
        Contains("You need 5 keys to play. You have 3. Play the previous levels to win more!"));

    playtest::goToMap(game());
    store().setInt("TotalEnergyOfTheGame", 0);
    tapAndWait("Level 10");
    EXPECT_THAT(shownTexts(), Contains(testing::StartsWith("You don't have enough energy")));
    EXPECT_EQ(store().getInt("isNotificationForEnergySet"), 1);
    EXPECT_EQ(ItemsEconomy::instance->levelNumber, 0);
}

TEST_F(LevelMapTest, TheTargetScreenSpellsTheTaskOut) {
    struct Case {
        int coins, dishes, thumbsUp, seconds, sideTarget;
        std::string icon, sentence;
    };
    // Coins go before dishes and dishes before thumbs up: the first row has 20 dishes and 5 thumbs
    // up, and its sentence names the dishes alone. Zero seconds or a zero side target drops that
    // part of the sentence and hides its icon.
    const Case cases[] = {
        {0, 20, 5, 0, 3, "kit/dish", "Serve 20 dishes. No Customer should get ANGRY!"},
        {80, 20, 0, 90, 1, "kit/coin", "Earn 80 coins in 90 seconds, No Item should BURN!"},
        {0, 0, 5, 0, 0, "kit/thumbs-up", "Get 5 thumbs up."},
        {80, 0, 0, 90, 0, "kit/coin", "Earn 80 coins in 90 seconds."},
    };
    launchOnMap();
    ItemsEconomy& selected = *ItemsEconomy::instance;
    TargetScreen& screen = *LevelManager::instance->targetDetails;
    selected.initializeData(1, 2);
    for (const Case& task : cases) {
        selected.targetCoins = task.coins;
        selected.targetDishes = task.dishes;
        selected.targetThumbsUp = task.thumbsUp;
        selected.targetTime = task.seconds;
        selected.sideTarget = task.sideTarget;
        LevelManager::instance->showTargetScreen();
        EXPECT_EQ(screen.notificationText->text, task.sentence);
        EXPECT_EQ(screen.target.icon->sprite->name, task.icon);
        EXPECT_EQ(screen.timer.icon->node().isShown(), task.seconds > 0);
        EXPECT_EQ(screen.sideTarget.icon->node().isShown(), task.sideTarget > 0);
    }
    EXPECT_EQ(screen.fillerOfLevelCounter->fillAmount, 0.5f);
    EXPECT_EQ(screen.levelCounterStars[0]->sprite->name, "kit/star-large");
    EXPECT_EQ(screen.levelCounterStars[1]->sprite->name, "kit/star-large-empty");
}

TEST_F(LevelMapTest, PlayLoadsTheKitchenBehindTheLevelsPictureAndCostsNoEnergy) {
    // Ten keys let the second pass through the gate of level 11, which asks for 5.
    for (const auto& [level, picture] : {std::pair{10, "Loading"}, {11, "PizzaLoading"}}) {
        launchOnMap(reached(level, {{"KeyValueOfResturent", 10}}));
        playtest::openTargetScreen(game(), level);
        tap("clickOnPlayButtonOfTargetScreen");
        EXPECT_FALSE(game().tap("clickOnCrossButtonOfTargetScreen").taker);
        game().wait(0.1);
        ASSERT_TRUE(isShown(picture));
        EXPECT_GT(playtest::findShown(picture)->getAll<Image>().back()->fillAmount, 0);
        EXPECT_TRUE(stage().isLoading());
        EXPECT_EQ(SET_GET_TOTAL_ENERGY_OF_GAME.get(), 5);
    }
}

TEST_F(LevelMapTest, TheMapEndsWithItsSceneAndANewOneFollowsALostLevel) {
    launchOnMap(reached(2));
    playtest::enterLevel(game(), 2);
    EXPECT_FALSE(LevelManager::instance);
    // Nothing is tapped in the kitchen, so the level is lost by waiting. That costs one energy,
    // and the same sub-level is offered again.
    ASSERT_TRUE(game().waitUntil([] { return isShown("clickOnNoButtonOdWarningDialogue"); }, 300));
    playtest::goToMap(game());
    EXPECT_EQ(textOn("Energy"), "4");
    playtest::openTargetScreen(game(), 2);
    EXPECT_THAT(shownTexts(), Contains("Level 2 - 1"));
}

TEST_F(LevelMapTest, RestaurantsAndGatesFitTheLevelData) {
    launchOnMap();
    const LevelData& levels = ItemsEconomy::instance->orderData;
    int keysOnOffer = 0;
    int keysOfFirstSubLevels = 0;
    bool needsReplays = false;
    const MapLayout layout(Json::load("map.json"));
    for (const auto& world : layout.worlds) {
        for (const auto& restaurant : world.restaurants) {
            SCOPED_TRACE(restaurant.name);
            // Checked before the restaurant's own levels are added, so its gate must open with
            // keys from earlier levels.
            EXPECT_LE(restaurant.keys, keysOnOffer);
            // Set once a restaurant asks for more keys than the first sub-levels before it give,
            // so that a player has to go back for later sub-levels.
            needsReplays |= restaurant.keys > keysOfFirstSubLevels;
            const int first = restaurant.firstLevel;
            for (int level = first; level < first + restaurant.levels; ++level) {
                EXPECT_EQ(levels.subLevel(level, 1).table, levels.subLevel(first, 1).table);
                keysOnOffer += levels.keyPosition(level).has_value();
                keysOfFirstSubLevels += levels.subLevel(level, 1).keys;
            }
        }
    }
    EXPECT_TRUE(needsReplays);
    EXPECT_EQ(std::ssize(LevelManager::instance->level),
              ItemsEconomy::instance->campaignSize.levels);
}

} // namespace
} // namespace ladle
