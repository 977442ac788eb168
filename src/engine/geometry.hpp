#pragma once

#include <cmath>
#include <cstdint>

namespace ladle {

/// A point, offset or size in canvas pixels. The origin is the canvas's centre and y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    float length() const { return std::hypot(x, y); }
};

constexpr Vec2 canvasSize{1280, 720};

/// The same factor on both axes.
constexpr Vec2 uniform(float factor) {
    return {factor, factor};
}

/// The canvas point under a pixel of a 1280x720 screen, counted from its top left corner.
constexpr Vec2 fromPixel(Vec2 pixel) {
    return {pixel.x - canvasSize.x / 2, canvasSize.y / 2 - pixel.y};
}

constexpr Vec2 toPixel(Vec2 point) {
    return {point.x + canvasSize.x / 2, canvasSize.y / 2 - point.y};
}

/// An upright rectangle.
struct Rect {
    Vec2 center;
    Vec2 size;

    static constexpr Rect between(Vec2 low, Vec2 high) { return {(low + high) / 2, high - low}; }
    constexpr Vec2 low() const { return center - size / 2; }
    constexpr Vec2 high() const { return center + size / 2; }
    constexpr bool contains(Vec2 point) const {
        return point.x >= low().x && point.x < high().x && point.y >= low().y && point.y < high().y;
    }
    constexpr bool overlaps(const Rect& other) const {
        return low().x < other.high().x && other.low().x < high().x && low().y < other.high().y &&
               other.low().y < high().y;
    }
};

/// An affine map from a node's own space to an outer one.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns by `degrees` counter-clockwise, then moves.
    static Transform of(Vec2 position, Vec2 scale, float degrees);

    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 apply(Vec2 point) const { return origin + direction(point); }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// The point that maps to `point`; the origin when the map is scaled to nothing.
    Vec2 unapply(Vec2 point) const;
    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.direction(inner.xAxis), outer.direction(inner.yAxis),
                outer.apply(inner.origin)};
    }
};

/// Channels from 0 to 1, with straight alpha. The default is opaque white: no tint.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
        const auto channel = [hex](int shift) { return float((hex >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend constexpr bool operator==(Color, Color) = default;
};

} // namespace ladle
