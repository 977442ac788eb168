#pragma once

#include "engine/graphic.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ladle {

/// Removes the first character from UTF-8 text, which must not be empty. A malformed byte reads
/// as "?".
char32_t takeCharacter(std::string_view& text);
void appendCharacter(std::string& text, char32_t character);

/// The kinds of writing that have a font each.
enum class Script : std::uint8_t { Latin, Cyrillic, Japanese, Korean, Thai };

/// Digits, signs and everything unknown count as Latin.
Script scriptOf(char32_t character);

/// A label's text, broken into lines. Lengths are in canvas pixels.
struct TextLayout {
    /// The font's size, after any shrinking.
    float size = 0;
    /// From one baseline to the next.
    float lineHeight = 0;
    std::vector<std::string> lines;
};

/// The width of a piece of one line at a font size of 1.
using MeasureText = std::function<float(std::string_view)>;

/// Lines break at spaces, at U+200B and between Japanese phrases, never inside a word, and come
/// out about equally long. A side of `box` that is 0 sets no limit.
TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 box,
                      const MeasureText& measure);

} // namespace ladle
