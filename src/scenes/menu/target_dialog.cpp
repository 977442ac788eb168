/*
 * Builds the dialog that shows a level's goals before play, and gives its parts to LevelManager
 * and to the TargetScreen on its panel. Labels start out empty, for those controllers to fill. The
 * TargetScreen must be on the panel before the parts are added, because they store their handles
 * in it, and the explanation reaches it through the map.
 */
#include "gameplay/map/level_manager.hpp"
#include "gameplay/map/target_screen.hpp"
#include "scenes/kit.hpp"
#include "scenes/menu/menu_screens.hpp"

namespace ladle {
namespace {

constexpr Dialog::Pop targetPop{.peak = 0.9f, .seconds = 0.2f, .rest = 0.7f};
constexpr Vec2 panelSize{780, 560};
constexpr float starsY = 174;
constexpr float starStep = 170;
constexpr float tilesY = 50;
constexpr float tileHeight = 116;
constexpr float playY = -198;

void addHeading(Node& panel, TargetScreen& details) {
    Node& words = kit::title(panel, "", {0, panelSize.y / 2 - 5}).node();
    details.textForLevelNumber = kit::label(words, "", {}, words.size, kit::outlined(34));
}

void addStars(Node& panel, TargetScreen& details) {
    // Two steps wide, so with three stars the bar runs from the centre of the first to the centre
    // of the last, behind the middle one.
    details.fillerOfLevelCounter =
        kit::progressBar(panel, {0, starsY - 4}, {2 * starStep, 28}, kit::Tone::Gold);
    // Stars and keys share one index, so `keysOnLevelTarget` needs at least as many places as
    // there are stars.
    for (std::size_t sub = 0; sub < details.levelCounterStars.size(); ++sub) {
        const Vec2 at{kit::inRow(sub, details.levelCounterStars.size(), starStep), starsY};
        details.levelCounterStars[sub] = kit::icon(panel, "kit/star-large-empty", at, 100);
        // Off the star's centre, to its lower right.
        details.keysOnLevelTarget[sub] = kit::icon(panel, "kit/key", at + Vec2{36, -24}, 56).node();
    }
}

TargetScreen::Tile addTile(Node& panel, std::string_view heading, std::string_view icon,
                           float width = 200, float textSize = 40) {
    Node& tile = kit::well(panel, {0, tilesY}, {width, tileHeight});
    kit::text(tile, heading, {0, 38}, {width - 24, 28}, kit::ink(20, kit::palette::softInk));
    // The icon's centre keeps 48 from the left edge at any width. The label starts 84 from that
    // edge and ends 12 short of the right one: in a tile 200 wide it runs from -16 to 88.
    return {kit::picture(tile, icon, {48 - width / 2, -14}),
            kit::label(tile, "", {36, -14}, {width - 96, 54}, kit::ink(textSize))};
}

void addTiles(Node& panel, TargetScreen& details) {
    details.target = addTile(panel, "Goal", "kit/coin");
    details.timer = addTile(panel, "Time", "kit/clock");
    details.customers = addTile(panel, "Customers", "kit/customer");
    // The rule is given a wider tile and half the text size of the others, as it has words to hold
    // and not a short number.
    details.sideTarget = addTile(panel, "Rule", "kit/no-burn", 280, 20);
}

/// The bubble covers the stars until it is tapped.
void addExplanation(Node& panel, LevelManager& map) {
    kit::helpButton(panel, "clickOnShowTargetContent", {-318, starsY}, uniform(60),
                    [&map] { map.clickOnShowTargetContent(); });

    Node& bubble = kit::bubble(panel, {0, starsY + 2}, {560, 116});
    bubble.name = "TargetContent";
    bubble.setActive(false);
    // The bubble is its own button and hides itself, so closing it does not go through the map.
    bubble.add<Button>([&bubble] { bubble.setActive(false); });
    map.targetContent = bubble;
    // Needs `map.targetDetails`, which `buildTargetScreen` sets before it calls this.
    map.targetDetails->notificationText = kit::label(bubble, "", {}, {510, 96}, kit::ink(26));
}

} // namespace

void buildTargetScreen(Node& parent, const MenuParts& menu) {
    LevelManager& map = menu.map;
    Node& holder = kit::shade(parent, "TargetScreen");
    Node& popped = holder.addChild("Popped");
    map.targetScreen = holder.add<Dialog>(popped, targetPop);
    // Set before the close button is made from it further down, so that going back and tapping the
    // cross do the same.
    map.targetScreen->backAction = [&map] { map.clickOnCrossButtonOfTargetScreen(); };

    // The Pop here has to be the one that the Dialog above was given, for the panel's scale is
    // worked out from it.
    Node& panel = kit::atCanvasScale(kit::panel(popped, {0, -24}, panelSize), targetPop);
    map.targetDetails = panel.add<TargetScreen>();
    addHeading(panel, *map.targetDetails);
    addStars(panel, *map.targetDetails);
    addTiles(panel, *map.targetDetails);
    addExplanation(panel, map);
    kit::iconTextButton(panel, "clickOnPlayButtonOfTargetScreen", "kit/play", "Play", {0, playY},
                        [&map] { map.clickOnPlayButtonOfTargetScreen(); }, kit::Tone::Green,
                        {280, 84});
    kit::closeButton(panel, "clickOnCrossButtonOfTargetScreen", map.targetScreen->backAction);
    map.ParticleSystem = kit::sparkles(panel, {0, starsY});
}

} // namespace ladle
