#pragma once

#include <string_view>

namespace ladle::GameConstants {

/// The caption that every step of the lessons shows.
inline constexpr std::string_view tapHere = "Tap Here";

} // namespace ladle::GameConstants
