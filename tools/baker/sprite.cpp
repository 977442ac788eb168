/*
 * Draws the sprites of one SVG sheet into bitmaps with librsvg and cairo. A sheet is read once and
 * parsed once, then each frame is rendered by its layer id, converted from cairo's premultiplied
 * pixels, and trimmed to what is visible. A frame with a small scale goes through the same path a
 * second time. The first sprite that cannot be baked ends the whole sheet with an exception that
 * carries its place.
 */
#include "sprite.hpp"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace ladle::baker {
namespace {

// The margin lies on both sides of a sprite, so the limit is 2048 - 2 * 4 = 2040 texels.
constexpr int maxSpriteSide = maxPageSide - 2 * spriteMargin;

[[noreturn]] void refuse(const Frame& frame, std::string_view why) {
    throw std::runtime_error(fmt::format("{}: \"{}\" {}", frame.place, frame.id, why));
}

// Cairo stores colours already multiplied by alpha, and this divides them out again. The channels
// are taken by shifts from the whole 32-bit value, so the byte order of the machine does not
// matter.
Texel straightened(std::uint32_t premultipliedArgb) {
    const std::uint32_t alpha = premultipliedArgb >> 24;
    // Leaving here also keeps the division below from dividing by zero.
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        const std::uint32_t value = premultipliedArgb >> shift & 0xff;
        // Adding half of alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128. The cap keeps a channel larger than its alpha from wrapping round in the cast
        // to 8 bits.
        return static_cast<std::uint8_t>(std::min(255u, (value * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Bitmap toBitmap(cairo_surface_t* surface) {
    // Cairo requires a flush before its pixels are read directly, since drawing may still be
    // pending.
    cairo_surface_flush(surface);
    Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* row = cairo_image_surface_get_data(surface);
    // The stride is in bytes and may exceed width * 4, so rows are stepped as bytes and cast to
    // pixels only within a row.
    for (int y = 0; y < bitmap.height(); ++y, row += cairo_image_surface_get_stride(surface))
        for (int x = 0; x < bitmap.width(); ++x)
            bitmap.at(x, y) = straightened(reinterpret_cast<const std::uint32_t*>(row)[x]);
    return bitmap;
}

Bitmap render(RsvgHandle* document, const Frame& frame) {
    // Rounding up keeps a partly covered last column or row: 10.3 canvas pixels at scale 2 are
    // 20.6, thus 21 texels.
    const double width = std::ceil(frame.width * frame.scale);
    const double height = std::ceil(frame.height * frame.scale);
    // Checked before the surface is allocated, so an oversized frame is reported with its
    // measures.
    if (std::max(width, height) > maxSpriteSide) {
        refuse(frame,
               fmt::format("bakes to {}x{}, over {} a side: split it or lower its data-scale",
                           width, height, maxSpriteSide));
    }
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                   cairo_destroy);
    // The viewport below stays in canvas pixels, and this scale alone turns them into texels.
    // Applying the scale to the viewport as well would enlarge the sprite twice.
    cairo_scale(cairo.get(), frame.scale, frame.scale);
    const RsvgRectangle viewport{0, 0, frame.width, frame.height};
    g_autoptr(GError) error = nullptr;
    if (!rsvg_handle_render_layer(document, cairo.get(), ("#" + frame.layer()).c_str(), &viewport,
                                  &error))
        refuse(frame, fmt::format("cannot be drawn: {}", error->message));
    return toBitmap(surface.get());
}

Sprite drawSprite(RsvgHandle* document, const Frame& frame) {
    const Bitmap drawn = render(document, frame);
    const Area visible = drawn.visibleArea();
    if (visible.width == 0)
        refuse(frame, "is empty: nothing is drawn inside its frame");
    // The borders of a nine-slice are measured from the edges of its frame, so trimming would
    // shift them. Such a sprite keeps its transparent rim, but an empty one is still refused
    // above.
    const Area kept = frame.slice ? drawn.whole() : visible;
    Sprite sprite{frame, kept, drawn.cropped(kept)};
    sprite.picture.bleed(spriteMargin);
    return sprite;
}

// Takes the frame by value, as it changes the scale. The copy is drawn afresh at that scale, with
// its own size check and trim, not shrunk from the large picture.
Sprite drawSmallCopy(RsvgHandle* document, Frame frame) {
    frame.scale = frame.smallScale;
    Sprite copy = drawSprite(document, frame);
    // Renamed only after drawing, because the id also names the layer: `cup` is found as
    // `baked.cup`, while `baked.cup-small` is not a layer that this frame defines.
    copy.frame.id += "-small";
    return copy;
}

} // namespace

DrawnSheet drawSprites(const std::filesystem::path& sheetFile) {
    const Sheet sheet = readSheet(sheetFile);
    g_autoptr(GError) error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(sheet.stackedSvg.data());
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(bytes, sheet.stackedSvg.size(), &error), g_object_unref);
    if (!document)
        throw std::runtime_error(sheetFile.string() + ": " + error->message);

    DrawnSheet drawn;
    // Sprites follow the order of the frames. Small copies exist just for frames that ask for one,
    // so an index into one list does not fit the other.
    for (const Frame& frame : sheet.frames) {
        drawn.sprites.push_back(drawSprite(document.get(), frame));
        if (frame.smallScale > 0)
            drawn.smallCopies.push_back(drawSmallCopy(document.get(), frame));
    }
    return drawn;
}

} // namespace ladle::baker
