/*
 * Sizes images to their sprites and answers which part of a node they cover and where a tap hits
 * them.
 */
#include "engine/graphic.hpp"

#include "engine/node.hpp"

namespace ladle {

namespace {

/// How far the node's box stretches its sprite.
Vec2 stretchOf(const Image& image) {
    // Needs a sprite; both callers rule out null first.
    return {image.node().size.x / image.sprite->size.x, image.node().size.y / image.sprite->size.y};
}

} // namespace

Rect Graphic::bounds() const {
    return {{}, node().size};
}

void Image::onAttach() {
    if (node().size == Vec2{})
        setNativeSize();
}

void Image::show(Sprite picture) {
    sprite = picture;
    setNativeSize();
}

void Image::setNativeSize() {
    if (sprite)
        node().size = sprite->size;
}

Rect Image::bounds() const {
    // A nine-slice sprite counts as filling the whole box, others only their trimmed part.
    if (!sprite || sprite->slice)
        return Graphic::bounds();
    const Vec2 stretch = stretchOf(*this);
    return {sprite->trimmed.center * stretch, sprite->trimmed.size * stretch};
}

bool Image::isSolidAt(Vec2 point) const {
    if (alphaThreshold <= 0 || !sprite || node().size.x == 0 || node().size.y == 0)
        return true;
    // Undoes the stretch: with a sprite 100 wide on a node 200 wide, a tap at x = 50 reads the
    // sprite at 25.
    const Vec2 stretch = stretchOf(*this);
    return atlases().alphaAt(sprite, {point.x / stretch.x, point.y / stretch.y}) >= alphaThreshold;
}

} // namespace ladle
