/*
 * Checks the shipped fonts against the shipped texts: each character needs a glyph, and printed
 * pictures must hold all their paint. The pictures are examined pixel by pixel, and their size is
 * compared at several densities.
 */
#include "engine/fonts.hpp"

#include "engine/json.hpp"
#include "support/files.hpp"

#include <gtest/gtest.h>

namespace ladle {
namespace {

struct FontsTest : testing::Test {
    Assets shipped{buildFolder() / "assets"};
    Fonts fonts{shipped};

    // takeCharacter() removes the character it returns from rest, which is what ends the loop.
    // Newlines and zero-width spaces are let through, because they draw nothing.
    void expectGlyphs(std::string_view text) {
        for (std::string_view rest = text; !rest.empty();) {
            const char32_t character = takeCharacter(rest);
            EXPECT_TRUE(character == '\n' || character == U'\u200b' || fonts.hasGlyph(character))
                << "U+" << std::hex << unsigned{character} << " in " << text;
        }
    }
};

TEST_F(FontsTest, EveryTranslationCanBeDrawn) {
    // A Devanagari letter that the fonts lack, to show that hasGlyph() can say no.
    EXPECT_FALSE(fonts.hasGlyph(U'\u0915'));
    expectGlyphs("English 日本語 한국어 ไทย Türkçe İığş Русский ×…");
    for (const auto& file : std::filesystem::directory_iterator(shipped.path("text")))
        for (const Json& item : Json::parse(fileContent(file), "a language")["items"].items())
            expectGlyphs(item["value"].asString());
}

// The samples have marks above, tails below and stacked Thai signs, which reach furthest from the
// line.
TEST_F(FontsTest, NoLetterOrOutlineIsCutOffAtThePicturesEdge) {
    for (const char* text : {"jİĞÇgjf", "ที่นี่ญี่ปุ่นฟื้น", "Йруф", "料理。", "한국어"}) {
        const auto print = fonts.print(text, {.size = 40, .outline = 4}, {}, {}, 2, 2048);
        const SDL_Surface& picture = *print.picture;
        int paint = 0, paintOnEdge = 0;
        for (int y = 0; y < picture.h; ++y) {
            for (int x = 0; x < picture.w; ++x) {
                // Alpha is the fourth byte of a pixel. Rows are pitch bytes apart, which may be
                // more than 4 * w. With sides of at most 2048 the sum stays below 1.07 billion and
                // fits an int.
                const int alpha =
                    static_cast<Uint8*>(picture.pixels)[y * picture.pitch + x * 4 + 3];
                const bool isEdge = x == 0 || y == 0 || x == picture.w - 1 || y == picture.h - 1;
                (isEdge ? paintOnEdge : paint) += alpha;
            }
        }
        EXPECT_GT(paint, 0) << text;
        EXPECT_EQ(paintOnEdge, 0) << text;
    }
}

TEST_F(FontsTest, ADenserPrintCoversTheSameAreaWithinTheLargestSide) {
    const auto print = [&](float density) {
        return fonts.print("Serve", {}, {}, {}, density, 500);
    };
    // Three times the density gives three times the pixels, give or take rounding, while the area
    // on the canvas stays equal. At density 40 the limit of 500 pixels takes over.
    EXPECT_NEAR(print(3).picture->w, 3 * print(1).picture->w, 3);
    EXPECT_EQ(print(3).area.size, print(1).area.size);
    EXPECT_LE(print(40).picture->w, 500);
}

} // namespace
} // namespace ladle
