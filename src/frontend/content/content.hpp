#pragma once

#include "engine/download.hpp"

#include <string>
#include <string_view>

/// What the content loader, `DLCButton` and `DLCScreen` share.
namespace ladle {

/// An address on this machine's disk is connected whatever the network reports.
[[nodiscard]] bool isConnected(std::string_view address);

/// With the time that a large file may take on a slow line.
[[nodiscard]] Download::Request bundleRequest(std::string address);

/// Puts a finished download into the content folder, or logs why it cannot.
bool saveDownloaded(const Download& download, std::string_view fileName);

/// Loads, at the end of this step, the scene that a loaded bundle describes in
/// `scenes/<sceneName>.json`:
///
///     {"scene": "GamePlay 2", "level": 121}
///
/// That is one of the game's own scenes, built over the bundle's files; the kitchen plays the first
/// sub-level of "level". A missing or wrong description logs an error and loads nothing.
void loadBundleScene(std::string_view sceneName);

} // namespace ladle
