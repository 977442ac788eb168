/*
 * Runs the built programs as separate processes, and checks their exit status and what they print.
 * The failure tests damage something first, such as the display, the save's availability or an
 * asset, and expect one line of error that names the culprit. Asset tests work on a temporary copy
 * of the shipped folder and put each file back before they damage the next. The last test drives
 * the game in this process instead, to see a notice appear and go.
 */
#include "app/app.hpp"
#include "support/app_test.hpp"
#include "support/files.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace ladle {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

// Exactly one newline is allowed, so a second complaint that follows from the first fails the test
// even if the right words are there.
void expectOneMessage(const ProgramResult& result, const std::string& words) {
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.errors, HasSubstr(words));
    EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
}

TEST(Program, TellsItsVersionAndOptions) {
    // The pattern must match the whole output, so any extra line fails.
    EXPECT_THAT(runProgram("ladle-lane --version").output,
                testing::MatchesRegex("Ladle Lane [0-9.]+\n"));
    EXPECT_THAT(runProgram("ladle-lane --help").output, HasSubstr("--data-dir"));
    EXPECT_NE(runProgram("ladle-lane --fly").status, 0);
}

TEST(Program, WithNoDisplayAndNoSoundCardItSaysOnlyTheFormer) {
    // The variables are unset so that the surroundings of the test run can't supply a display or a
    // dummy driver. Should the program start after all, timeout ends it after 60 seconds with a
    // status other than 1.
    expectOneMessage(
        runProgram("env -u SDL_AUDIODRIVER -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY "
                   "XDG_RUNTIME_DIR=$PWD timeout 60 ladle-lane --data-dir save"),
        "display");
}

TEST(Program, ASecondCopyRefusesTheSaveInTheXdgFolder) {
    const TemporaryFolder home;
    // Holds the save open for the whole test, as a running first copy would. It is declared after
    // the folder and so is closed before the folder goes.
    const Store firstCopy(App::saveFileIn(home.path() / ".local/share/ladle-lane"));
    // Both settings lead to the same folder: the first names it outright, the second leaves
    // XDG_DATA_HOME empty, which the XDG rules treat as unset, so that the path is derived from
    // HOME.
    for (const std::string variables :
         {"XDG_DATA_HOME=$H/.local/share", "XDG_DATA_HOME= HOME=$H"}) {
        // H is assigned in a shell command of its own, so that $H is already known when the
        // variables after it are expanded.
        expectOneMessage(runProgram(fmt::format("H='{}'; {} timeout 60 ladle-lane",
                                                home.path().string(), variables)),
                         "Another copy");
    }
}

TEST(Program, ABrokenAssetIsNamedAndTheSaveLeftAlone) {
    const TemporaryFolder folder;
    const fs::path assets = folder.path() / "assets";
    fs::copy(buildFolder() / "assets", assets, fs::copy_options::recursive);
    // The content is no valid save, so any attempt to repair, move or rewrite it would show in the
    // comparison at the end.
    const fs::path save =
        writeFile(App::saveFileIn(folder.path()), "not even a damaged save is moved");
    const std::string command = fmt::format("playtest --data-dir '{}' --assets '{}'",
                                            folder.path().string(), assets.string());

    for (const char* name :
         {"GameData.json", "atlases/kit.json", "atlases/kit-0.png", "fonts/thai.ttf"}) {
        SCOPED_TRACE(name);
        const std::string whole = fileContent(assets / name);
        // Half a file tests the parser of its format, and the removal below tests the opening.
        // Both must name the file.
        writeFile(assets / name, whole.substr(0, whole.size() / 2));
        expectOneMessage(runProgram(command), name);
        fs::remove(assets / name);
        expectOneMessage(runProgram(command), name);
        // Without this the next round would still stop at this file and name the wrong one.
        writeFile(assets / name, whole);
    }
    // Reading the levels, which finds this one, comes after the save is opened.
    const std::string levels = fileContent(assets / "GameData.json");
    // The five characters replaced are BU1 with its two quotes, at their first occurrence. The
    // file stays valid JSON, so the error comes from the meaning of the value.
    writeFile(assets / "GameData.json",
              std::string(levels).replace(levels.find("\"BU1\""), 5, "\"BU9\""));
    expectOneMessage(runProgram(command), R"(GameData.json: [0][1][0][0]["Customers"][0])");
    EXPECT_EQ(fileContent(save), "not even a damaged save is moved");
}

TEST(Program, AMistakeThatShowsOnlyWithItsScreenIsNamedAtItsPlace) {
    // In the file, the first occurrence of `right` becomes `wrong`, and the message must then
    // contain the file's name, a colon and `place`.
    struct Slip {
        std::string file, right, wrong, place;
    };
    const Slip slips[] = {
        {"map.json", "world_2", "world_9", R"(["worlds"][1]["art"])"},
        {"map.json", "\"piazza\"", "\"plaza\"", R"(["worlds"][0]["restaurants"][2]["building"])"},
        {"customers.json", "ruby", "rudy", R"(["people"][0])"},
        {"customers.json", "3.1", "0", R"(["people"][0]["blinksEvery"])"},
        {"tables/burger_house.json", "burger_house", "burger_hut", R"(["art"])"},
        {"shops/burger_house.json", "\"startsWith\": 2", "\"startsWith\": 2147483647",
         R"(["pages"][1]["cards"][0]["startsWith"])"},
        {"atlases/level.json", "\"bin\"", "\"bun\"", "expected a sprite"},
        {"GameData.json", "\"Unlock Items\":[]", "\"Unlock Items\":[99]",
         R"([0][1][0][0]["Unlock Items"][0])"},
    };
    const TemporaryFolder assets;
    fs::copy(buildFolder() / "assets", assets.path(), fs::copy_options::recursive);
    for (const auto& [file, right, wrong, place] : slips) {
        const std::string whole = fileContent(assets.path() / file);
        // If `right` is no longer in the file, find gives npos and replace throws, so an outdated
        // row fails here and can't pass unnoticed. The replacement works on a copy, since `whole`
        // is needed to restore the file.
        writeFile(assets.path() / file,
                  std::string(whole).replace(whole.find(right), right.size(), wrong));
        const std::string command = fmt::format("playtest --assets '{}'", assets.path().string());
        expectOneMessage(runProgram(command, "level 1 1\n"), file + ": " + place);
        writeFile(assets.path() / file, whole);
    }
}

TEST(Program, ThePlayerIsToldOfADamagedSaveForAWhile) {
    const TemporaryFolder folder;
    writeFile(App::saveFileIn(folder.path()), "porridge");
    // The driver starts after the damaged save is written, so that it finds it on opening.
    playtest::Driver game({.dataFolder = folder.path()});
    game.wait(5);
    EXPECT_THAT(playtest::shownTexts(), Contains(HasSubstr("Your save was damaged")));
    // Eleven seconds after the start in all, by which time the notice must have gone.
    game.wait(6);
    EXPECT_EQ(playtest::findShown("SaveNotice"), nullptr);
}

} // namespace
} // namespace ladle
