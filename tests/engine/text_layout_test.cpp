/*
 * Breaks text into lines and shrinks it to a box, measuring by character count so that widths can
 * be worked out by hand.
 */
#include "engine/text_layout.hpp"

#include <gmock/gmock.h>

namespace ladle {
namespace {

using testing::ElementsAre;

/// Every character is as wide as the font's size.
float countCharacters(std::string_view text) {
    float count = 0;
    // takeCharacter() shortens the view from the front, so this counts characters, not bytes.
    for (; !text.empty(); ++count)
        takeCharacter(text);
    return count;
}

TEST(TextLayout, BreaksLinesWhereEachScriptAllows) {
    // Lines are balanced, not filled greedily: 14 columns could hold "aa bb cc dd ee" but would
    // leave "f" alone. A width of 0 means no limit, a word wider than the box stays whole, and a
    // zero-width space allows a break but is not kept. The stray byte and the cut-off sequence
    // each become one question mark.
    const struct {
        const char* text;
        float columns;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", 13, {"one two three"}},
        {"one two three", 12, {"one two", "three"}},
        {"aa bb cc dd ee f", 14, {"aa bb cc", "dd ee f"}},
        {"one \n\ntwo", 20, {"one", "", "two"}},
        {"unbreakable word", 5, {"unbreakable", "word"}},
        {"no box at all", 0, {"no box at all"}},
        {"料理を出す", 3, {"料理を", "出す"}},
        {"お料理とケーキ", 2, {"お料理と", "ケーキ"}},
        {"客を怒らせずお皿をさげる", 3, {"客を", "怒らせず", "お皿を", "さげる"}},
        {"はい。いえ", 2, {"はい。", "いえ"}},
        {"あ「いう」", 2, {"あ", "「いう」"}},
        {"金100枚", 3, {"金", "100枚"}},
        {"ไป\u200bมา\u200bนะ\u200bคะ", 5, {"ไปมา", "นะคะ"}},
        {"요리를 내세요", 5, {"요리를", "내세요"}},
        {"a\xff\xe3\x81z", 9, {"a??z"}},
    };
    for (const auto& [text, columns, lines] : cases) {
        const TextStyle style{.size = 10, .bestFit = false};
        EXPECT_EQ(layOutText(text, style, {columns * 10, 0}, countCharacters).lines, lines) << text;
    }
}

TEST(TextLayout, BestFitShrinksOnlyAsFarAsTheBoxDemands) {
    const auto fit = [](Vec2 box, bool wraps = true) {
        return layOutText("abcde fghi", {.size = 20, .wraps = wraps}, box, countCharacters);
    };
    EXPECT_EQ(fit({200, 20}).size, 20);
    EXPECT_EQ(fit({}).size, 20);

    // Five characters at size 20 are exactly 100 wide, so two lines fit without shrinking.
    EXPECT_EQ(fit({100, 50}).size, 20);
    EXPECT_THAT(fit({100, 50}).lines, ElementsAre("abcde", "fghi"));
    // With one line allowed, by height or by wraps, ten characters across 100 permit a size of at
    // most 10.
    for (const TextLayout& oneLine : {fit({100, 20}), fit({100, 50}, false)}) {
        EXPECT_NEAR(oneLine.size, 9.8f, 0.2f);
        EXPECT_THAT(oneLine.lines, ElementsAre("abcde fghi"));
    }
    // Shrinking has a floor, even if the text then overflows its box.
    EXPECT_GT(fit({1, 1}).size, 5);
}

} // namespace
} // namespace ladle
