#pragma once

#include "bitmap.hpp"
#include "sheet.hpp"

namespace ladle::baker {

/// The longest side of an atlas page, which every graphics card takes.
constexpr int maxPageSide = 2048;
/// Texels around each sprite on a page, so that filtering never reaches its neighbours.
constexpr int spriteMargin = 4;

/// A frame, drawn and trimmed.
struct Sprite {
    Frame frame;
    /// The texels of the whole frame that `picture` holds.
    Area kept;
    Bitmap picture;
};

struct DrawnSheet {
    std::vector<Sprite> sprites;
    std::vector<Sprite> smallCopies;
};

/// Draws every sprite of a sheet. Throws std::runtime_error at one that is empty or too large.
DrawnSheet drawSprites(const std::filesystem::path& sheetFile);

} // namespace ladle::baker
