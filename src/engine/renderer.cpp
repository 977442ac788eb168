/*
 * Turns the tree of nodes into a list of textured polygons and flushes it to SDL once a frame.
 * `visit` walks the tree from parent to child, handing down transform, clip and opacity, and
 * stores them in `context_` just before a graphic draws itself. The graphic calls back into one of
 * the draw methods, which find a patch of a texture and build polygons in the node's own space.
 * These all end in `emit`, which reads `context_` to move, clip and fade them. The draw methods
 * are therefore only valid during a walk.
 */
#include "engine/renderer.hpp"

#include "engine/stage.hpp"

#include <algorithm>
#include <numbers>
#include <utility>

namespace ladle {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr Transform pressedDip{{0.95f, 0}, {0, 0.92f}, {0, -2}};
/// A curved label is bent in strips of about this many canvas pixels.
constexpr float curveStripWidth = 4;

Rect intersection(const Rect& a, const Rect& b) {
    const Vec2 low{std::max(a.low().x, b.low().x), std::max(a.low().y, b.low().y)};
    const Vec2 high{std::min(a.high().x, b.high().x), std::min(a.high().y, b.high().y)};
    // Rectangles that do not meet give one of size zero, not of negative size.
    return Rect::between(low, {std::max(low.x, high.x), std::max(low.y, high.y)});
}

/// How large something comes out in the direction in which it is shrunk most.
float leastScale(const Transform& transform, Vec2 stretch = {1, 1}) {
    return std::min((transform.xAxis * stretch.x).length(), (transform.yAxis * stretch.y).length());
}

/// Where the three parts of a nine-slice sprite begin and end along one side.
std::array<float, 4> stops(float start, float length, float before, float after) {
    // A side from 0 of length 100 with edges of 10 and 20 gives 0, 10, 80 and 100.
    return {start, start + before, start + length - after, start + length};
}

/// The part of `whole` that a linear fill has reached, but no less than `least`.
Rect filledPart(Rect whole, const Image& image, Vec2 least) {
    Vec2 size = whole.size;
    if (image.fill == Image::Fill::FromLeft)
        size.x = std::max(least.x, size.x * std::min(image.fillAmount, 1.f));
    else if (image.fill == Image::Fill::FromBottom)
        size.y = std::max(least.y, size.y * std::min(image.fillAmount, 1.f));
    // The low corner stays put, so the centre moves: a width of 100 around 0, filled to a quarter,
    // runs from -50 to -25 and is centred on -37.5.
    return {whole.low() + size / 2, size};
}

} // namespace

Viewport::Viewport(Vec2 windowSize) {
    const float fit = std::min(windowSize.x / canvasSize.x, windowSize.y / canvasSize.y);
    // The canvas has its origin in the middle and y pointing up, while window pixels count
    // downwards, hence the negative y axis.
    transform = {{fit, 0}, {0, -fit}, windowSize / 2};
}

Renderer::Renderer(SDL_Renderer& target, const Assets& assets)
    : target_(target), pages_(target, assets), labels_(target, assets) {}

int Renderer::draw(const Stage& stage) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(&target_, &width, &height);
    const Viewport viewport({static_cast<float>(width), static_cast<float>(height)});
    windowScale_ = viewport.scale();
    const Context canvas{viewport.transform, viewport.transform.apply(Rect{{}, canvasSize})};

    // Only a walk of the stage tells which pages may go before the new ones take their room.
    pages_.beginFrame();
    // This walk also asks for the patches it needs. If a page then had to be loaded, the list was
    // made without it and is built again.
    visit(stage.root(), canvas);
    if (updatePages(stage)) {
        list_.clear();
        visit(stage.root(), canvas);
    }
    SDL_SetRenderDrawColor(&target_, 0, 0, 0, 255);
    SDL_RenderClear(&target_);
    SDL_SetRenderDrawBlendMode(&target_, SDL_BLENDMODE_BLEND);
    const int drawCalls = list_.flush(target_);
    labels_.trim();
    return drawCalls;
}

bool Renderer::updatePages(const Stage& stage) {
    if (!stage.isLoading())
        for (const AtlasPage* page : stage.heldArt())
            pages_.ask(*page);
    if (std::exchange(sceneNumber_, stage.sceneNumber()) != sceneNumber_)
        pages_.freeUnused();
    return pages_.loadMissing();
}

