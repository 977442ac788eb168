#pragma once

namespace ladle {

class Assets;

/// Throws `AssetError` at the first file of the build's `manifest.json` that is missing, cut short
/// or not of its kind. Most assets are read only when a screen needs them; this finds a broken
/// installation at the start, and not in the middle of someone's game.
void checkAssets(const Assets& shipped);

} // namespace ladle
