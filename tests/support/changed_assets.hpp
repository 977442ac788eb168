#pragma once

#include "playtest/temporary_folder.hpp"

#include <nlohmann/json_fwd.hpp>

namespace ladle {

/// Fills an empty folder with the shipped assets, `changes` laid over their settings, and gives its
/// path.
std::filesystem::path assetsWithSettings(const TemporaryFolder& folder,
                                         const nlohmann::json& changes);

} // namespace ladle
