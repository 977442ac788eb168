/*
 * Tours the game's screens once per language and proofreads the visible labels on each. A label is
 * faulty if it has no translation, contains English in a language of another script, overflows its
 * box or is drawn too small to read. Text is measured with the shipped fonts and laid out again
 * here, so the verdict rests on numbers and not on pictures. Each fault is reported once per
 * language, with the screen where it was first seen.
 */
#include "campaign/screen_tour.hpp"
#include "data/localization_manager.hpp"
#include "engine/assets.hpp"
#include "engine/fonts.hpp"
#include "playtest/driver.hpp"
#include "playtest/screen.hpp"
#include "support/files.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

namespace ladle {
namespace {

struct Language {
    std::string_view name;
    Script script;
};

/// In the order of `languageFiles`.
constexpr std::array<Language, languageFiles.size()> languages{{{"English", Script::Latin},
                                                                {"Japanese", Script::Japanese},
                                                                {"Korean", Script::Korean},
                                                                {"Indonesian", Script::Latin},
                                                                {"Thai", Script::Thai},
                                                                {"Turkish", Script::Latin},
                                                                {"Russian", Script::Cyrillic}}};

/// In canvas pixels.
constexpr float leastReadableSize = 14;
/// Words on something scaled down this far, such as a postcard's house, are part of a picture.
constexpr float miniatureScale = 0.5f;

/// Whether Latin words stand in it, besides those that every language writes so.
bool hasEnglishWords(const std::string& text) {
    // These are cut out before the search. "OK 5" leaves " 5" and passes, while "Level 5" still
    // has two Latin letters in a row and fails. DL and BL are excused only as the whole text.
    static const std::regex everywhere("Ladle Lane|OK|MAX|English|Indonesia|Türkçe|^[DB]L$");
    // Two letters are needed, so a single one, as in "x2", doesn't count as a word.
    static const std::regex word("[A-Za-z]{2}");
    return std::regex_search(std::regex_replace(text, everywhere, ""), word);
}

/// Set LADLE_TOUR_PICTURES to a folder to get a picture of every screen.
class LanguageTest : public testing::TestWithParam<std::size_t> {
protected:
    // A label that appears on many screens fails just once: insert reports whether this text with
    // this fault is new.
    void proofread(const std::string& screen) {
        for (const Node* node : playtest::shownNodes())
            if (const auto* label = node->get<Label>(); label && label->visible)
                if (const std::string fault = faultOf(*label);
                    !fault.empty() && reported_.insert(label->text + fault).second)
                    ADD_FAILURE() << screen << ": \"" << label->text << "\" " << fault;
        if (const char* folder = std::getenv("LADLE_TOUR_PICTURES"))
            game.shot(fmt::format("{}/{}-{}.png", folder, language_.name, screen));
    }

    playtest::Driver game{{}};

private:
    // Gives the first fault found, or an empty string for none. A missing translation is looked
    // for first, since its placeholder is itself English and would otherwise be reported as such.
    std::string faultOf(const Label& label) {
        if (label.text.find("Localized text not found") != std::string::npos)
            return "has no translation";
        // Languages in Latin script are skipped, as the letters alone can't tell their words from
        // English.
        if (language_.script != Script::Latin && hasEnglishWords(label.text))
            return "is in English";
        // An empty label has nothing to fit.
        return label.text.empty() ? "" : misfitOf(label);
    }

    std::string misfitOf(const Label& label) {
        const auto measure = [this](std::string_view piece) { return fonts_.measure(piece); };
        const Vec2 box = label.node().size;
        // The layout may choose a smaller size than the style asks for, so the checks below use
        // layout.size.
        const TextLayout layout = layOutText(label.text, label.style, box, measure);
        // measure gives the width at size 1. A line of 6.2 at size 20 takes 124 pixels, too wide
        // for a box of 120 even with the one pixel of tolerance. A width of 0 means no limit.
        for (const std::string& line : layout.lines)
            if (box.x > 0 && measure(line) * layout.size > box.x + 1)
                return "is wider than its box";
        // The first line counts with its size and each further one with the line height: three
        // lines of size 20 with a line height of 24 take 20 + 48 = 68 pixels.
        if (box.y > 0 &&
            layout.size + float(layout.lines.size() - 1) * layout.lineHeight > box.y + 1)
            return "is higher than its box";
        // The length of a transformed vertical unit vector is the label's total scale on the
        // canvas, whatever its rotation. Size 20 at scale 0.6 comes to 12 pixels and is a fault;
        // at 0.5 or below the label is exempt.
        const float scale = label.node().worldTransform().direction({0, 1}).length();
        if (scale > miniatureScale && layout.size * scale < leastReadableSize)
            return fmt::format("shrinks to {:.0f} pixels", layout.size * scale);
        return "";
    }

    const Language& language_ = languages[GetParam()];
    // Must stay above fonts_, which is built from it: members are initialised in the order of
    // their declaration.
    Assets shipped_{buildFolder() / "assets"};
    Fonts fonts_{shipped_};
    std::set<std::string> reported_;
};

TEST_P(LanguageTest, EveryScreenIsTranslatedAndReadable) {
    // The parameter picks the entry in `languages` and is also passed on as the game's language
    // number, so the two orders must match.
    tourScreens(game, GetParam(), [this](const std::string& screen) { proofread(screen); });
}

INSTANTIATE_TEST_SUITE_P(Each, LanguageTest, testing::Range<std::size_t>(0, languages.size()),
                         [](const auto& info) { return std::string(languages[info.param].name); });

} // namespace
} // namespace ladle
