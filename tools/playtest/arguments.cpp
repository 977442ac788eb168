/*
 * Turns a command line into words, and words into checked values for the commands. splitWords
 * peels one word at a time off the front of a string_view, and the take functions share that view,
 * so each starts where the last one stopped. The numeric getters of Arguments pass a word through
 * parse, which throws CommandError with the allowed range in its text.
 */
#include "playtest/arguments.hpp"

#include "playtest/driver.hpp"

#include <fmt/core.h>

#include <charconv>
#include <limits>

namespace ladle::playtest {
namespace {

constexpr std::string_view blanks = " \t\r";
constexpr double longestSeconds = 1e10;
constexpr double farthestPixel = 1e6;

char takeLetter(std::string_view& rest) {
    if (rest.empty())
        throw CommandError("the line ends inside a quote or after a backslash");
    const char letter = rest.front();
    rest.remove_prefix(1);
    return letter;
}

std::string takeQuoted(std::string_view& rest, char quote) {
    std::string text;
    for (char letter; (letter = takeLetter(rest)) != quote;) {
        // Between double quotes a backslash escapes only a double quote, a backslash, a dollar
        // sign or a backtick, and stays in the text before anything else. Between single quotes it
        // is an ordinary letter.
        const bool escapes = quote == '"' && letter == '\\' && rest.find_first_of("\"\\$`") == 0;
        text += escapes ? takeLetter(rest) : letter;
    }
    return text;
}

std::string takeWord(std::string_view& rest) {
    std::string word;
    // Quotes may open in the middle of a word: a"b c"d gives the one word ab cd.
    while (!rest.empty() && rest.find_first_of(blanks) != 0) {
        const char letter = takeLetter(rest);
        if (letter == '"' || letter == '\'')
            word += takeQuoted(rest, letter);
        else
            word += letter == '\\' ? takeLetter(rest) : letter;
    }
    return word;
}

template <class Number>
Number parse(const std::string& word, Number low, Number high, std::string_view kind) {
    Number value{};
    const char* end = word.data() + word.size();
    const auto [reached, error] = std::from_chars(word.data(), end, value);
    // The whole word must be used up, so 12x fails. A nan fails too, as it compares false with
    // both limits.
    if (error == std::errc() && reached == end && value >= low && value <= high)
        return value;
    throw CommandError(fmt::format("expected {} from {} to {}, not \"{}\"", kind, low, high, word));
}

} // namespace

std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    for (;;) {
        const std::size_t start = line.find_first_not_of(blanks);
        // A # starts a comment only where a word would begin; a#b is one word.
        if (start == line.npos || line[start] == '#')
            return words;
        line.remove_prefix(start);
        words.push_back(takeWord(line));
    }
}

int Arguments::integer(std::size_t position) const {
    return integer(position, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int Arguments::integer(std::size_t position, int low, int high) const {
    return parse(text(position), low, high, "a whole number");
}

double Arguments::number(std::size_t position, double low, double high) const {
    return parse(text(position), low, high, "a number");
}

double Arguments::seconds(std::size_t position) const {
    return number(position, 0, longestSeconds);
}

Vec2 Arguments::point(std::size_t position) const {
    const auto pixel = [this](std::size_t at) {
        return float(number(at, -farthestPixel, farthestPixel));
    };
    return fromPixel({pixel(position), pixel(position + 1)});
}

} // namespace ladle::playtest
