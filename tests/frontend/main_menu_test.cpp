/*
 * Drives the main menu from launch to exit by taps, the back key and restarts, and checks what is
 * on screen, what is saved and which scene is loaded. Most tests begin on the map with a prepared
 * save; the language test starts from an empty one, since the first run is its subject. A plain
 * tap leaves animations running, while tapAndWait lets them settle, and some tests depend on that
 * difference.
 */
#include "engine/audio.hpp"
#include "engine/input.hpp"
#include "engine/stage.hpp"
#include "frontend/initialize_everything.hpp"
#include "frontend/scene_loading.hpp"
#include "support/menu_test.hpp"

namespace ladle {
namespace {

using playtest::shownTexts;
using testing::Contains;

using MainMenuTest = MenuTest;

TEST_F(MainMenuTest, TheFirstRunAsksForALanguageAndLaterOnesRememberIt) {
    ASSERT_TRUE(game().waitUntil([] { return isShown("LanguageDialog"); }, 30));
    game().wait(1);
    EXPECT_FALSE(isShown("Map") || isShown("TopBar"));
    // The number picks the language: 6 gives the Russian captions, 0 further down the English
    // ones.
    tapAndWait("SetLanguge", 6);
    EXPECT_THAT(shownTexts(), Contains("Бургерная"));
    const std::string installed = store().getString("installDateDay");
    EXPECT_THAT(installed, testing::MatchesRegex("[01][0-9]/[0-3][0-9]/2[0-9]{3}"));

    // Three days later the install date must still be the first one, so a later launch may not
    // write it again.
    game().restart(3 * 24 * 3600);
    playtest::goToMap(game());
    EXPECT_THAT(shownTexts(), Contains("Бургерная"));
    EXPECT_EQ(store().getString("installDateDay"), installed);

    tapAndWait("clickOnSettingsButton");
    tapAndWait("btnChangeLanguage");
    EXPECT_THAT(shownTexts(), Contains("Язык"));
    tapAndWait("SetLanguge", 0);
    EXPECT_THAT(shownTexts(), Contains("Burger House"));
}

TEST_F(MainMenuTest, TheBackKeyAsksToExitOnlyAtHome) {
    launchOnMap({{"isLanguageSelected", 1}});
    game().back();
    EXPECT_FALSE(isShown("ExitDialog"));

    tapAndWait("clickOnHomeButton");
    // Discards the events logged so far, so that the count below covers the exit dialog alone.
    game().takeEvents();
    // The second press must leave the dialog open and not open it anew, which is why the event is
    // expected once for two presses.
    for (int press = 0; press < 2; ++press) {
        game().back();
        game().wait(0.5);
        EXPECT_TRUE(isShown("ExitDialog"));
    }
    EXPECT_EQ(std::ranges::count(takeEventNames(), "shop_opened_plus_button"), 1);
    tapAndWait("clickOnPlayOn");
    EXPECT_FALSE(isShown("ExitDialog"));

    game().back();
    game().wait(0.5);
    tap("clickOnQuitButton");
    EXPECT_FALSE(game().isRunning());
}

TEST_F(MainMenuTest, TheSwitchesAreSavedAndShowTheirState) {
    const auto iconOn = [](std::string_view button) {
        // Takes the last image under the button as its icon, so the order of the button's children
        // matters here.
        return playtest::findShown(button)->getAll<Image>().back()->sprite->name;
    };
    launchOnMap({{"SoundStatus", 0}});
    tapAndWait("clickOnSettingsButton");
    EXPECT_EQ(iconOn("clickOnToggleSound"), "kit/sound-off");
    tap("clickOnToggleSound");
    EXPECT_EQ(iconOn("clickOnToggleSound"), "kit/sound-on");
    EXPECT_EQ(store().getInt("SoundStatus"), 1);

    // Music starts switched on, so the first tap turns it off. The fallback of -1 tells a saved 0
    // from a value that was not saved at all.
    for (const bool on : {false, true}) {
        tap("clickOnToggleMusic");
        EXPECT_EQ(audio().isMusicPlaying(), on);
        EXPECT_EQ(store().getInt("MusicStatus", -1), int(on));
    }
}

TEST_F(MainMenuTest, SettingsReopenedWhileFoldingStayOut) {
    launchOnMap();
    tapAndWait("clickOnSettingsButton");
    // No wait here: the next tap has to arrive while the buttons are still folding away. If the
    // fold's end were not cancelled, it would hide the reopened settings.
    tap("clickOnSettingsButton");
    tapAndWait("clickOnSettingsButton");
    EXPECT_TRUE(isShown("clickOnToggleMusic"));
    tapAndWait("clickOnSettingsButton");
    EXPECT_FALSE(isShown("clickOnToggleMusic"));
}

TEST_F(MainMenuTest, NoControlStandsUnderTheBanner) {
    constexpr Rect banner{{0, 330}, {468, 60}};
    launchOnMap();
    // Each tap leads to another screen to inspect: the level's target screen, the map again, then
    // home.
    for (const char* next : {"Level 1", "clickOnCrossButtonOfTargetScreen", "clickOnHomeButton"}) {
        tapAndWait(next);
        for (const Node* node : playtest::shownNodes())
            EXPECT_FALSE(node->get<Tappable>() && node->worldBounds().overlaps(banner))
                << node->name;
    }
}

TEST_F(MainMenuTest, LoadersPickTheMenuByProgress) {
    struct Case {
        int level;
        std::string fromMap, fromStart;
    };
    // Looked up again on each call, because loading a scene replaces the component along with its
    // scene.
    const auto starter = [] { return stage().scene().getAll<InitializeEverything>().at(0); };
    // The cases sit on the thresholds. From the map the second menu comes in at level 20, not 19;
    // from the start, level 20 still gives the first menu and 41 gives the third.
    for (const Case& progress :
         {Case{19, "Main Menu", "Main Menu"}, Case{20, "Main Menu 1", "Main Menu"},
          Case{41, "Main Menu 1", "Main Menu 2"}}) {
        launchOnMap(reached(progress.level));
        stage().scene().add<LevelSelectionSceneLoaderManger>().PlayButton();
        // The scene name is read after a step, since a requested scene takes over on the next one.
        game().step();
        EXPECT_EQ(stage().sceneName(), progress.fromMap);
        starter()->loadScene();
        game().step();
        EXPECT_EQ(stage().sceneName(), progress.fromStart);
    }
    // Progress is still at level 41, yet this call goes to the first menu, behind a loading screen
    // that stays up for a while.
    starter()->loadMainMenuScene();
    EXPECT_TRUE(isShown("Loading"));
    EXPECT_TRUE(game().waitUntil([] { return stage().sceneName() == "Main Menu"; }, 5));
}

} // namespace
} // namespace ladle
