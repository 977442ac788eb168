/*
 * Builds the menu's upgrade screen around one UpgradeItemsManager and hangs on the map and its
 * buildings the buttons that lead to upgrades. The manager is added first, because the details
 * dialog, arrows, tabs and target button are all handed a reference to it. Each window is then
 * laid out by a callback stored in the manager: cards onto two shelves, then the title and the
 * tabs. Taps build nothing; they call back into the manager or the LevelManager.
 */
#include "engine/animator.hpp"
#include "frontend/worlds.hpp"
#include "gameplay/map/level_manager.hpp"
#include "gameplay/map/target_screen.hpp"
#include "scenes/kit.hpp"
#include "scenes/menu/menu_screens.hpp"
#include "scenes/menu/upgrade_parts.hpp"
#include "scenes/motions.hpp"
#include "upgrades/exclaimation_animation_handler.hpp"
#include "upgrades/upgrade_items.hpp"
#include "upgrades/upgrade_items_manager.hpp"
#include "upgrades/upgrade_panel.hpp"

#include <limits>
#include <numbers>

namespace ladle {
namespace {

constexpr Vec2 rackPlace{-206, -62};
constexpr Vec2 detailsPlace{424, 10};
constexpr Vec2 continuePlace{424, -309};

// In the rack's space.
constexpr float tabsY = 311;
constexpr Vec2 tabSize{176, 66};
constexpr float firstTabX = -276;
constexpr float tabStep = 184;
constexpr float arrowX = 388;
constexpr std::array shelfY{140.f, -124.f};
constexpr float cardStep = 176;

/// The cards share the two shelves evenly, the upper one taking the odd card.
Vec2 placeOnRack(std::size_t card, std::size_t count) {
    // Rounding up gives the upper shelf the odd card: of 7 cards, 4 stand above and 3 below, and
    // card 4 becomes place 0 of the lower 3. A single card stands above.
    const std::size_t above = (count + 1) / 2;
    if (card < above)
        return {kit::inRow(card, above, cardStep), shelfY[0]};
    return {kit::inRow(card - above, count - above, cardStep), shelfY[1]};
}

// Expects `window.node` and `window.racks` to be filled already, since it makes one tab for each
// rack. Four racks give tabs at -276, -92, 92 and 276, a row centred on the rack.
void addTabs(UpgradeWindow& window, UpgradeItemsManager& screen) {
    Node& strip = window.node->addChild("UpgradePanel", {0, tabsY});
    window.tabs = strip.add<UpgradePanel>();
    window.tabs->SelectedPng = sprite("upgrades/tab-selected");
    window.tabs->UnSelectedPng = sprite("upgrades/tab");
    for (std::size_t rack = 0; rack < window.racks.size(); ++rack) {
        const Vec2 at{firstTabX + tabStep * float(rack), 0};
        // `rack` is captured by value because the handler runs long after the loop has ended.
        // `screen` is captured by reference and has to outlive the button.
        Node& tab = kit::pictureButton(strip, "ChangeSprite", "upgrades/tab", at,
                                       [&screen, rack] { screen.clickOnChangeRack(rack); });
        kit::text(tab, window.racks[rack].tab, {0, -1}, tabSize - Vec2{32, 22}, kit::ink(26));
        // Added in the order of the racks, so that a button's index is also its rack's index.
        window.tabs->ChangeButtons.emplace_back(tab.get<Image>());
    }
}

void furnish(UpgradeWindow& window, UpgradeItemsManager& screen) {
    for (const UpgradeWindow::Rack& rack : window.racks) {
        const auto cards = rack.page->getAll<UpgradeItems>();
        // The order in which getAll gives the cards decides their places, and `number` starts
        // again at 0 for the next rack.
        for (std::size_t number = 0; UpgradeItems * card : cards) {
            card->node().position = placeOnRack(number++, cards.size());
            buildCardFace(*card);
        }
    }
    // The details stand in the screen's space but the title in the rack's, so the rack's place is
    // taken off: (424, 10) - (-206, -62) + (0, 238) gives (630, 310), above the details.
    kit::title(*window.node, window.name, detailsPlace - rackPlace + Vec2{0, 238}, 400);
    addTabs(window, screen);
}

void addArrow(Node& rack, UpgradeItemsManager& screen, UpgradeItemsManager::Arrow arrow) {
    const bool isNext = arrow == UpgradeItemsManager::Next;
    // Asks for the shown rack at the moment of the tap, so the handler stays right after the rack
    // has been changed by a tab.
    const auto turn = [&screen, isNext] {
        screen.clickOnChangeRack(isNext ? screen.shownRack() + 1 : screen.shownRack() - 1);
    };
    Node& button =
        kit::iconButton(rack, "clickOnChangeRack", isNext ? "kit/arrow-right" : "kit/arrow-left",
                        {isNext ? arrowX : -arrowX, 8}, turn, kit::Tone::Blue, 64);
    // Half a sine wave, so the arrow starts and ends at its normal size: scale 1 at phase 0, 1.22
    // at 0.5 and 1 again at 1. It sets the scale outright and so takes 1 as the size at rest.
    const auto throb = [](Node& node, float phase) {
        node.setScale(1 + 0.22f * std::sin(phase * std::numbers::pi_v<float>));
    };
    // The clip is not started here. The manager gets the animator, filed under the arrow's own
    // number.
    screen.arrows[arrow] = motions::add(button, {.name = "throb", .seconds = 0.7f, .pose = throb});
}

// Needs `map.targetDetails` to be set before the screen is built, as the button becomes a child of
// that node.
void addTargetButton(LevelManager& map, UpgradeItemsManager& screen) {
    Node& button = kit::iconTextButton(
        map.targetDetails->node(), "clickOnUpgradeButton", "kit/upgrade", "Upgrade", {-254, -196},
        [&map] { map.clickOnUpgradeButton(); }, kit::Tone::Gold, {196, 76});
    button.setActive(false);
    map.upgradeButton = button;
    Node& mark = kit::icon(button, "kit/alert", {-92, 36}, 44).node();
    motions::breathe(mark, 0.14f, 0.9f);
    // breathe has to come first, since it adds the Animator that is fetched and dereferenced here.
    button.add<ExclaimationAnimationHandler>(screen, *mark.get<Animator>());
}

// Ties a building's node name to the board's tap handler and to the level from which the board
// stands there.
struct Board {
    std::string_view building;
    std::string_view operation;
    void (LevelManager::*open)();
    int fromLevel;
};

constexpr Board boards[] = {
    {"burger-house", "clickOnBurgerHouseForUpgrade", &LevelManager::clickOnBurgerHouseForUpgrade,
     LevelManager::burgerHouseBoard.fromLevel},
    {"trattoria", "clickOnUpgradeBoardForUpgrade", &LevelManager::clickOnUpgradeBoardForUpgrade,
     LevelManager::trattoriaBoard.fromLevel},
    {"dessert-bar", "clickOnUpgradeBoardForUpgradeDessertTable",
     &LevelManager::clickOnUpgradeBoardForUpgradeDessertTable,
     LevelManager::dessertBarBoard.fromLevel},
};

} // namespace

// Needs `menu.map` to be complete. The manager and the map are linked to each other here, and the
// screen stays inactive until something opens it.
void buildUpgradeScreen(Node& parent, const MenuParts& menu) {
    Node& holder = kit::shade(parent, "UpgradeScreen");
    holder.setActive(false);
    auto& screen = holder.add<UpgradeItemsManager>();
    screen.levelManager = menu.map;
    menu.map.upgradeItemManager = screen;

    kit::picture(holder, "upgrades/wall", {}, canvasSize);
    Node& rack = kit::picture(holder, "upgrades/rack", rackPlace).node();
    buildCardDetails(holder, detailsPlace, screen);
    // Placed exactly on the rack, so whatever goes inside counts from the rack's middle, as the
    // tab, shelf and arrow constants do.
    screen.shelves = holder.addChild("Windows", rack.position);
    Node& arrows = holder.addChild("Arrows", rack.position);
    addArrow(arrows, screen, UpgradeItemsManager::Next);
    addArrow(arrows, screen, UpgradeItemsManager::Previous);
    kit::textButton(holder, "clickOnContineuButton", "Continue", continuePlace,
                    [&screen] { screen.clickOnContineuButton(); }, kit::Tone::Blue, {280, 76});

    // Set before loadWindows, so that the callback is in place by the time there are windows to
    // lay out.
    screen.furnish = [&screen](UpgradeWindow& window) { furnish(window, screen); };
    screen.loadWindows();
    addTargetButton(menu.map, screen);
}

void buildUpgradeBoard(Node& building, const MenuParts& menu) {
    for (const Board& board : boards) {
        // A building whose name has no row gets no board.
        if (board.building != building.name)
            continue;
        // Keeps a reference to the row, which is sound because `boards` lives as long as the
        // program.
        Node& easel = kit::pictureButton(building, board.operation, "upgrades/board", {150, -118},
                                         [&map = menu.map, &board] { (map.*board.open)(); });
        kit::icon(easel, "kit/upgrade", {0, 20}, 44);
        kit::text(easel, "Upgrade", {0, -14}, {78, 22}, kit::ink(17, kit::palette::cream));
        // The largest int as the last level means that the board has no upper limit.
        easel.add<BuildingOnOff>(board.fromLevel, std::numeric_limits<int>::max());
    }
}

} // namespace ladle
