#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ladle {

/// Stores the local time under `key`, as text.
void saveMoment(std::string_view key);
/// In local milliseconds; nothing when it is missing or unreadable.
[[nodiscard]] std::optional<std::int64_t> savedMoment(std::string_view key);
/// Negative when the clock was set back. A missing or unreadable moment counts as now.
[[nodiscard]] std::int64_t millisecondsSince(std::string_view key);

} // namespace ladle
