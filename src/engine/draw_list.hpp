#pragma once

#include "engine/geometry.hpp"
#include "engine/sdl.hpp"

#include <array>
#include <span>
#include <vector>

namespace ladle {

/// A convex piece of a texture, which can be cut down further.
class Polygon {
public:
    struct Corner {
        Vec2 point;
        /// In shares of the texture's sides, from its top left.
        Vec2 texel;
    };

    /// `area`, showing the part of a texture that starts at `corner` and is `extent` large.
    Polygon(const Rect& area, Vec2 corner, Vec2 extent);
    /// An upright rectangle by its top left and bottom right corners. Neighbours made this way
    /// share their edges exactly, so no seam shows between them.
    Polygon(Corner first, Corner last);

    std::span<Corner> corners() { return {corners_.data(), count_}; }
    std::span<const Corner> corners() const { return {corners_.data(), count_}; }
    bool isEmpty() const { return count_ < 3; }
    Rect bounds() const;

    /// Keeps what lies on that side of a line through `point` which `normal` points to.
    void cut(Vec2 point, Vec2 normal);
    void cut(const Rect& window);

private:
    /// Each cut adds at most one corner: two for a radial fill and four for a clip.
    std::array<Corner, 12> corners_;
    std::size_t count_ = 4;
};

/// Gathers one frame's polygons into few draw calls. A polygon joins the earliest batch of its
/// texture that it can reach without passing under something that it overlaps, so the picture is
/// that of drawing in order.
class DrawList {
public:
    /// `polygon` is in the window's pixels.
    void add(SDL_Texture* texture, const Polygon& polygon, Color tint);
    /// Draws and forgets everything, and returns the number of draw calls.
    int flush(SDL_Renderer& renderer);
    void clear();

private:
    struct Batch {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<Rect> covered;
    };

    Batch& batchFor(SDL_Texture* texture, const Rect& bounds);

    /// Those from `used_` on are empty, and kept for their memory.
    std::vector<Batch> batches_;
    std::size_t used_ = 0;
};

} // namespace ladle
