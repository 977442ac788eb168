/*
 * Turns a label's text into lines that suit its box. The text is split into words that must stay
 * whole, and each is measured once at a font size of 1. Wrapping then works in units of the font
 * size, with the box divided by it, so that trying a smaller font needs no new measuring. The size
 * is settled first, with plain wrapping, and only then are the lines evened out.
 */
#include "engine/text_layout.hpp"

#include <algorithm>
#include <bit>
#include <limits>

namespace ladle {
namespace {

constexpr char32_t zeroWidthSpace = U'\u200b';
constexpr std::u32string_view neverStartALine =
    U"、。，．・：；？！ー～…）」』】々ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?,.:;)%";
// The digits keep a number with what it counts: no line ends between "3" and "個".
constexpr std::u32string_view neverEndALine = U"（「『【(0123456789お";
constexpr std::u32string_view endAPhrase = U"、。！？」）を";

// Infinity stays infinity when divided by a font size, so a side without a limit needs no special
// case.
constexpr float unlimited = std::numeric_limits<float>::infinity();
// Shrinking stops at or just below this: from 7.1 one more step leads to 6.8.
constexpr float smallestSize = 7;
constexpr float shrinkStep = 0.96f;
constexpr float lineSpacing = 1.22f;
/// Thai stacks marks above and below its letters.
constexpr float thaiLineSpacing = 1.5f;

/// What no line break may split. Widths are at a font size of 1.
struct Word {
    std::string text;
    /// The spaces before it, which vanish at a line break.
    std::string gap;
    bool startsLine = false;
    float width = 0;
    float gapWidth = 0;
};

struct Line {
    std::string text;
    float width = 0;
};

/// A run of kanji, or one of katakana, is usually one word. Hiragana spell the endings and
/// particles that belong to what stands before them, but for the polite prefix "お".
bool areOneJapaneseWord(char32_t before, char32_t after) {
    const auto bothWithin = [&](char32_t first, char32_t last) {
        return std::min(before, after) >= first && std::max(before, after) <= last;
    };
    // In "本を読む" both hiragana cling to the kanji before them, but "を" ends a phrase, so the one
    // possible break is "本を" and "読む".
    if (after >= 0x3041 && after <= 0x3096)
        return after != U'お' && endAPhrase.find(before) == endAPhrase.npos;
    return bothWithin(0x4e00, 0x9fff) || bothWithin(0x30a1, 0x30ff);
}

// Outside Japanese only a space or U+200B allows a break, so Korean and Thai break just there. The
// lists of forbidden line starts and ends matter only beside a Japanese character.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (before == ' ' || before == zeroWidthSpace)
        return true;
    return (scriptOf(before) == Script::Japanese || scriptOf(after) == Script::Japanese) &&
           !areOneJapaneseWord(before, after) &&
           neverStartALine.find(after) == neverStartALine.npos &&
           neverEndALine.find(before) == neverEndALine.npos;
}

std::vector<Word> splitIntoWords(std::string_view text) {
    // There is a first word even for empty text, and it starts a line. Thus `words.back()` is
    // valid here, `lines.back()` is valid in `wrap`, and `widthOf` never gets an empty list.
    std::vector<Word> words{{.startsLine = true}};
    for (char32_t before = 0; !text.empty();) {
        const char32_t character = takeCharacter(text);
        const bool isSpace = character == ' ';
        if (character == '\n')
            words.push_back({.startsLine = true});
        else if (!words.back().text.empty() && (isSpace || mayBreakBetween(before, character)))
            words.emplace_back();
        // Line feeds, other control characters and U+200B leave no trace in the text. Spaces go to
        // the gap of the word that follows them.
        if (character >= ' ' && character != zeroWidthSpace)
            appendCharacter(isSpace ? words.back().gap : words.back().text, character);
        before = character;
    }
    return words;
}

std::vector<Line> wrap(const std::vector<Word>& words, float width) {
    std::vector<Line> lines;
    for (const Word& word : words) {
        // Spaces at the end of a line leave a word with a gap but no text, which could otherwise
        // open a line of its own. An empty word that starts a line is kept, as it stands for a
        // blank line.
        if (word.text.empty() && !word.startsLine)
            continue;
        // A word wider than `width` still gets a line, which then sticks out; `fits` notices that.
        if (word.startsLine || lines.back().width + word.gapWidth + word.width > width) {
            lines.push_back({word.text, word.width});
        } else {
            lines.back().text += word.gap + word.text;
            lines.back().width += word.gapWidth + word.width;
        }
    }
    return lines;
}

float widthOf(const std::vector<Line>& lines) {
    return std::ranges::max(lines, {}, &Line::width).width;
}

/// As few lines as `wrap` gives, at the least width that allows, so that no word is left alone.
std::vector<Line> wrapEvenly(const std::vector<Word>& words, float width) {
    std::vector<Line> lines = wrap(words, width);
    while (true) {
        std::vector<Line> narrower = wrap(words, widthOf(lines) * 0.99f);
        if (narrower.size() > lines.size() || widthOf(narrower) >= widthOf(lines))
            return lines;
        lines = std::move(narrower);
    }
}

float lineSpacingOf(std::string_view text) {
    while (!text.empty())
        if (scriptOf(takeCharacter(text)) == Script::Thai)
            return thaiLineSpacing;
    return lineSpacing;
}

// `room` is in font sizes. The first line takes 1 and each further one `spacing`: three lines at
// 1.22 need 3.44.
bool fits(const std::vector<Line>& lines, float spacing, Vec2 room) {
    return widthOf(lines) <= room.x && 1 + static_cast<float>(lines.size() - 1) * spacing <= room.y;
}

} // namespace

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the character's length in bytes. A single one marks
    // a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return '?';
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not removed, so the next call reads it afresh and a cut-off
        // character cannot swallow a line feed.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return '?';
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

