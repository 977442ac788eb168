#pragma once

#include "engine/geometry.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace ladle::playtest {

/// Splits a line as a shell would: at blanks, minding quotes, backslashes and `#` comments.
/// Throws `CommandError` at a quote that is left open.
std::vector<std::string> splitWords(std::string_view line);

/// The words after a command's name, counted from 0. A word that is not what is asked for throws
/// `CommandError`.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    std::size_t size() const { return words_.size(); }
    const std::string& text(std::size_t position) const { return words_.at(position); }
    int integer(std::size_t position) const;
    /// From `low` to `high`, both included.
    int integer(std::size_t position, int low, int high) const;
    double number(std::size_t position, double low, double high) const;
    double seconds(std::size_t position) const;
    /// The canvas point under the window pixel that this word and the next give.
    Vec2 point(std::size_t position) const;

private:
    std::vector<std::string> words_;
};

} // namespace ladle::playtest