// `context` is a copy, so what a node changes reaches its subtree but not its siblings. A node
// that is inactive, fully transparent or scaled to zero ends the walk for everything below it,
// while a hidden graphic leaves the children to be drawn.
void Renderer::visit(const Node& node, Context context) {
    context.opacity *= node.opacity;
    if (!node.isActive() || context.opacity <= 0 || node.scale.x == 0 || node.scale.y == 0)
        return;
    context.transform = context.transform * node.localTransform();
    if (node.isPressed())
        context.transform = context.transform * pressedDip;
    if (const Graphic* graphic = node.graphic();
        graphic && graphic->visible && graphic->color.a > 0) {
        context_ = context;
        graphic->draw(*this);
    }
    // Narrowed only after the node's own graphic is drawn, so the clip applies to the children
    // alone.
    if (node.clipsChildren)
        context.clip = intersection(context.clip, context.transform.apply(Rect{{}, node.size}));
    for (const Node* child : node.children())
        visit(*child, context);
}

void Renderer::drawImage(const Image& image) {
    if (!image.sprite || image.fillAmount <= 0)
        return;
    const SpriteInfo& info = *image.sprite;
    const Vec2 size = image.node().size;
    // The sprite's trimmed area is given in its original size, so it is stretched to the node's: a
    // 100 wide sprite on a 200 wide node doubles x.
    const Vec2 stretch{size.x / info.size.x, size.y / info.size.y};
    const Rect area{info.trimmed.center * stretch, info.trimmed.size * stretch};
    if (!isInView(area))
        return;
    const Patch patch = pages_.patchOf(info, leastScale(context_.transform, stretch));
    if (info.slice)
        drawSliced(image, patch);
    else
        emitFilled(image, patch.texture, {area, patch.corner, patch.extent}, area);
}

void Renderer::drawSliced(const Image& image, const Patch& patch) {
    const auto [left, top, right, bottom] = *image.sprite->slice;
    // `least` lies midway between the two edges together and the full sprite. With edges of 20 and
    // 20 on a 100 wide sprite it is 70, which leaves the middle 30 of its 60. A node 35 wide then
    // gets a fit of 0.5, with edges of 10 each and 15 between them.
    const Rect whole{{}, image.node().size};
    // Squeezed to less than half, the middle would blur. Then the edges shrink too, all alike.
    const Vec2 least = (Vec2{left + right, top + bottom} + image.sprite->size) / 2;
    const float fit = std::min({1.f, whole.size.x / least.x, whole.size.y / least.y});
    // A bar keeps its rounded end while it fills.
    const Rect box = filledPart(whole, image, least * fit);
    const auto xs = stops(box.low().x, box.size.x, left * fit, right * fit);
    // Rows are measured downwards from the top, to match the texture's rows, and `knot` turns the
    // sign back.
    const auto ys = stops(-box.high().y, box.size.y, top * fit, bottom * fit);
    const Vec2 texel{patch.extent.x / image.sprite->size.x, patch.extent.y / image.sprite->size.y};
    const auto us = stops(patch.corner.x, patch.extent.x, left * texel.x, right * texel.x);
    const auto vs = stops(patch.corner.y, patch.extent.y, top * texel.y, bottom * texel.y);
    const auto knot = [&](std::size_t column, std::size_t row) {
        return Polygon::Corner{{xs[column], -ys[row]}, {us[column], vs[row]}};
    };
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            emitFilled(image, patch.texture, {knot(column, row), knot(column + 1, row + 1)}, whole);
}

void Renderer::emitFilled(const Image& image, SDL_Texture* texture, Polygon polygon,
                          const Rect& whole) {
    // `cut` keeps the side that its second argument points to. A radial fill runs clockwise from
    // the top: at 0.25 the right half is cut with the direction (0, 1), which leaves its upper
    // quarter. At 0.75 the right half is emitted whole, and the left half is cut with (0, -1),
    // which leaves its lower part.
    const float amount = image.fillAmount;
    if (amount < 1 && image.fill == Image::Fill::Radial) {
        // Only up to half a turn is a wedge convex, so each half is cut by itself.
        if (amount > 0.5f) {
            Polygon rightHalf = polygon;
            rightHalf.cut({}, {1, 0});
            emit(texture, rightHalf, image.color);
        }
        polygon.cut({}, {amount > 0.5f ? -1.f : 1.f, 0});
        polygon.cut({}, {-std::cos(2 * pi * amount), std::sin(2 * pi * amount)});
    } else if (amount < 1) {
        // The line is taken from `whole` and not from the polygon, so all nine parts of a sliced
        // image end at the same place. It also trims a bar that `filledPart` kept at its least
        // size.
        polygon.cut(whole.low() + whole.size * amount,
                    image.fill == Image::Fill::FromLeft ? Vec2{-1, 0} : Vec2{0, -1});
    }
    emit(texture, polygon, image.color);
}

