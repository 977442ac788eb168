/*
 * Runs the `baker` program on small SVG sheets and checks what it writes: the index `food.json`
 * and the pixels of its PNG pages. Each test hands its sprites to `bake`, looks at the program's
 * errors, and then reads the output through `index` and `texel`. All files lie in the fixture's
 * temporary folder, so a second `bake` in one test works over the output of the first.
 */
#include "support/files.hpp"

#include <SDL_image.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstring>

namespace ladle {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using Rgba = std::array<std::uint8_t, 4>;

class Baker : public testing::Test {
protected:
    ProgramResult bake(const std::string& sprites) {
        const auto sheet = writeFile(folder_.path() / "sheet.svg",
                                     "<svg xmlns='http://www.w3.org/2000/svg' width='200' "
                                     "height='100' viewBox='0 0 400 200'>\n" +
                                         sprites + "</svg>");
        return runProgram(
            fmt::format("baker '{}' food '{}'", folder_.path().string(), sheet.string()));
    }

    json index() const { return json::parse(fileContent(folder_.path() / "food.json")); }

    /// The texel at (x, y) from the top left of a sprite's rectangle.
    Rgba texel(const std::string& id, int x, int y) const {
        // The coordinates are not held to the rectangle: negative or larger ones read the texels
        // around it.
        const json sprite = index()["sprites"][id];
        const std::string page = index()["pages"][sprite["page"].get<int>()];
        SDL_Surface* surface = IMG_Load((folder_.path() / page).c_str());
        x += sprite["rect"][0].get<int>();
        y += sprite["rect"][1].get<int>();
        Rgba result;
        // Rows are `pitch` bytes apart, which may be more than the width needs. The four bytes are
        // taken as they lie, so the page has to load as 32-bit RGBA.
        std::memcpy(&result, static_cast<char*>(surface->pixels) + y * surface->pitch + x * 4, 4);
        SDL_FreeSurface(surface);
        return result;
    }

    TemporaryFolder folder_;
};

TEST_F(Baker, DoublesAndTrimsEachSpriteAloneButKeepsNineSlicesWhole) {
    ASSERT_EQ(bake(R"svg(
        <defs><rect id="chip" width="10" height="6" fill="currentColor"/></defs>
        <rect width="400" height="200" fill="green"/>
        <svg id="chip" x="50" y="30" width="40" height="20"><use href="#chip" x="5" y="8" color="red"/></svg>
        <svg id="panel" x="50" y="30" width="30" height="30" data-slice="1 2 3 4">
            <use href="#chip" color="blue"/>
        </svg>)svg")
                  .errors,
              "");
    const json sprites = index()["sprites"];
    EXPECT_EQ(sprites["chip"]["size"], json({40, 20}));
    // The 10 by 6 chip sits at (5, 8). Had the green backdrop been drawn along with it, nothing
    // could have been trimmed.
    EXPECT_EQ(sprites["chip"]["trim"], json({5, 8, 10, 6}));
    // The chip's 10 units at two texels each.
    EXPECT_EQ(sprites["chip"]["rect"][2], 20);
    // The mark fills only 10 by 6 of the panel, but `data-slice` keeps all 30 by 30.
    EXPECT_EQ(sprites["panel"]["trim"], json({0, 0, 30, 30}));
    EXPECT_EQ(sprites["panel"]["slice"], json({1, 2, 3, 4}));
    EXPECT_EQ(texel("chip", 0, 0), (Rgba{255, 0, 0, 255}));
    // The sheet has no sprite of this id; the baker adds it by itself.
    EXPECT_EQ(texel("white", 3, 3), (Rgba{255, 255, 255, 255}));
}

TEST_F(Baker, LeavesNothingDarkForFilteringToBlendIn) {
    ASSERT_EQ(bake(R"(<svg id="glass" width="20" height="10" data-slice="2">
        <rect width="10" height="10" fill="#ff0" opacity="0.5"/></svg>)")
                  .errors,
              "");
    // Half of 255 rounds to 128, and the yellow stays at full strength, not multiplied by it.
    EXPECT_EQ(texel("glass", 5, 5), (Rgba{255, 255, 0, 128})) << "straight alpha";
    // The mark is 10 units wide and ends at texel 20, so 21 is fully clear yet still has to hold
    // yellow.
    EXPECT_EQ(texel("glass", 21, 5), (Rgba{255, 255, 0, 0})) << "bled colour";
    EXPECT_EQ(texel("glass", -2, -2), (Rgba{255, 255, 0, 128})) << "extruded edge";
}

TEST_F(Baker, SpillsOntoFurtherPagesAndDropsThemWhenNoLongerNeeded) {
    const std::string fill = R"(<rect width="100%" height="100%" fill="red"/></svg>)";
    const std::string room = R"(<svg id="room" width="1280" height="720" data-scale="1">)" + fill;
    ASSERT_EQ(bake(R"(<svg id="huge" width="1020" height="1020">)" + fill + room).errors, "");
    EXPECT_EQ(index()["pages"], json::array({"food-0.png", "food-1.png"}));
    EXPECT_EQ(index()["sprites"]["white"]["page"], 0);
    EXPECT_EQ(index()["sprites"]["room"]["rect"][2], 1280);
    // 1020 units doubled are 2040 texels, so 2039 is the last one each way.
    EXPECT_EQ(texel("huge", 2039, 2039), (Rgba{255, 0, 0, 255}));

    // Without the huge sprite one page is enough, and the second page of the first run has to go.
    ASSERT_EQ(bake(room).errors, "");
    EXPECT_FALSE(exists(folder_.path() / "food-1.png"));
}

TEST_F(Baker, PutsASmallCopyOnAPageOfItsOwn) {
    ASSERT_EQ(bake(R"(<svg id="sky" width="40" height="20" data-small="0.5">
        <rect width="40" height="20" fill="blue"/></svg>)")
                  .errors,
              "");
    const json sprites = index()["sprites"];
    EXPECT_EQ(sprites["sky-small"]["trim"], sprites["sky"]["trim"]);
    // 40 units at 0.5 give 20 texels: the factor applies to the sprite's own size, not to the
    // doubled 80.
    EXPECT_EQ(sprites["sky-small"]["rect"][2], 20);
    EXPECT_NE(sprites["sky-small"]["page"], sprites["sky"]["page"]);
}

TEST_F(Baker, NamesTheLineOfEachMistake) {
    const std::string dot = R"(<circle r="5"/></svg>)";
    const std::string good = R"(<svg id="a" width="9" height="9">)" + dot;
    const std::pair<std::string, std::string> cases[] = {
        {good + good, R"(the id "a" is already taken)"},
        {R"(<svg id="a" width="9">)" + dot, "needs a width and a height"},
        {R"(<svg id="a" width="9em" height="9">)" + dot, "not a plain number"},
        {R"(<svg id="a" width="9" height="9"/>)", "is empty"},
        {R"(<svg id="a" width="1021" height="9">)" + dot, "over 2040"},
        {R"(<svg id="a" width="9" height="9" data-slice="5">)" + dot, "overlap"},
        {"<g>", "was closed"},
    };
    for (const auto& [sprites, message] : cases) {
        const ProgramResult result = bake(sprites);
        EXPECT_EQ(result.status, 1) << sprites;
        EXPECT_THAT(result.errors, AllOf(HasSubstr("sheet.svg:2: "), HasSubstr(message)));
    }
}

} // namespace
} // namespace ladle
