#pragma once

#include <filesystem>

namespace ladle {

/// `assets` beside the running program or, once installed, `../share/ladle-lane`.
std::filesystem::path shippedAssetsFolder();

/// `ladle-lane` in the user's XDG data folder. Throws `std::runtime_error` when there is no home.
std::filesystem::path userDataFolder();

} // namespace ladle
