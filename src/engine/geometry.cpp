/*
 * Builds affine maps from position, scale and turn, and carries rectangles and points through
 * them.
 */
#include "engine/geometry.hpp"

#include <numbers>

namespace ladle {

Transform Transform::of(Vec2 position, Vec2 scale, float degrees) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 right{std::cos(radians), std::sin(radians)};
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

// Adds up how far both mapped sides reach along each axis: a 100 by 50 box turned by 90 degrees
// becomes about 50 by 100.
Rect Transform::apply(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.x;
    const Vec2 up = yAxis * rect.size.y;
    return {apply(rect.center),
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Vec2 Transform::unapply(Vec2 point) const {
    const float area = determinant();
    if (area == 0)
        return {};
    // Takes the move off first, then solves for the two axes by Cramer's rule.
    const Vec2 offset = point - origin;
    return {(offset.x * yAxis.y - offset.y * yAxis.x) / area,
            (offset.y * xAxis.x - offset.x * xAxis.y) / area};
}

} // namespace ladle
