/*
 * Does the texel work for the baker on a row-by-row array: finding and cutting out the visible
 * part, spreading colour into transparent edges, pasting with a margin and saving as PNG.
 */
#include "bitmap.hpp"

#include <png.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace ladle::baker {

Bitmap::Bitmap(int width, int height, Texel fill)
    : width_(width), height_(height), texels_(static_cast<size_t>(width) * height, fill) {}

Area Bitmap::visibleArea() const {
    // The bounds start inside out, so the first visible texel sets them all, and a right edge
    // still at -1 means that there was none. Columns 2 to 4 give a width of 4 - 2 + 1 = 3.
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? Area{} : Area{left, top, right - left + 1, bottom - top + 1};
}

Bitmap Bitmap::cropped(Area area) const {
    Bitmap result(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(&at(area.x, area.y + y), area.width, &result.at(0, y));
    return result;
}

// Works outwards in rings, diagonals included: with a reach of 2, a lone visible texel colours the
// 5 by 5 square around it.
void Bitmap::bleed(int reach) {
    std::vector<std::uint8_t> coloured(texels_.size());
    std::vector<int> front;
    for (int i = 0; i < std::ssize(texels_); ++i) {
        coloured[i] = texels_[i].a > 0;
        if (coloured[i])
            front.push_back(i);
    }
    const auto spread = [&](int from, int to) {
        if (std::exchange(coloured[to], true))
            return;
        // Alpha stays 0, so the picture looks the same as before.
        texels_[to] = {texels_[from].r, texels_[from].g, texels_[from].b, 0};
        front.push_back(to);
    };
    for (int pass = 0; pass < reach; ++pass) {
        // Takes the ring out and leaves `front` empty, so spread can collect the next ring while
        // this one is walked.
        for (const int i : std::exchange(front, {})) {
            const int x = i % width_, y = i / width_;
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height_ - 1); ++ny)
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width_ - 1); ++nx)
                    spread(i, ny * width_ + nx);
        }
    }
}

// Clamping repeats the nearest edge texel in the margin. The source must have at least one texel,
// and the target room for the margin on all sides.
void Bitmap::paste(const Bitmap& source, int left, int top, int margin) {
    for (int y = -margin; y < source.height_ + margin; ++y) {
        const int row = std::clamp(y, 0, source.height_ - 1);
        for (int x = -margin; x < source.width_ + margin; ++x)
            at(left + x, top + y) = source.at(std::clamp(x, 0, source.width_ - 1), row);
    }
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width_;
    image.height = height_;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // A row stride of 0 means that the rows follow each other without gaps.
    if (!png_image_write_to_file(&image, file.c_str(), 0, texels_.data(), 0, nullptr))
        throw std::runtime_error(file.string() + ": " + image.message);
}

} // namespace ladle::baker
