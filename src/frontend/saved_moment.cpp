/*
 * Keeps moments in the store as decimal text and measures the time since then. Reading is strict:
 * text that is empty, negative, too large or followed by other characters gives no moment, and the
 * span is then zero.
 */
#include "frontend/saved_moment.hpp"

#include "engine/clock.hpp"
#include "engine/store.hpp"

#include <charconv>

namespace ladle {

void saveMoment(std::string_view key) {
    store().setString(key, std::to_string(wallClock().localMilliseconds()));
}

std::optional<std::int64_t> savedMoment(std::string_view key) {
    const std::string text = store().getString(key);
    const char* end = text.data() + text.size();
    std::int64_t moment = 0;
    const auto [rest, error] = std::from_chars(text.data(), end, moment);
    if (error != std::errc{} || rest != end || moment < 0)
        return std::nullopt;
    return moment;
}

std::int64_t millisecondsSince(std::string_view key) {
    const auto moment = savedMoment(key);
    return moment ? wallClock().localMilliseconds() - *moment : 0;
}

} // namespace ladle
