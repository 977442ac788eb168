/*
 * Builds the map's dialogs: a chooser with a card for each world, and three notices with an icon,
 * a message and an OK button. Each is stored in a field of `LevelManager`, which also handles the
 * closing. A dialog's `backAction` is set first and then given to its button, so the back key and
 * the button do the same. A tap on a world card closes the chooser and passes that world's keys
 * and number to `loadWorld`.
 */
#include "data/sound_effects.hpp"
#include "engine/store.hpp"
#include "frontend/worlds.hpp"
#include "gameplay/map/level_manager.hpp"
#include "scenes/kit.hpp"
#include "scenes/menu/menu_screens.hpp"
#include "scenes/menu/street.hpp"

namespace ladle {
namespace {

constexpr Vec2 noticeSize{680, 380};
constexpr Vec2 noticeTextPlace{70, 40};
constexpr Vec2 noticeTextBox{440, 170};
constexpr kit::Pen noticePen = kit::ink(28);
constexpr Vec2 worldCardSize{236, 290};
constexpr float worldCardStep = 252;

/// An icon, room for a few lines, and one button that does what the back key does.
Dialog& addNotice(Node& parent, std::string_view name, std::string_view title,
                  std::string_view icon, std::string_view operation,
                  std::function<void(Dialog&)> close) {
    Dialog& dialog = kit::dialog(parent, name, title, noticeSize);
    // The action holds a reference to the dialog it belongs to, so `close` can be told which
    // notice to shut without the caller knowing it yet.
    dialog.backAction = [&dialog, close = std::move(close)] { close(dialog); };
    kit::icon(dialog.panel(), icon, {-230, noticeTextPlace.y}, 112);
    kit::textButton(dialog.panel(), operation, "OK", {0, -108}, dialog.backAction);
    return dialog;
}

void addMessage(Dialog& notice, std::string_view english) {
    kit::text(notice.panel(), english, noticeTextPlace, noticeTextBox, noticePen);
}

// Plays the sound here because the chooser and the worlds notice share this path; the other two
// notices call their own methods of `LevelManager` directly.
void closePanel(LevelManager& map, Dialog& panel) {
    buttonSound.play();
    map.ClosePanel(panel);
}

/// Of small copies, as the full art of four worlds would double the memory that the map takes.
void addPostcard(Node& card, const MapLayout::World& world) {
    Node& view = card.addChild("Postcard", {0, 48});
    view.size = {208, 166};
    // The sky is 520 wide in a view of 208, so without clipping it would spill over the
    // neighbouring cards.
    view.clipsChildren = true;
    kit::picture(view, world.sprite("sky-small"), {}, {520, 166});
    kit::icon(view, world.sprite("ground-small"), {0, -146}, 261);
    // A copy, so the suffix does not touch the layout: a building `cafe` is drawn here as
    // `cafe-small`, and the street still uses `cafe`.
    MapLayout::Restaurant first = world.restaurants.front();
    first.building += "-small";
    Node& building = street::addBuilding(view, world, first, 0);
    // Undoes the place on the street that `addBuilding` gave, putting the building in the middle
    // of the view before it is shrunk.
    building.position = {};
    building.setScale(0.45f);
}

void addWorldCard(Dialog& chooser, const MenuParts& menu, std::size_t number) {
    const MapLayout::World& world = menu.layout.worlds[number];
    const float x = kit::inRow(number, menu.layout.worlds.size(), worldCardStep);
    Node& card = kit::card(chooser.panel(), {x, -8}, worldCardSize);
    // Numbers count from 0 in the layout and from 1 in node names, so world 0 is "loadWorld 1".
    card.name = numbered("loadWorld ", int(number) + 1);
    // `chosen` is a copy made now, while the chooser and the controller are held by reference. The
    // chooser is dismissed first, so it goes away whatever `loadWorld` decides.
    card.add<Button>([&chooser, &worlds = menu.worlds, chosen = NewWorld{world.keys(), number}] {
        buttonSound.play();
        chooser.dismiss();
        worlds.loadWorld(chosen);
    });
    addPostcard(card, world);
    kit::text(card, world.name, {0, -62}, {208, 42}, kit::ink(25));
    // A world without a key price shows no key row. This holds for the first world in any valid
    // map, as a restaurant starting at level 1 may ask for at most 0 keys.
    if (world.keys() == 0)
        return;
    kit::icon(card, "kit/key", {-24, -106}, 40);
    kit::label(card, std::to_string(world.keys()), {42, -106}, {80, 40}, kit::ink(28).left());
}

Dialog& addWorldChooser(Node& parent, const MenuParts& menu) {
    // Grows with the number of worlds: four give 252 * 4 + 60 = 1068. Cards are 236 wide, so a
    // step of 252 leaves gaps of 16.
    const float width = worldCardStep * float(menu.layout.worlds.size()) + 60;
    Dialog& chooser = kit::dialog(parent, "WorldChooser", "Worlds", {width, 410});
    chooser.backAction = [&map = menu.map, &chooser] { closePanel(map, chooser); };
    for (std::size_t number = 0; number < menu.layout.worlds.size(); ++number)
        addWorldCard(chooser, menu, number);
    kit::closeButton(chooser.panel(), "ClosePanel", chooser.backAction);
    return chooser;
}

} // namespace

void buildMapDialogs(Node& parent, const MenuParts& menu) {
    LevelManager& map = menu.map;
    map.GlobeNotificationAfterUnlocking41Level = addWorldChooser(parent, menu);
    map.GlobeNotificationBeforeUnlocking41Level =
        addNotice(parent, "WorldsNotice", "Worlds", "menu/worlds", "ClosePanel",
                  [&map](Dialog& notice) { closePanel(map, notice); });
    addMessage(*map.GlobeNotificationBeforeUnlocking41Level,
               "More worlds await! Reach level 11 to take a look.");

    map.noJobAvaiableDialogue =
        addNotice(parent, "NoJobDialog", "Well done!", "kit/star-large", "clickOnOkbuttonOfFindJob",
                  [&map](Dialog&) { map.clickOnOkbuttonOfFindJob(); });
    addMessage(*map.noJobAvaiableDialogue, "You have won every star here. Try another level!");

    map.informationDialogue = addNotice(
        parent, "InformationDialog", "Not yet!", "kit/lock", "clickOnCrossButtonOfDialogue",
        [&map](Dialog& notice) { map.clickOnCrossButtonOfDialogue(notice); });
    // An empty label in place of a fixed message, kept in a field because its words are set when
    // the notice is needed. It uses the same box and pen as the other notices.
    map.informationDialogueText =
        kit::label(map.informationDialogue->panel(), "", noticeTextPlace, noticeTextBox, noticePen);
}

} // namespace ladle
