/*
 * Creates the tutorial nodes for a kitchen table and for the menus, and fills the lists that say
 * where the pointer may rest. Both entry points begin with buildHints, which makes one "Tutorial"
 * node with its shade, dialogue bar, pointer and hand, and gives back the two components.
 * buildLessons then ties them to the kitchen's TableLessons and looks up the layout's station
 * names among the kitchen's stations, so those must have been built before. buildGuide adds the
 * menu tutorial instead and numbers its targets by their place in the list.
 */
#include "scenes/tutorial_builder.hpp"

#include "data/localized_text.hpp"
#include "gameplay/tutorials/main_menu_tutorial.hpp"
#include "gameplay/tutorials/new_tutorial.hpp"
#include "gameplay/tutorials/table_lessons.hpp"
#include "gameplay/tutorials/tutorial.hpp"
#include "gameplay/tutorials/tutorial_text.hpp"
#include "scenes/kit.hpp"
#include "scenes/motions.hpp"

#include <charconv>

namespace ladle {
namespace {

/// The head-up display, the customers and their orders.
constexpr Rect ordersArea = Rect::between(fromPixel({0, 324}), fromPixel({1280, 0}));
constexpr Vec2 dialoguePlace = fromPixel({680, 384});
/// A little off the middle, to leave the thing and its caption in view.
constexpr Vec2 fingertip{12, -16};
constexpr Color overlayColor = kit::palette::shade.withAlpha(0.25f);

void buildDialogueBar(Node& parent, Tutorial& tutorial) {
    // One canvas width to either side is enough to hide the bar. The list holds the left spot, the
    // right spot and the resting place, in that order, and the bar begins at the left one.
    const Vec2 offScreen{canvasSize.x, 0};
    tutorial.dialogueBarPositions = {dialoguePlace - offScreen, dialoguePlace + offScreen,
                                     dialoguePlace};
    Node& bar = parent.addChild("DialogueBar", tutorial.dialogueBarPositions.front());
    bar.setActive(false);
    Node& bubble = kit::bubble(bar, {}, {440, 92});
    // The bubble's first child goes to the left edge, on the side of the tutor's picture, and is
    // turned to suit. For a width of 440 its x is -220 - 1 = -221. This relies on kit::bubble
    // adding that child before any other.
    bubble.child(0).position = {-bubble.size.x / 2 - 1, 0};
    bubble.child(0).rotation = -90;
    kit::picture(bar, "kit/tutor", {-290, 0});
    tutorial.textOfCharecter =
        kit::wordsOf(kit::text(bubble, GameConstants::tapHere, {}, {400, 56}, kit::ink(30)));
    tutorial.dialogueBar = bar;
}

NewTutorial& buildPointer(Node& parent) {
    Node& pointer = parent.addChild("Pointer");
    Node& picture = kit::picture(pointer, "kit/pointer").node();
    Image& ring = kit::picture(picture, "kit/pointer-ring");
    ring.fill = Image::Fill::Radial;

    Node& bubble = kit::bubble(picture, {}, {176, 64});
    bubble.name = "PointerBubble";
    kit::text(bubble, GameConstants::tapHere, {}, {148, 50}, kit::ink(26));
    // The hand hangs under a node of its own, so that the breathing motion moves the hand and
    // leaves the ring and the bubble still.
    Node& press = picture.addChild("Press");
    motions::breathe(press, 0.08f, 0.7f);
    Node& finger = kit::picture(press, "kit/hand", fingertip).node();
    return pointer.add<NewTutorial>(NewTutorial::Parts{picture, ring, finger, bubble});
}

// References to components that their nodes own; the nodes must outlive it.
struct Hints {
    Tutorial& tutorial;
    NewTutorial& pointer;
};

Hints buildHints(Node& parent) {
    Node& root = parent.addChild("Tutorial");
    auto& tutorial = root.add<Tutorial>();
    Node& overlay = kit::shade(root, "Overlay", overlayColor);
    overlay.takesTaps = false;
    overlay.setActive(false);
    tutorial.bgsForTutorial[Tutorial::dialogueStep] = overlay;
    buildDialogueBar(root, tutorial);

    NewTutorial& pointer = buildPointer(root);
    tutorial.hand = root.addChild("TutorialHand");
    tutorial.hand->setActive(false);
    kit::picture(*tutorial.hand, "kit/hand", fingertip);
    return {tutorial, pointer};
}

void addStations(TableLessons::Stations& list, const Kitchen& kitchen, const Json& name) {
    // The size is kept because the list may already hold stations from an earlier name. If it had
    // 2 entries and still has 2 after the loop, this name matched nothing. Several stations of one
    // kind are all added, in the kitchen's order.
    const std::size_t before = list.size();
    const std::string kind = name.asString();
    for (const Station* station : kitchen.all())
        if (station->node().name == kind)
            list.emplace_back(station->node());
    if (list.size() == before)
        name.fail("the name of a station on this table");
}

int objectNumber(std::string_view key, const Json& entry) {
    int number = 0;
    const auto [end, error] = std::from_chars(key.begin(), key.end(), number);
    // The whole key has to be a number: "12" gives 12, while "12a" stops before its end and an
    // empty key gives an error.
    if (error != std::errc{} || end != key.end())
        entry.fail("a lesson object's number as the key");
    return number;
}

void readLessons(TableLessons& table, const Kitchen& kitchen, const Json& lessons) {
    if (const auto objects = lessons.find("objects"))
        for (const auto& [key, name] : objects->members())
            addStations(table.objectsForTutorial[objectNumber(key, name)], kitchen, name);
    for (const auto& [id, names] : lessons["pointers"].members()) {
        // An id without a chain of steps is refused before any of its stations are added, which
        // catches a misspelt lesson.
        if (chainOf(id).empty())
            names.fail("a lesson's id as the key");
        for (const Json& name : names.items())
            addStations(table.pointers[id], kitchen, name);
    }
}

} // namespace

void buildLessons(Node& parent, Kitchen& kitchen, const Json& layout) {
    auto [tutorial, pointer] = buildHints(parent);
    pointer.keepClear = ordersArea;
    tutorial.table = kitchen.manager<TableLessons>();
    kitchen.lessons = tutorial;
    // A layout without lessons still gets its tutorial nodes; nothing is added to the tables.
    if (const auto lessons = layout.find("lessons"))
        readLessons(*tutorial.table, kitchen, *lessons);
}

NewTutorial& buildGuide(Node& scene, const Json& positions) {
    auto [tutorial, pointer] = buildHints(scene);
    tutorial.node().add<MainMenuTutorial>();
    int index = 0;
    for (const Json& position : positions.items()) {
        std::vector<std::string> names;
        for (const Json& name : position.items())
            names.push_back(name.asString());
        // An empty list of names still uses up its number, so later positions keep theirs.
        pointer.PositionofGameobjectsInGamePlay[index++] = targetNamed(scene, std::move(names));
    }
    return pointer;
}

} // namespace ladle
