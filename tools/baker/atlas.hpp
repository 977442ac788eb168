#pragma once

#include "sprite.hpp"

namespace ladle::baker {

/// Packs a group's sprites onto pages `<group>-N.png` and writes their index, `<group>.json`:
///
///     {"pages": ["kit-0.png"],
///      "sprites": {"panel": {"page": 0, "rect": [x, y, w, h], "size": [w, h],
///                            "trim": [x, y, w, h], "slice": [left, top, right, bottom]}}}
///
/// `rect` is in texels of the page. The rest is in canvas pixels: `size` is the frame, `trim` the
/// part of it that was kept, and only a nine-slice sprite has `slice`. The first page also holds
/// `white`, an opaque square with which plain shapes are drawn in the same batch.
///
/// No page holds sprites of two sheets, so a screen loads only the sheets that it draws from.
void writeAtlas(const std::filesystem::path& folder, const std::string& group,
                std::vector<std::vector<Sprite>> sheets);

} // namespace ladle::baker
