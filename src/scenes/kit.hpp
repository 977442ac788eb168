#pragma once

#include "engine/dialog.hpp"
#include "engine/graphic.hpp"
#include "engine/node.hpp"
#include "engine/particles.hpp"
#include "engine/scroll_view.hpp"

#include <functional>
#include <string_view>

namespace ladle {
class LocalizedText;
} // namespace ladle

/// The pieces that every screen is made of. Each builder adds a child to `parent`, centred at `at`
/// in the parent's space, and the parent owns it. Sprites are named in full, as "kit/coin".
///
///     Dialog& exit = kit::dialog(scene, "ExitDialog", "Exit", {560, 340});
///     kit::text(exit.panel(), "Leave the kitchen?", {0, 20}, {460, 90});
///     kit::textButton(exit.panel(), "clickOnYes", "Yes", {0, -90}, [] { ... });
namespace ladle::kit {

namespace palette {
constexpr Color ink = Color::rgb(0x4a2a1b);
constexpr Color softInk = Color::rgb(0x8f6a48);
constexpr Color white{};
constexpr Color cream = Color::rgb(0xffedc9);
constexpr Color gold = Color::rgb(0xffd24d);
constexpr Color green = Color::rgb(0x56ab3a);
constexpr Color blue = Color::rgb(0x3f9fd6);
constexpr Color red = Color::rgb(0xdc4239);
constexpr Color purple = Color::rgb(0xc15be6);
/// A tint for what is locked or out of reach.
constexpr Color dimmed = Color::rgb(0x9a9490);
/// What lies over the screen behind a dialog.
constexpr Color shade = Color::rgb(0x1e0f08, 0.62f);
} // namespace palette

/// The paint of a button or a bar. Green confirms, blue is neutral, red closes, gold costs or
/// rewards, grey is out of reach. Bars come in the first four only.
enum class Tone : std::uint8_t { Green, Blue, Red, Gold, Grey, Cream };

/// No side of a button is shorter than this.
constexpr float leastTapSize = 56;

using Action = std::function<void()>;

/// The offset of the `index`-th of `count` things that stand `step` apart in a centred row.
constexpr float inRow(std::size_t index, std::size_t count, float step) {
    return (float(index) - float(count - 1) / 2) * step;
}

// Pictures

/// At its native size, unless `size` is given. The node is named after the sprite's id.
Image& picture(Node& parent, std::string_view sprite, Vec2 at = {}, Vec2 size = {});
/// A picture in its own proportions, with its longer side `side` long.
Image& icon(Node& parent, std::string_view sprite, Vec2 at, float side);
/// Covers the whole canvas and swallows taps.
Node& shade(Node& parent, std::string_view name = "Shade", Color color = palette::shade);
/// Golden rays that turn slowly, also while time is stopped, to stand behind a reward.
Node& sunburst(Node& parent, Vec2 at, float diameter);
/// Turns in real time, to show that the game is busy.
Node& spinner(Node& parent, Vec2 at = {});
/// One burst, in real time, each time the node is shown.
Node& sparkles(Node& parent, Vec2 at = {});
Node& confetti(Node& parent, Vec2 at = {});

// Text

/// How a text looks: `ink(24)` on cream, `outlined(32)` on anything else.
struct Pen {
    Color color = palette::ink;
    TextStyle style;

