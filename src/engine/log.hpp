/*
 * Formats a line from its arguments and passes the finished text to `write`, which applies the
 * level.
 */
#pragma once

#include <fmt/core.h>

#include <string_view>

/// The game's log, on standard error. Players see warnings and errors; `--verbose` adds the rest.
namespace ladle::log {

enum class Level { Debug, Warning, Error };

void setLevel(Level least);
bool isShown(Level level);
void write(Level level, std::string_view line);

template <class... Arguments>
void debug(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    // Tested before formatting, so a hidden debug line costs no string, though the caller still
    // evaluates its arguments.
    if (isShown(Level::Debug))
        write(Level::Debug, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    // Formatted without a test first, unlike debug lines; `write` still drops it if the level is
    // set higher.
    write(Level::Warning, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    write(Level::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

} // namespace ladle::log
