/*
 * Clips convex pieces of textures and gathers them into batches, with one SDL call to a batch. A
 * polygon starts as a rectangle and is cut by one line at a time, its texture coordinates carried
 * along. The draw list then picks a batch by texture and overlap, splits the polygon into
 * triangles there, and draws the batches in the order they were opened. Batches keep their memory
 * between frames; `used_` tells how many are filled.
 */
#include "engine/draw_list.hpp"

#include <algorithm>
#include <utility>

namespace ladle {

Polygon::Polygon(const Rect& area, Vec2 corner, Vec2 extent)
    : Polygon({{area.low().x, area.high().y}, corner},
              {{area.high().x, area.low().y}, corner + extent}) {}

Polygon::Polygon(Corner first, Corner last)
    : corners_{{first,
                {{last.point.x, first.point.y}, {last.texel.x, first.texel.y}},
                last,
                {{first.point.x, last.point.y}, {first.texel.x, last.texel.y}}}} {}

Rect Polygon::bounds() const {
    Vec2 low = corners_[0].point, high = low;
    for (const auto& [point, texel] : corners()) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return Rect::between(low, high);
}

// Walks the edges, keeps corners at height 0 or above and adds one where an edge changes side.
// `normal` need not be of unit length, since only signs and ratios of heights count.
void Polygon::cut(Vec2 point, Vec2 normal) {
    const auto height = [&](const Corner& corner) {
        return (corner.point.x - point.x) * normal.x + (corner.point.y - point.y) * normal.y;
    };
    const Polygon whole = *this;
    count_ = 0;
    // One edge can add two corners, so the loop goes on only while both would fit.
    for (std::size_t i = 0; i < whole.count_ && count_ + 2 <= corners_.size(); ++i) {
        const Corner &from = whole.corners_[i], &to = whole.corners_[(i + 1) % whole.count_];
        const float start = height(from), end = height(to);
        if (start >= 0)
            corners_[count_++] = from;
        if (start * end < 0) {
            // Heights of 3 and -1 give a share of 3 / 4: the new corner lies three quarters along
            // the edge, in texel as in point.
            const float share = start / (start - end);
            corners_[count_++] = {from.point + (to.point - from.point) * share,
                                  from.texel + (to.texel - from.texel) * share};
        }
    }
}

void Polygon::cut(const Rect& window) {
    const Rect own = bounds();
    if (window.contains(own.low()) && window.contains(own.high()))
        return;
    cut(window.low(), {1, 0});
    cut(window.low(), {0, 1});
    cut(window.high(), {-1, 0});
    cut(window.high(), {0, -1});
}

void DrawList::add(SDL_Texture* texture, const Polygon& polygon, Color tint) {
    const Rect bounds = polygon.bounds();
    Batch& batch = batchFor(texture, bounds);
    batch.covered.push_back(bounds);
    const int first = static_cast<int>(batch.vertices.size());
    const SDL_Color color = sdl::toBytes(tint);
    for (const auto& [point, texel] : polygon.corners())
        batch.vertices.push_back({{point.x, point.y}, color, {texel.x, texel.y}});
    // A fan from the first corner, which relies on the polygon being convex: with `first` at 4, a
    // rectangle gives 4, 5, 6 and 4, 6, 7.
    for (int last = first + 2; last < std::ssize(batch.vertices); ++last)
        batch.indices.insert(batch.indices.end(), {first, last - 1, last});
}

int DrawList::flush(SDL_Renderer& renderer) {
    for (const Batch& batch : std::span(batches_).first(used_))
        SDL_RenderGeometry(&renderer, batch.texture, batch.vertices.data(),
                           static_cast<int>(batch.vertices.size()), batch.indices.data(),
                           static_cast<int>(batch.indices.size()));
    const int drawCalls = static_cast<int>(used_);
    clear();
    return drawCalls;
}

void DrawList::clear() {
    for (Batch& batch : std::span(batches_).first(std::exchange(used_, 0))) {
        batch.vertices.clear();
        batch.indices.clear();
        batch.covered.clear();
    }
}

// Walks back from the newest batch to the first that holds an overlapping piece. Texture is
// compared before overlap, so a piece may join the very batch that stops the walk, where it is
// drawn after what is already there. Boxes may overlap where polygons don't, which can cost an
// extra batch but keeps the order right.
DrawList::Batch& DrawList::batchFor(SDL_Texture* texture, const Rect& bounds) {
    Batch* earliest = nullptr;
    for (std::size_t i = used_; i-- > 0;) {
        Batch& batch = batches_[i];
        if (batch.texture == texture)
            earliest = &batch;
        // The newest pieces are the likeliest neighbours.
        if (std::any_of(batch.covered.rbegin(), batch.covered.rend(),
                        [&](const Rect& other) { return other.overlaps(bounds); }))
            break;
    }
    if (earliest)
        return *earliest;
    if (used_ == batches_.size())
        batches_.emplace_back();
    batches_[used_].texture = texture;
    return batches_[used_++];
}

} // namespace ladle
