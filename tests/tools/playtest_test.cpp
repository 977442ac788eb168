/*
 * Tests the playtest commands, from splitting a line into words to the program that answers lines
 * of input. The fixture's tests send text through `run` to a game in this process and read the
 * JSON answer, in which a failed command has an `error`. Where a test needs something to tap, it
 * lays its own cover and buttons over the game.
 */
#include "engine/engine.hpp"
#include "engine/stage.hpp"
#include "playtest/commands.hpp"
#include "playtest/map_route.hpp"
#include "scenes/kit.hpp"
#include "services/custom_analytics.hpp"
#include "support/app_test.hpp"
#include "support/files.hpp"

#include <nlohmann/json.hpp>

namespace ladle::playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Playtest : public AppTest {
protected:
    Answer run(std::string_view line) { return runCommand(game(), line); }

    /// A layer over everything that the game shows.
    Node& cover() {
        game();
        return kit::shade(stage().kept(), "Cover");
    }
};

TEST(SplitWords, FollowsTheShell) {
    // Single quotes keep a backslash as it is, while double quotes resolve `\"` but leave `\n` as
    // two characters. An empty pair of quotes is still a word, and `#` starts a comment only at
    // the start of a word.
    EXPECT_THAT(splitWords(R"( tap "Level 1"  Level\ 2 'a\"b' "\"\n" '' a#b # no more)"),
                ElementsAre("tap", "Level 1", "Level 2", R"(a\"b)", R"("\n)", "", "a#b"));
    EXPECT_THROW(splitWords("tap 'Level"), CommandError);
}

TEST_F(Playtest, ABadCommandIsAnErrorAndTheGameGoesOn) {
    // 4294967296 is two to the 32nd, one more than 32 bits can hold.
    for (const char* line :
         {"fly", "wait", "wait 1 2", "wait -1", "wait nan", "wait 1s", "tap Nothing",
          "set a 4294967296", "network maybe", "shot /missing/a.png"})
        EXPECT_TRUE(run(line).contains("error")) << line;
    // Half a second is 30 steps, so a step is a sixtieth of a second.
    EXPECT_EQ(run("wait 0.5")["steps"], 30);
}

TEST_F(Playtest, TapsGoThroughTheHitTestAndLookAgreesWithThem) {
    std::vector<int> taps;
    Node& layer = cover();
    for (const int number : {0, 1})
        kit::button(layer, "pick", {number * 200.f, 100}, {80, 60},
                    [&taps, number] { taps.push_back(number); });

    // The index counts from 0, so this taps the button at x 200. The press below lands on the
    // other one, which leaves 1, 0 in `taps`.
    EXPECT_EQ(run("tap pick 1")["hit"], "pick");
    EXPECT_EQ(run("press 640 260")["hit"], "pick");
    const auto lookAtLast = [&] {
        Answer found;
        for (const Answer nodes = run("look")["nodes"]; const Answer& node : nodes)
            found = node["name"] == "pick" ? node : found;
        return found;
    };
    // Buttons are placed from the canvas centre (640, 360) with y upwards, the answer counts from
    // the top left with y downwards. The centre (200, 100) becomes (840, 260), and half of 80 by
    // 60 less gives (800, 230).
    EXPECT_EQ(lookAtLast()["rect"], Answer({800, 230, 80, 60}));
    EXPECT_EQ(lookAtLast()["tappable"], true);

    cover();
    EXPECT_EQ(run("tap pick"), Answer({{"hit", nullptr}, {"blockedBy", "Cover"}}));
    EXPECT_EQ(lookAtLast()["tappable"], false);
    // Still two entries: the blocked tap reached no button.
    EXPECT_THAT(taps, ElementsAre(1, 0));
}

TEST_F(Playtest, TheSaveAndTheClockGoOnAcrossAQuitAndARestart) {
    run("set gifts -3");
    run("settext motto 'too many cooks'");
    const std::int64_t before = wallClock().unixMilliseconds();
    run("away 100");
    engine().requestQuit();
    const Answer cutShort = run("wait 5");
    // The quit ends the wait after one step of the 300 that five seconds would take.
    EXPECT_EQ(cutShort["steps"], 1);
    EXPECT_EQ(cutShort["quit"], true);

    EXPECT_EQ(run("restart 50"), Answer::object());
    // 100 seconds away and 50 until the restart make 150,000 milliseconds; the tolerance takes in
    // the step played between.
    EXPECT_NEAR(wallClock().unixMilliseconds() - before, 150'000, 100);
    EXPECT_EQ(run("get gifts")["value"], -3);
    EXPECT_EQ(run("get motto")["value"], "too many cooks");
    EXPECT_EQ(run("get nothing")["value"], nullptr);
}

TEST_F(Playtest, AStepThatThrowsSavesNothing) {
    kit::button(cover(), "buy", {}, {80, 60}, [] {
        // Written before the throw, so the value would survive the restart if the failed step were
        // saved.
        store().setInt("paid", 1);
        throw std::runtime_error("out of stock");
    });
    EXPECT_EQ(run("tap buy")["error"], "out of stock");
    game().restart();
    EXPECT_EQ(store().find("paid"), std::nullopt);
}

TEST_F(Playtest, EachEventIsListedOnce) {
    // Takes the events of the launch, so that the next answer starts with the one logged here.
    run("events");
    CustomAnalytics::logDesignEvent("soup served");
    EXPECT_EQ(run("events")["events"].at(0)["name"], "soup_served");
    EXPECT_EQ(run("events")["events"], Answer::array());
}

// Each round launches anew. Screen, events and wall clock all have to match, so the clock must
// start at the same time in both rounds.
TEST_F(Playtest, AMonkeyReplaysExactlyFromItsSeed) {
    const auto play = [this] {
        launch();
        EXPECT_FALSE(run("monkey 60").contains("error"));
        return std::tuple(run("look"), run("events"), wallClock().unixMilliseconds());
    };
    EXPECT_EQ(play(), play());
}

TEST_F(Playtest, StatusFollowsALevelThatNobodyCooksFor) {
    run("map");
    // On the map no level is in play, which `status` answers with an error.
    EXPECT_TRUE(run("status").contains("error"));
    const int energy = run("get TotalEnergyOfTheGame")["value"];
    enterLevel(game(), 1);
    run("wait 6");
    const Answer early = run("status");
    EXPECT_EQ(early["sub"], 1);
    EXPECT_TRUE(early["result"].is_null());
    EXPECT_EQ(early["customers"].at(0)["waiting"], true);

    EXPECT_TRUE(game().waitUntil([&] { return run("status")["result"] == "offer"; }, 600));
    EXPECT_FALSE(run("map").contains("error"));
    // The level costs one energy in all; going back to the map takes no more.
    EXPECT_EQ(run("get TotalEnergyOfTheGame")["value"], energy - 1);
}

TEST(PlaytestProgram, AnswersALineForEachCommandAndFailsIfOneDid) {
    // The empty line gets no answer, so four lines of input give three. `head` then shows that the
    // file starts as a PNG does.
    const ProgramResult good =
        runProgram("playtest && head -c 4 a.png", "set a 1\n\nget a\nshot a.png\n");
    EXPECT_EQ(good.output, "{}\n{\"value\":1}\n{}\n\x89PNG") << good.errors;

    // The byte `\xff` is not valid UTF-8. It still has to give a readable error, and the command
    // after it is answered.
    const ProgramResult bad = runProgram("playtest", "\xff\nget a\n");
    EXPECT_EQ(bad.status, 1);
    EXPECT_THAT(bad.output, AllOf(HasSubstr("{\"error\":"), HasSubstr("{\"value\":null}")));
}

} // namespace
} // namespace ladle::playtest
