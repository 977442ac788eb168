#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ladle::baker {

/// A colour with straight (not premultiplied) alpha, laid out as a PNG stores it.
struct Texel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// A rectangle of texels, from the top left.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A picture in memory, transparent at first.
class Bitmap {
public:
    Bitmap(int width, int height, Texel fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    Area whole() const { return {0, 0, width_, height_}; }
    Texel& at(int x, int y) { return texels_[y * width_ + x]; }
    const Texel& at(int x, int y) const { return texels_[y * width_ + x]; }

    /// The smallest area that holds every visible texel; of no width when there is none.
    Area visibleArea() const;
    Bitmap cropped(Area area) const;
    /// Gives transparent texels within `reach` of a visible one its colour, so that filtering
    /// blends no black into an edge.
    void bleed(int reach);
    /// Copies `source` to (left, top) and repeats its outermost texels `margin` times around it.
    void paste(const Bitmap& source, int left, int top, int margin);
    void savePng(const std::filesystem::path& file) const;

private:
    int width_;
    int height_;
    std::vector<Texel> texels_;
};

} // namespace ladle::baker
