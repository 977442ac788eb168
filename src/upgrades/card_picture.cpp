/*
 * Turns a card's layer list into sprite nodes and fits them to the card's frame. The constructor
 * parses the JSON and finds no sprites; each layer's name is resolved for a look only when the
 * picture is painted, checked or compared between looks. A layer keeps its JSON entry, so an error
 * about a sprite found missing later can still point at its source.
 */
#include "upgrades/card_picture.hpp"

#include "engine/graphic.hpp"
#include "engine/node.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace ladle {
namespace {

constexpr char lookMark = '#';
constexpr Vec2 downIsNegative{1, -1};
/// Larger than this, a small sprite turns soft and its outline heavy.
constexpr float largestScale = 1.4f;

// The box starts inside out, so the first layer within canvasSize of the origin replaces both
// corners. It needs at least one layer, which the constructor ensures.
Rect paintedArea(const Node& stack) {
    Vec2 low = canvasSize, high = -canvasSize;
    for (const Node* layer : stack.children()) {
        const Rect area = layer->localTransform().apply(layer->bounds());
        low = {std::min(low.x, area.low().x), std::min(low.y, area.low().y)};
        high = {std::max(high.x, area.high().x), std::max(high.y, area.high().y)};
    }
    return Rect::between(low, high);
}

// Art of 200 by 100 in a room of 100 by 100 gets the scale min(0.5, 1, 1.4) = 0.5. The stack
// scales about its own origin, so a centre at x = 20 is then 10 off, and the position takes that
// back.
void fit(Node& stack, Vec2 room) {
    const Rect area = paintedArea(stack);
    const float scale = std::min({room.x / area.size.x, room.y / area.size.y, largestScale});
    stack.setScale(scale);
    stack.position = -area.center * scale;
}

} // namespace

CardPicture::CardPicture(const Json& layers, std::string_view group, Copies copies)
    : copies_(copies) {
    for (const Json& entry : layers.items())
        layers_.push_back(readLayer(entry, group));
    if (layers_.empty())
        layers.fail("at least one sprite");
}

CardPicture::Layer CardPicture::readLayer(const Json& entry, std::string_view group) {
    const std::string id = (entry.isArray() ? entry.at(0) : entry).asString();
    Layer layer{entry, id.find('/') == id.npos ? fmt::format("{}/{}", group, id) : id};
    if (entry.isArray()) {
        // The layout counts down as positive while nodes count up, hence the sign change of y.
        layer.offset = Vec2{entry.at(1).asFloat(), entry.at(2).asFloat()} * downIsNegative;
        layer.scale = entry.size() > 3 ? entry.at(3).asFloat() : 1;
    }
    return layer;
}

Sprite CardPicture::Layer::spriteOf(int look) const {
    std::string wanted = name;
    // The look becomes a single digit, so it must lie within 0 to 9. A name without the mark gives
    // the same sprite for each look.
    std::ranges::replace(wanted, lookMark, static_cast<char>('0' + look));
    if (const Sprite found = source.answerFor([&] { return findSprite(wanted); }))
        return found;
    source.fail(fmt::format("art that has a sprite \"{}\"", wanted));
}

void CardPicture::paint(Node& frame, int look) const {
    look = std::min(look, lastLook);
    frame.destroyChildren();
    Node& stack = frame.addChild("Stack");
    // With atFirst 1 and look 2 there are three copies, at 0, 1 and 2 steps.
    const int count = copies_.step == Vec2{} ? 1 : copies_.atFirst + look;
    for (int copy = 0; copy < count; ++copy) {
        const Vec2 place = copies_.step * downIsNegative * float(copy);
        for (const Layer& layer : layers_) {
            Node& node = stack.addChild("Layer", place + layer.offset);
            node.setScale(layer.scale);
            node.add<Image>(layer.spriteOf(look));
        }
    }
    fit(stack, frame.size);
}

bool CardPicture::changesWithLook() const {
    const auto changes = [](const Layer& layer) { return layer.spriteOf(0) != layer.spriteOf(1); };
    return copies_.step != Vec2{} || std::ranges::any_of(layers_, changes);
}

// Trying each look now reveals a missing sprite before a purchase makes paint ask for it.
void CardPicture::check() const {
    for (const Layer& layer : layers_)
        for (int look = 0; look <= lastLook; ++look)
            static_cast<void>(layer.spriteOf(look));
}

} // namespace ladle