void Renderer::drawShade(const Shade& shade) {
    // The shade counts as covering the canvas when less than half a pixel is left bare each way.
    // It must be upright, because the box around a turned shade can cover the canvas while its
    // corners do not. Only what was drawn earlier is dropped; later nodes still go on top.
    const Rect covered = intersection(context_.transform.apply(shade.bounds()), context_.clip);
    const Vec2 bare = canvasSize * windowScale_ - covered.size;
    const bool isUpright = context_.transform.xAxis.y == 0;
    // What a loading screen or an ad hides is not drawn, and its art may make room.
    if (isUpright && std::max(bare.x, bare.y) < 0.5f && shade.color.a * context_.opacity >= 1) {
        list_.clear();
        pages_.beginFrame();
    }
    emit(nullptr, {shade.bounds(), {}, {}}, shade.color);
}

void Renderer::drawSprite(Sprite picture, const Transform& place, Color tint) {
    const Patch patch = pages_.patchOf(*picture, leastScale(context_.transform * place));
    Polygon polygon(picture->trimmed, patch.corner, patch.extent);
    for (Polygon::Corner& corner : polygon.corners())
        corner.point = place.apply(corner.point);
    emit(patch.texture, polygon, tint);
}

void Renderer::drawLabel(const Label& label) {
    if (label.text.empty() || label.style.size <= 0)
        return;
    const Vec2 box = label.node().size;
    // Only a straight label fitted to a real box can be skipped before it is printed, as other
    // text may reach beyond the box. The test allows half a font size more on each side.
    const bool staysInBox =
        label.style.bestFit && label.style.curveRadius <= 0 && box.x * box.y > 0;
    if (staysInBox && !isInView({{}, box + uniform(label.style.size)}))
        return;
    const LabelCache::Entry print = labels_.entryOf(label, textDensity());
    const Color tint = Color{}.withAlpha(label.color.a);
    if (label.style.curveRadius > 0)
        drawCurved(print, label.style.curveRadius, tint);
    else
        emit(print.patch.texture, {print.area, print.patch.corner, print.patch.extent}, tint);
}

void Renderer::drawCurved(const LabelCache::Entry& print, float radius, Color tint) {
    const Polygon straight(print.area, print.patch.corner, print.patch.extent);
    for (float x = print.area.low().x; x < print.area.high().x; x += curveStripWidth) {
        Polygon strip = straight;
        strip.cut({x, 0}, {1, 0});
        strip.cut({x + curveStripWidth, 0}, {-1, 0});
        for (auto& [point, texel] : strip.corners()) {
            // The distance along the straight line becomes a distance along the arc. With a radius
            // of 200, the point (100, 0) has an angle of 0.5 and lands near (95.9, -24.5), so the
            // text sinks towards both ends while its middle stays put.
            const float angle = point.x / radius;
            point = Vec2{std::sin(angle), std::cos(angle)} * (radius + point.y) - Vec2{0, radius};
        }
        emit(print.patch.texture, strip, tint);
    }
}

void Renderer::emit(SDL_Texture* texture, Polygon polygon, Color tint) {
    // Moved before it is cut, because the clip is in window pixels.
    for (Polygon::Corner& corner : polygon.corners())
        corner.point = context_.transform.apply(corner.point);
    polygon.cut(context_.clip);
    if (!polygon.isEmpty())
        list_.add(texture, polygon, tint.withAlpha(tint.a * context_.opacity));
}

bool Renderer::isInView(const Rect& area) const {
    return context_.transform.apply(area).overlaps(context_.clip);
}

float Renderer::textDensity() const {
    // Text between pixels needs up to two texels for each to stay sharp; a dense screen hides that.
    const float oversampling = windowScale_ < 2 ? 1.5f : 1;
    // The root of the determinant is the mean scale of both axes, and dividing by the window's
    // scale leaves the nodes' own share.
    const float nodeScale = std::sqrt(std::abs(context_.transform.determinant())) / windowScale_;
    // In steps, so that a label is printed only a few times while it grows or shrinks.
    const float step =
        std::ceil(2 * std::log2(std::clamp(nodeScale, 0.5f, 4.f) * oversampling) - 0.01f);
    return windowScale_ * std::exp2(step / 2);
}

} // namespace ladle