    constexpr Pen left() const { return aligned(TextStyle::Align::Left); }
    constexpr Pen right() const { return aligned(TextStyle::Align::Right); }
    constexpr Pen aligned(TextStyle::Align side) const {
        Pen pen = *this;
        pen.style.align = side;
        return pen;
    }
};

constexpr Pen ink(float size = 28, Color color = palette::ink) {
    return {color, {.size = size}};
}

constexpr Pen outlined(float size = 28, Color color = palette::white) {
    return {color, {.size = size, .outline = 1 + size / 16}};
}

/// Shown as it is: numbers, and texts that are already translated. It wraps and shrinks to `box`.
Label& label(Node& parent, std::string_view words, Vec2 at, Vec2 box, Pen pen = ink());
/// A label with a `LocalizedText`, which keeps it in the player's language.
Label& text(Node& parent, std::string_view english, Vec2 at, Vec2 box, Pen pen = ink());
/// What rewrites a label that `text` or `title` made.
LocalizedText& wordsOf(const Label& text);
/// A translated heading on a red ribbon, 80 high. The ribbon is the label's parent.
Label& title(Node& parent, std::string_view english, Vec2 at, float width = 460);

// Surfaces

/// The framed cream panel of a dialog. Keep its content 30 from the edges, and 40 from the bottom.
Node& panel(Node& parent, Vec2 at, Vec2 size);
/// A lighter, raised tile, for an entry of a list.
Node& card(Node& parent, Vec2 at, Vec2 size);
/// A hollow in a panel, to set something off.
Node& well(Node& parent, Vec2 at, Vec2 size);
/// A speech bubble whose tail points down, `tailX` from its middle.
Node& bubble(Node& parent, Vec2 at, Vec2 size, float tailX = 0);

// Buttons. The node is named `operation`, after what `action` calls. They make no sound.

/// A plump button with nothing on it. Its face is centred `faceLift` above the node.
Node& button(Node& parent, std::string_view operation, Vec2 at, Vec2 size, Action action,
             Tone tone = Tone::Green);
constexpr float faceLift = 4;

Node& textButton(Node& parent, std::string_view operation, std::string_view english, Vec2 at,
                 Action action, Tone tone = Tone::Green, Vec2 size = {220, 76});
Node& iconButton(Node& parent, std::string_view operation, std::string_view sprite, Vec2 at,
                 Action action, Tone tone = Tone::Blue, float side = 72);
/// An icon with a translated text to its right.
Node& iconTextButton(Node& parent, std::string_view operation, std::string_view sprite,
                     std::string_view english, Vec2 at, Action action, Tone tone = Tone::Green,
                     Vec2 size = {260, 76});
/// A currency's icon with an amount to its right; `captionOf` gives the amount's label.
Node& pricedButton(Node& parent, std::string_view operation, std::string_view currencySprite,
                   int price, Vec2 at, Action action, Tone tone = Tone::Green,
                   Vec2 size = {180, 72});
/// Any sprite as a button, at its native size.
Node& pictureButton(Node& parent, std::string_view operation, std::string_view sprite, Vec2 at,
                    Action action);
/// A small button with a question mark.
Node& helpButton(Node& parent, std::string_view operation, Vec2 at, Vec2 size, Action action);
/// The round red cross.
Node& closeButton(Node& parent, std::string_view operation, Vec2 at, Action action);
/// The same on the top right corner of `panel`.
Node& closeButton(Node& panel, std::string_view operation, Action action);

/// The first label on a button.
Label& captionOf(const Node& button);

// Gauges

/// A pill, 50 high, with an icon over its left end. Gives the number's label, whose parent is the
/// pill, named `name`.
Label& counter(Node& parent, std::string_view name, std::string_view sprite, Vec2 at,
               float width = 170);
/// Gives the fill, empty at first: set its `fillAmount`. Its parent is the track.
Image& progressBar(Node& parent, Vec2 at, Vec2 size, Tone tone = Tone::Green);

// Containers

/// Things go under the view's `content()`.
ScrollView& scrollView(Node& parent, std::string_view name, Vec2 at, Vec2 size,
                       ScrollView::Axis axis, float contentLength);

/// A closed dialog: a shade named `name` that blocks taps, holding a panel of `size` with a title
/// on its top edge (none for ""), which reaches 45 into it. Things go on the dialog's `panel()`.
Dialog& dialog(Node& parent, std::string_view name, std::string_view englishTitle, Vec2 size,
               Dialog::Pop pop = {});

/// Undoes the resting scale of the dialog that `node` stands on, so that its place and all on it
/// are measured in canvas pixels.
Node& atCanvasScale(Node& node, Dialog::Pop pop);

} // namespace ladle::kit
