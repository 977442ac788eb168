#pragma once

#include "engine/component.hpp"
#include "engine/geometry.hpp"
#include "engine/sprite.hpp"

#include <string>

namespace ladle {

class Image;
class Label;
class Shade;

/// What a graphic draws through. The renderer has already applied the node's transform, opacity
/// and clip.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void drawImage(const Image& image) = 0;
    virtual void drawLabel(const Label& label) = 0;
    virtual void drawShade(const Shade& shade) = 0;
    /// A sprite at its native size, placed within the node's own space.
    virtual void drawSprite(Sprite picture, const Transform& place, Color tint) = 0;
};

/// The visible part of a node; a node has at most one. It is drawn beneath the node's children.
class Graphic : public Component {
public:
    Color color;
    /// False leaves it undrawn and unhit, while the node and its children go on.
    bool visible = true;

    virtual void draw(Painter& painter) const = 0;
    /// What it covers, in the node's own space.
    virtual Rect bounds() const;
    /// Whether a point inside the bounds counts as a hit.
    virtual bool isSolidAt(Vec2 /*point*/) const { return true; }
};

/// A sprite stretched over the node's `size`; a nine-slice sprite keeps its edges.
class Image : public Graphic {
public:
    enum class Fill : std::uint8_t {
        FromLeft,
        FromBottom,
        /// Clockwise from twelve o'clock.
        Radial,
    };

    /// Gives the node the sprite's native size, unless it has a size already.
    explicit Image(Sprite picture = nullptr) : sprite(picture) {}
    explicit Image(std::string_view name) : Image(ladle::sprite(name)) {}

    /// Null draws nothing. Assigning it keeps the node's size.
    Sprite sprite;
    Fill fill = Fill::FromLeft;
    /// How much of the picture is drawn, from 0 to 1.
    float fillAmount = 1;
    /// Above 0, taps on pixels with less alpha pass through.
    float alphaThreshold = 0;

    /// Shows `picture` at its native size.
    void show(Sprite picture);
    void setNativeSize();

    void draw(Painter& painter) const override { painter.drawImage(*this); }
    Rect bounds() const override;
    bool isSolidAt(Vec2 point) const override;

protected:
    void onAttach() override;
};

/// A rectangle of plain `color` over the node's `size`.
class Shade : public Graphic {
public:
    explicit Shade(Color tint) { color = tint; }
    void draw(Painter& painter) const override { painter.drawShade(*this); }
};

struct TextStyle {
    enum class Align : std::uint8_t { Left, Center, Right };

    /// The font's size in canvas pixels.
    float size = 28;
    Align align = Align::Center;
    /// In canvas pixels; 0 is none.
    float outline = 0;
    Color outlineColor = Color::rgb(0x4a2a1b);
    /// Breaks lines at the node's width. A "\n" always breaks.
    bool wraps = true;
    /// Shrinks the text until it fits the node's box.
    bool bestFit = true;
    /// Above 0, bends the line clockwise about a centre this far below the node.
    float curveRadius = 0;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// UTF-8 text in the node's box, centred vertically. A box of no size neither wraps nor shrinks.
/// The text is only laid out when it is drawn.
class Label : public Graphic {
public:
    explicit Label(std::string_view words = {}, TextStyle look = {}) : text(words), style(look) {}

    std::string text;
    TextStyle style;

    void draw(Painter& painter) const override { painter.drawLabel(*this); }
};

} // namespace ladle
