/*
 * Draws the house adverts, either as a sheet over the whole canvas or as a framed banner at one of
 * nine places on it. Both entry points pick a row of the table with `turn % count`, so turn 5
 * gives row 1, the Trattoria. `turn` must not be negative, as the remainder would then point
 * before the table. No state is kept here: the caller holds the turn, and gets the finished node
 * back to close or remove.
 */
#include "scenes/ads/posters.hpp"

#include "engine/tween.hpp"
#include "scenes/kit.hpp"
#include "scenes/motions.hpp"

namespace ladle::posters {
namespace {

struct Poster {
    std::string_view restaurant;
    std::string_view slogan;
    std::string_view dish;
    Color color;
};

constexpr Poster all[count] = {
    {"Burger House", "Hot off the grill!", "ads/burger", Color::rgb(0xf08a3c)},
    {"Trattoria", "A little slice of Italy!", "ads/pizza", Color::rgb(0x3fb0a4)},
    {"Breakfast Club", "Start your day sweet!", "ads/pancakes", Color::rgb(0x4aa6e0)},
    {"Dessert Bar", "There is always room for dessert!", "ads/donuts", Color::rgb(0xb574dc)},
};

/// By `AdSize`. The adaptive banner fills the gap in the menu's top bar, and the rectangle the
/// room beside a result dialog. The strips are tall enough to hide the whole of the map's title.
constexpr Vec2 bannerSizes[] = {{320, 60}, {468, 60}, {264, 220}};
constexpr float bannerMargin = 4;

// All measures follow from `height`: 25 gives a pill 82.5 wide, with letters of size 15 in a box
// 70 wide.
void addAdMark(Node& parent, Vec2 at, float height) {
    Node& mark = kit::picture(parent, "kit/pill-dark", at, {height * 3.3f, height}).node();
    kit::text(mark, "Ad", {}, {height * 2.8f, height},
              kit::ink(height * 0.6f, kit::palette::white));
}

// Reads the position as a cell of a 3 by 3 grid, row by row from the top left, so the order of
// `AdPosition` matters. Cell 7 gives side {0, -1}, the middle of the bottom edge.
Vec2 placeOf(AdPosition position, Vec2 size) {
    const int cell = static_cast<int>(position);
    const Vec2 side{float(cell % 3 - 1), float(1 - cell / 3)};
    return side * ((canvasSize - size) / 2 - uniform(bannerMargin));
}

void fillRectangle(Node& face, const Poster& poster) {
    kit::sunburst(face, {0, 14}, 340);
    motions::bob(kit::icon(face, poster.dish, {0, 16}, 190).node(), 3, 2);
    kit::text(face, poster.restaurant, {0, -76}, {230, 40}, kit::outlined(26));
    addAdMark(face, {-78, 88}, 25);
}

// The words get what the picture and the mark leave. On a face 314 wide the picture spans -147 to
// -87, the words -79 to 59 and the mark 66 to 148.
void fillStrip(Node& face, const Poster& poster) {
    const float half = face.size.x / 2;
    kit::icon(face, poster.dish, {40 - half, 0}, 60);
    kit::text(face, poster.restaurant, {-10, 0}, {face.size.x - 176, 38}, kit::outlined(26));
    addAdMark(face, {half - 50, 0}, 25);
}

} // namespace

Node& addFullScreen(Node& parent, int turn) {
    constexpr float dishX = -300, wordsX = 290;
    const Poster& poster = all[turn % count];
    Node& sheet = kit::shade(parent, "Poster", poster.color);
    kit::sunburst(sheet, {dishX, 10}, 1100);
    // The stand grows while the icon on it bobs, so that the two motions work on different nodes.
    Node& stand = sheet.addChild("Dish", {dishX, 20});
    motions::bob(kit::icon(stand, poster.dish, {}, 560).node(), 8, 2);
    stand.setScale(0.6f);
    tween(stand).inRealTime().scaleTo(1, 0.35f).ease(Ease::OutBack);

    kit::text(sheet, "Ladle Lane", {wordsX, 176}, {520, 50},
              kit::outlined(34, kit::palette::cream));
    // The scale goes on the ribbon, the label's parent, so that ribbon and words grow together.
    kit::title(sheet, poster.restaurant, {wordsX, 90}, 480).node().parent()->setScale(1.2f);
    kit::text(sheet, poster.slogan, {wordsX, -44}, {540, 140}, kit::outlined(48));
    addAdMark(sheet, {-546, 314}, 44);
    return sheet;
}

Node& addBanner(Node& parent, int turn, const BannerRequest& request) {
    constexpr float border = 3;
    const Poster& poster = all[turn % count];
    const bool isBig = request.size == AdSize::MediumRectangle;
    const Vec2 size = bannerSizes[static_cast<std::size_t>(request.size)];
    Node& frame = parent.addChild(isBig ? "BigBanner" : "Banner", placeOf(request.position, size));
    frame.size = size;
    frame.takesTaps = true;
    frame.add<Shade>(request.blackBackground ? Color::rgb(0) : kit::palette::ink);

    Node& face = frame.addChild("Poster");
    face.size = size - uniform(2 * border);
    // The rectangle's sunburst is 340 across on a face of 258 by 214, and would spill over the
    // frame without this.
    face.clipsChildren = true;
    face.add<Shade>(poster.color);
    (isBig ? fillRectangle : fillStrip)(face, poster);
    return frame;
}

} // namespace ladle::posters
