#include "data/sound_effects.hpp"
#include "engine/store.hpp"
#include "frontend/effects/moving.hpp"
#include "frontend/main_menu_ui.hpp"
#include "frontend/worlds.hpp"
#include "gameplay/map/level.hpp"
#include "gameplay/map/level_manager.hpp"
#include "scenes/kit.hpp"
#include "scenes/menu/level_stone.hpp"
#include "scenes/menu/menu_screens.hpp"
#include "scenes/menu/street.hpp"
#include "scenes/menu/street_life.hpp"
#include "scenes/motions.hpp"

#include <algorithm>
#include <vector>

namespace ladle {
namespace {

using street::stride;

constexpr float gateWidth = 2 * stride;
/// Before the first stone of a world that has a way back, and after every world's last one.
constexpr float signWidth = 2 * stride;
/// The column of buttons on the left edge, from the top down.
constexpr Vec2 firstSideButton{-596, 240};
constexpr Vec2 sideButtonStep{0, -76};
constexpr float sideButtonSize = 66;
/// From the canvas's left edge, what the column covers, with a little room to spare.
constexpr float sideButtonsReach = canvasSize.x / 2 + firstSideButton.x + sideButtonSize / 2 + 8;

/// Lays one world's street from left to right.
class StreetBuilder {
public:
    StreetBuilder(Node& parent, const MenuParts& menu, std::size_t number)
        : menu_(menu), number_(number), world_(menu.layout.worlds[number]),
          node_(parent.addChild(numbered("World ", int(number) + 1))),
          backdrop_(node_.addChild("Backdrop")),
          view_(
              kit::scrollView(node_, "WorldView", {}, canvasSize, ScrollView::Axis::Horizontal, 0)),
          ground_(street::addOrigin(view_.content())), scenery_(street::addOrigin(view_.content())),
          lane_(street::addOrigin(view_.content())) {}

    /// `exit` is where the world before this one left room for this one's gate; gives its own.
    Node& build(Node* exit) {
        if (number_ > 0)
            addSign(number_ - 1, stride);
        x_ = number_ > 0 ? signWidth + stride : 2 * stride;
        const std::size_t firstStone = menu_.map.level.size();
        for (const MapLayout::Restaurant& restaurant : world_.restaurants)
            addRestaurant(restaurant);
        if (exit)
            buildKeyGate(*exit, *menu_.map.level[firstStone], {});
        Node& ownExit = addExit();
        finish(firstStone);
        return ownExit;
    }

private:
    void addRestaurant(const MapLayout::Restaurant& restaurant) {
        const bool gated = &restaurant != &world_.restaurants.front();
        const Vec2 gatePlace = gated ? takeGatePlace() : Vec2{};
        for (int done = 0; done < restaurant.levels; ++done) {
            if (done % MapLayout::levelsPerBlock == 0)
                addBlock(restaurant, done == 0);
            Level& stone = addStone(restaurant.firstLevel + done, restaurant.keys);
            if (gated && done == 0)
                buildKeyGate(scenery_, stone, gatePlace);
        }
    }

    Vec2 takeGatePlace() {
        x_ += gateWidth;
        return street::lanePoint(x_ - (gateWidth + stride) / 2);
    }

    void addBlock(const MapLayout::Restaurant& restaurant, bool withBuilding) {
        const float middle = x_ + stride * (MapLayout::levelsPerBlock - 1) / 2;
        const auto& blocks = menu_.layout.blocks;
        for (const MapLayout::Prop& prop : blocks[blocksBuilt_++ % blocks.size()])
            street::addProp(scenery_, world_, {prop.sprite, middle + prop.x});
        if (withBuilding) {
            decorate(street::addBuilding(scenery_, world_, restaurant, middle), restaurant);
            buildings_.push_back(middle);
        } else {
            street::addProp(scenery_, world_, {"landmark", middle});
        }
    }

    /// A lock until the player reaches the restaurant, and a party while they are at it.
    void decorate(Node& building, const MapLayout::Restaurant& restaurant) const {
        buildUpgradeBoard(building, menu_);
        const int first = restaurant.firstLevel;
        kit::picture(building, "kit/lock", {0, -100}).node().add<BuildingOnOff>(1, first);
        Node& balloons = building.addChild("Balloons");
        balloons.add<BuildingOnOff>(first, first + restaurant.levels);
        addSignLights(balloons);
        for (const float side : {-1.0f, 1.0f}) {
            Node& knot = balloons.addChild("Knot", {side * 212, -156});
            kit::picture(knot, "menu/balloons", {0, 94});
            motions::sway(knot, side * 4, 3.2f);
        }
    }

    Level& addStone(int level, int requiredKeys) {
        Level& stone = buildLevelStone(lane_, level, street::lanePoint(x_));
        stone.requiredKeys = requiredKeys;
        stone.scrolViewNumber = number_;
        stone.levelManager = menu_.map;
        menu_.map.level.emplace_back(stone);
        x_ += stride;
        return stone;
    }

