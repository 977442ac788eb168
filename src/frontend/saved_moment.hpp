#pragma once

#include <cstdint>
#include <string_view>

namespace ladle {

/// Stores the local time under `key`, as text.
void saveMoment(std::string_view key);
/// Negative when the clock was set back. A missing or unreadable moment counts as now.
[[nodiscard]] std::int64_t millisecondsSince(std::string_view key);

} // namespace ladle
