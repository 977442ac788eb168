#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ladle::baker {

/// What a sheet says of one sprite. Lengths are canvas pixels.
struct Frame {
    std::string id;
    /// The sheet and line that define it, for messages.
    std::string place;
    double width = 0;
    double height = 0;
    /// Texels to a canvas pixel.
    double scale = 2;
    /// Above 0, the scale of a second sprite, `<id>-small`, for screens that show it small.
    double smallScale = 0;
    /// Left, top, right and bottom borders of a nine-slice sprite.
    std::optional<std::array<double, 4>> slice;

    /// Its element's id in the stacked document, where a shape in `<defs>` may bear `id` too.
    std::string layer() const { return "baked." + id; }
};

/// An SVG file in which each top-level nested `<svg id>` is a sprite.
struct Sheet {
    std::vector<Frame> frames;
    /// The document with no size of its own and every sprite moved to the origin. librsvg makes
    /// each translucent layer as large as the viewport, which can thus be one sprite's frame.
    std::string stackedSvg;
};

/// Throws std::runtime_error, naming the file and the line, at a mistake in the sheet.
Sheet readSheet(const std::filesystem::path& file);

} // namespace ladle::baker