    Node& addExit() {
        if (number_ + 1 == menu_.layout.worlds.size()) {
            x_ += signWidth;
            return scenery_;
        }
        Node& exit = scenery_.addChild("Exit", takeGatePlace());
        Node& sign = addSign(number_ + 1, x_ + stride / 2);
        sign.setActive(false);
        menu_.map.level.back()->newWorldButton = sign;
        street::addProp(scenery_, world_, {"landmark", x_ + stride * 0.75f});
        x_ += signWidth;
        return exit;
    }

    Node& addSign(std::size_t leadsTo, float x) {
        const MapLayout::World& target = menu_.layout.worlds[leadsTo];
        const float way = leadsTo > number_ ? 1 : -1;
        Node& sign = lane_.addChild("loadWorld", street::lanePoint(x) + Vec2{0, 56});
        sign.size = {220, 190};
        sign.add<Button>([&worlds = menu_.worlds, world = NewWorld{target.keys(), leadsTo}] {
            buttonSound.play();
            worlds.loadWorld(world);
        });
        kit::picture(sign, "menu/signpost").node().scale.x = way;
        kit::text(sign, target.name, {way * -12, 30}, {170, 70}, kit::ink(26));
        return sign;
    }

    void finish(std::size_t firstStone) {
        view_.contentLength = x_;
        street::addBackdrop(backdrop_, world_, &view_);
        street::addGround(ground_, world_, x_);
        addPizzaBoy(scenery_, view_);
        if (view_.range() <= -contentNotGreater::leftmost)
            view_.content().add<contentNotGreater>();
        kit::text(node_, world_.name, {0, 324}, {310, 52}, kit::outlined(34));
        for (std::size_t index = firstStone; index < menu_.map.level.size(); ++index) {
            Level& stone = *menu_.map.level[index];
            const float range = view_.range();
            stone.valueOfScroll = range > 0 ? restingOffset(stone.node().position.x) / range : 0;
        }
        node_.setActive(number_ == 0);
        menu_.map.scrolViews.emplace_back(view_);
        menu_.worlds.worlds.emplace_back(node_);
    }

    /// Where the view rests to show the stone at `x`: with the stone in the middle, unless that
    /// leaves a building's name under the side buttons; then off the middle by as little as clears
    /// it, past the buttons or off the screen.
    float restingOffset(float x) const {
        const float centred = std::clamp(x - canvasSize.x / 2, 0.0f, view_.range());
        for (const float building : buildings_) {
            // The board's ends, from the canvas's left edge.
            const float left = building - street::nameBoardWidth / 2 - centred;
            const float right = left + street::nameBoardWidth;
            if (right <= 0 || left >= sideButtonsReach)
                continue;
            // Back, so that the board stands past the buttons, or on, so that it leaves the screen.
            const float back = centred - (sideButtonsReach - left);
            const float on = centred + right;
            const bool canGoOn = on <= view_.range();
            return canGoOn && (right < sideButtonsReach - left || back < 0) ? on
                                                                            : std::max(back, 0.0f);
        }
        return centred;
    }

    const MenuParts& menu_;
    std::size_t number_;
    const MapLayout::World& world_;
    Node& node_;
    Node& backdrop_;
    ScrollView& view_;
    // Three layers, from the back.
    Node& ground_;
    Node& scenery_;
    Node& lane_;
    /// Where the next stone goes.
    float x_ = 0;
    std::size_t blocksBuilt_ = 0;
    /// Along the street, the middles of the buildings.
    std::vector<float> buildings_;
};

void addSideButton(Node& column, std::string_view operation, std::string_view icon,
                   kit::Action action) {
    const Vec2 at = firstSideButton + sideButtonStep * float(column.childCount());
    kit::iconButton(column, operation, icon, at, std::move(action), kit::Tone::Blue,
                    sideButtonSize);
}

} // namespace

void buildMapScreen(Node& parent, const MenuParts& menu) {
    parent.setActive(false);
    Node* exit = nullptr;
    for (std::size_t number = 0; number < menu.layout.worlds.size(); ++number)
        exit = &StreetBuilder(parent, menu, number).build(exit);

    Node& column = parent.addChild("SideButtons");
    addSideButton(column, "clickOnHomeButton", "kit/home",
                  [&ui = menu.ui] { ui.clickOnHomeButton(); });
    addSideButton(column, "show41LevelNotification", "menu/worlds", [&map = menu.map] {
        buttonSound.play();
        map.show41LevelNotification();
    });
    addSideButton(column, "clickOnAboutUsOrShop", "kit/shop", shopOpener(menu.ui, Shop::Boosts));
}

} // namespace ladle