void appendCharacter(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int tail = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The low byte of the shifted constant holds the length mark: for U+3042 `tail` is 2, the mark
    // is 0xe0, and the top bits add 3 to make 0xe3.
    text += static_cast<char>(0xff80 >> tail | character >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
}

Script scriptOf(char32_t character) {
    struct Block {
        char32_t first, last;
        Script script;
    };
    constexpr Block blocks[] = {
        {0x0400, 0x052f, Script::Cyrillic}, {0x0e00, 0x0e7f, Script::Thai},
        {0x3000, 0x30ff, Script::Japanese}, {0x3130, 0x318f, Script::Korean},
        {0x4e00, 0x9fff, Script::Japanese}, {0xac00, 0xd7af, Script::Korean},
        {0xff00, 0xffef, Script::Japanese}};
    for (const Block& block : blocks)
        if (character >= block.first && character <= block.last)
            return block.script;
    return Script::Latin;
}

TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 box,
                      const MeasureText& measure) {
    std::vector<Word> words = splitIntoWords(text);
    for (Word& word : words) {
        word.width = measure(word.text);
        word.gapWidth = measure(word.gap);
    }
    const Vec2 room{box.x > 0 ? box.x - 2 * style.outline : unlimited,
                    box.y > 0 ? box.y : unlimited};
    // Without wrapping only line feeds break the text, but `fits` still checks the box's width, so
    // long lines can shrink the font.
    const float wrapWidth = style.wraps ? room.x : unlimited;
    const float spacing = lineSpacingOf(text);

    float size = style.size;
    // A smaller font makes the box larger in font sizes: 200 pixels hold 10 at size 20 and about
    // 10.4 at 19.2. Plain `wrap` is enough for the test, since `wrapEvenly` gives neither more
    // lines nor wider ones.
    while (style.bestFit && size > smallestSize &&
           !fits(wrap(words, wrapWidth / size), spacing, room / size))
        size *= shrinkStep;

    TextLayout layout{.size = size, .lineHeight = size * spacing};
    for (Line& line : wrapEvenly(words, wrapWidth / size))
        layout.lines.push_back(std::move(line.text));
    return layout;
}

} // namespace ladle
