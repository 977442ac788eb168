/*
 * Builds the common pieces of the screens out of nodes and components. Most pieces rest on
 * `picture`, which makes a named node with an image: icons, surfaces and buttons add size, name or
 * action to it, and the fuller buttons start from `button` and put their content on its face.
 * Later children are drawn over earlier ones, so backgrounds are added first. Nothing is stored
 * here; the builders return references to nodes or components that the parent owns.
 */
#include "scenes/kit.hpp"

#include "data/localized_text.hpp"
#include "frontend/effects/turning.hpp"
#include "scenes/motions.hpp"

#include <algorithm>
#include <array>

namespace ladle::kit {
namespace {

constexpr float ribbonHeight = 80;
/// What the ribbon's two tails and the padding beside its text take of its width.
constexpr float ribbonEnds = 120;
/// Kept free to the left and the right of a button's content.
constexpr float buttonPadding = 14;

// The names stand in the order of `Tone`, whose value is the index, so a new tone needs its name
// at the same place. "kit/button-" with `Tone::Gold` gives "kit/button-gold".
std::string toned(std::string_view stem, Tone tone) {
    constexpr std::array names{"green", "blue", "red", "gold", "grey", "cream"};
    return std::string(stem) + names[static_cast<std::size_t>(tone)];
}

Node& named(Image& image, std::string_view name) {
    image.node().name = name;
    return image.node();
}

// Overrides the time base of the given style, so that bursts also play while the game's time is
// stopped.
Node& burst(Node& parent, std::string_view name, Vec2 at, ParticleStyle style) {
    Node& node = parent.addChild(name, at);
    style.timeBase = TimeBase::Real;
    node.add<Particles>(std::move(style));
    return node;
}

Vec2 tappable(Vec2 size) {
    return {std::max(size.x, leastTapSize), std::max(size.y, leastTapSize)};
}

/// The room for content on a plump button.
Vec2 faceOf(const Node& key) {
    return key.size - Vec2{2 * buttonPadding, 20};
}

// The size grows with the button up to 40: a height of 76 gives 30.4, and from 100 on it stays at
// 40.
Pen captionPen(const Node& key, Tone tone) {
    const float size = std::min(key.size.y * 0.4f, 40.f);
    return tone == Tone::Cream ? ink(size) : outlined(size);
}

/// Puts an icon at the left of a button's face, and gives the room that is left beside it.
Rect besideIcon(Node& key, std::string_view sprite) {
    // A key of 260 by 76 has a face of 232 by 56. The icon becomes 47.6 long and starts at the
    // face's left edge, -116, ending at -68.4. The room returned runs from -66.4 to 116, which
    // leaves a gap of 2.
    const Vec2 face = faceOf(key);
    const float side = std::min(face.y * 0.85f, face.x * 0.4f);
    icon(key, sprite, {(side - face.x) / 2, faceLift}, side);
    return {{side / 2 + 1, faceLift}, {face.x - side - 2, face.y}};
}

} // namespace

Image& picture(Node& parent, std::string_view sprite, Vec2 at, Vec2 size) {
    // Names the node by what follows the first slash, "coin" for "kit/coin". Without a slash,
    // `npos + 1` wraps to 0 and the whole name is kept.
    Node& node = parent.addChild(sprite.substr(sprite.find('/') + 1), at);
    node.size = size;
    return node.add<Image>(sprite);
}

Image& icon(Node& parent, std::string_view sprite, Vec2 at, float side) {
    Image& image = picture(parent, sprite, at);
    Vec2& size = image.node().size;
    // Relies on `picture` having given the node its native size. A sprite of 200 by 100 with a
    // side of 50 is scaled by 0.25, to 50 by 25.
    size = size * (side / std::max(size.x, size.y));
    return image;
}

Node& shade(Node& parent, std::string_view name, Color color) {
    Node& node = parent.addChild(name);
    // Centred on the parent, so it covers the canvas only if the parent is itself in the middle
    // and unscaled.
    node.size = canvasSize;
    node.takesTaps = true;
    node.add<Shade>(color);
    return node;
}

Node& sunburst(Node& parent, Vec2 at, float diameter) {
    return icon(parent, "kit/sunburst", at, diameter).node().add<rotate>().node();
}

Node& spinner(Node& parent, Vec2 at) {
    Node& node = picture(parent, "kit/spinner", at).node();
    motions::spin(node, 1.1f);
    return node;
}

Node& sparkles(Node& parent, Vec2 at) {
    return burst(parent, "Sparkles", at,
                 {.sprites = {sprite("kit/particle-sparkle"), sprite("kit/particle-star")},
                  .tints = {palette::white, palette::gold},
                  .count = 16,
                  .speed = 220,
                  .spin = 180});
}

Node& confetti(Node& parent, Vec2 at) {
    return burst(
        parent, "Confetti", at,
        {.sprites = {sprite("kit/particle-confetti")},
         .tints = {palette::gold, palette::green, palette::blue, palette::red, palette::purple},
         .count = 90,
         .lifetime = 2.4f,
         .area = {240, 40},
         .spread = 150,
         .speed = 640,
         .gravity = 560,
         .startScale = 1.4f,
         .endScale = 1,
         .spin = 540});
}

Label& label(Node& parent, std::string_view words, Vec2 at, Vec2 box, Pen pen) {
    Node& node = parent.addChild("Label", at);
    node.size = box;
    Label& added = node.add<Label>(words, pen.style);
    added.color = pen.color;
    return added;
}

Label& text(Node& parent, std::string_view english, Vec2 at, Vec2 box, Pen pen) {
    Label& added = label(parent, english, at, box, pen);
    added.node().add<LocalizedText>();
    return added;
}

LocalizedText& wordsOf(const Label& text) {
    // The label must carry a `LocalizedText`; one made by plain `label`, such as a price or a
    // counter, has none to give.
    return *text.node().get<LocalizedText>();
}

Label& title(Node& parent, std::string_view english, Vec2 at, float width) {
    Node& ribbon = picture(parent, "kit/ribbon", at, {width, ribbonHeight}).node();
    // The default width of 460 leaves 340 for the words.
    return text(ribbon, english, {0, 9}, {width - ribbonEnds, 46}, outlined(34));
}

Node& panel(Node& parent, Vec2 at, Vec2 size) {
    return picture(parent, "kit/panel", at, size).node();
}

Node& card(Node& parent, Vec2 at, Vec2 size) {
    return picture(parent, "kit/card", at, size).node();
}

Node& well(Node& parent, Vec2 at, Vec2 size) {
    return picture(parent, "kit/well", at, size).node();
}

Node& bubble(Node& parent, Vec2 at, Vec2 size, float tailX) {
    Node& node = picture(parent, "kit/bubble", at, size).node();
    picture(node, "kit/bubble-tail", {tailX, -size.y / 2 - 1});
    return node;
}

Node& button(Node& parent, std::string_view operation, Vec2 at, Vec2 size, Action action,
             Tone tone) {
    // The key may come out larger than `size`, as neither side goes below `leastTapSize`. The
    // builders that add content therefore measure from `key.size`, not from the size they were
    // given.
    Node& key = named(picture(parent, toned("kit/button-", tone), at, tappable(size)), operation);
    key.add<Button>(std::move(action));
    return key;
}

Node& textButton(Node& parent, std::string_view operation, std::string_view english, Vec2 at,
                 Action action, Tone tone, Vec2 size) {
    Node& key = button(parent, operation, at, size, std::move(action), tone);
    text(key, english, {0, faceLift}, faceOf(key), captionPen(key, tone));
    return key;
}

Node& iconButton(Node& parent, std::string_view operation, std::string_view sprite, Vec2 at,
                 Action action, Tone tone, float side) {
    Node& key = button(parent, operation, at, uniform(side), std::move(action), tone);
    icon(key, sprite, {0, faceLift}, key.size.y * 0.66f);
    return key;
}

Node& iconTextButton(Node& parent, std::string_view operation, std::string_view sprite,
                     std::string_view english, Vec2 at, Action action, Tone tone, Vec2 size) {
    Node& key = button(parent, operation, at, size, std::move(action), tone);
    const Rect room = besideIcon(key, sprite);
    text(key, english, room.center, room.size, captionPen(key, tone));
    return key;
}

Node& pricedButton(Node& parent, std::string_view operation, std::string_view currencySprite,
                   int price, Vec2 at, Action action, Tone tone, Vec2 size) {
    Node& key = button(parent, operation, at, size, std::move(action), tone);
    const Rect room = besideIcon(key, currencySprite);
    // A plain label, since a number needs no translation.
    label(key, std::to_string(price), room.center, room.size, captionPen(key, tone));
    return key;
}

Node& pictureButton(Node& parent, std::string_view operation, std::string_view sprite, Vec2 at,
                    Action action) {
    Node& key = named(picture(parent, sprite, at), operation);
    // A small sprite keeps its painted size and just its tap area grows, around the same centre:
    // 40 by 70 is tapped as 56 by 70.
    const Rect painted = key.bounds();
    if (tappable(painted.size) != painted.size)
        key.tapArea = Rect{painted.center, tappable(painted.size)};
    key.add<Button>(std::move(action));
    return key;
}

Node& helpButton(Node& parent, std::string_view operation, Vec2 at, Vec2 size, Action action) {
    Node& key = button(parent, operation, at, size, std::move(action), Tone::Blue);
    label(key, "?", {0, faceLift}, {}, outlined(34));
    return key;
}

Node& closeButton(Node& parent, std::string_view operation, Vec2 at, Action action) {
    return pictureButton(parent, operation, "kit/button-close", at, std::move(action));
}

Node& closeButton(Node& panel, std::string_view operation, Action action) {
    // The cross is centred 20 in from both edges of the corner, at {310, 195} on a panel of 660 by
    // 430.
    return closeButton(panel, operation, panel.size / 2 - uniform(20), std::move(action));
}

Label& captionOf(const Node& button) {
    // For buttons that have a label: `button`, `iconButton` and `pictureButton` add none.
    return *button.getAll<Label>().at(0);
}

Label& counter(Node& parent, std::string_view name, std::string_view sprite, Vec2 at, float width) {
    Node& pill = named(picture(parent, "kit/pill", at, {width, 50}), name);
    // The icon is larger than the pill is high and sticks out at the left end. At a width of 170
    // it reaches from -94 to -36, and the number's box from -33 to 69.
    icon(pill, sprite, {20 - width / 2, 0}, 58);
    Pen pen = ink(27);
    pen.style.wraps = false;
    return label(pill, "0", {18, 0}, {width - 68, 36}, pen);
}

Image& progressBar(Node& parent, Vec2 at, Vec2 size, Tone tone) {
    Node& track = picture(parent, "kit/bar-track", at, size).node();
    // As large as the track; the part that shows is set by `fillAmount`, not by resizing.
    Image& fill = picture(track, toned("kit/bar-", tone), {}, size);
    fill.fillAmount = 0;
    return fill;
}

ScrollView& scrollView(Node& parent, std::string_view name, Vec2 at, Vec2 size,
                       ScrollView::Axis axis, float contentLength) {
    Node& node = parent.addChild(name, at);
    node.size = size;
    return node.add<ScrollView>(axis, contentLength);
}

Dialog& dialog(Node& parent, std::string_view name, std::string_view englishTitle, Vec2 size,
               Dialog::Pop pop) {
    // The holder takes the name and blocks the taps, while the body is the part that `Dialog` gets
    // as its panel. A title's ribbon is 120 narrower than the panel, within 280 and 560: a panel
    // 660 wide gives 540, one of 340 gives 280.
    Node& holder = shade(parent, name);
    Node& body = panel(holder, {}, size);
    // The ribbon leaves the corner free for a close button.
    if (!englishTitle.empty())
        title(body, englishTitle, {0, size.y / 2 - 12}, std::clamp(size.x - 120, 280.f, 560.f));
    return holder.add<Dialog>(body, pop);
}

Node& atCanvasScale(Node& node, Dialog::Pop pop) {
    // Call it once, after the node has its place, as a second call would divide the position
    // again. With a rest of 1.25, x = 100 becomes 80, which the dialog's scale brings back to 100.
    // `pop` must be the one the dialog was built with.
    node.position = node.position / pop.rest;
    node.setScale(1 / pop.rest);
    return node;
}

} // namespace ladle::kit
