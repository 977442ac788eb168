/*
 * Reports what the running game shows and holds, for use as commands. The overloads of describe
 * turn nodes, rectangles, analytics events and stored values into answers, and build on each
 * other, as a node does for its bounds. Besides looking, set and settext write to the store and
 * commit it, and shot asks the driver for a picture. The table at the end pairs usage and help
 * with a function, and observingCommands hands it out.
 */
#include "engine/graphic.hpp"
#include "engine/stage.hpp"
#include "engine/timeline.hpp"
#include "playtest/commands.hpp"
#include "playtest/memory.hpp"
#include "playtest/screen.hpp"

#include <nlohmann/json.hpp>

namespace ladle::playtest {
namespace {

template <class... Types>
Answer describe(const std::variant<Types...>& value) {
    return std::visit([](const auto& held) { return Answer(held); }, value);
}

// The answer is an array of left, top, width and height. World y grows upwards, so the top left
// corner takes the low x and the high y before it becomes a pixel. Tenths are kept: 12.34 becomes
// 123.4, rounds to 123 and is answered as 12.3.
Answer describe(const Rect& rect) {
    const auto tenths = [](double pixels) { return std::round(pixels * 10) / 10; };
    const Vec2 topLeft = toPixel({rect.low().x, rect.high().y});
    return {tenths(topLeft.x), tenths(topLeft.y), tenths(rect.size.x), tenths(rect.size.y)};
}

Answer describe(const Node& node) {
    const auto* image = node.get<Image>();
    const auto* label = node.get<Label>();
    // An image that is hidden or has no sprite is answered with null, as is a hidden label below.
    const bool hasSprite = image && image->visible && image->sprite;
    return {{"name", node.name},
            {"rect", describe(node.worldBounds())},
            {"sprite", hasSprite ? Answer(image->sprite->name) : Answer()},
            {"text", label && label->visible ? Answer(label->text) : Answer()},
            {"tappable", isTappable(node)}};
}

Answer describe(const AnalyticsEvent& event) {
    // Begun as an object, so that an event without parameters answers an empty object and not
    // null.
    Answer parameters = Answer::object();
    for (const auto& [name, value] : event.parameters)
        parameters[name] = describe(value);
    return {{"name", event.name}, {"parameters", parameters}};
}

Answer look(Driver&, const Arguments&) {
    Answer answer{{"scene", stage().sceneName()},
                  {"timeScale", timeline().scale},
                  {"nodes", Answer::array()}};
    for (const Node* node : shownNodes())
        answer["nodes"].push_back(describe(*node));
    return answer;
}

Answer shot(Driver& game, const Arguments& arguments) {
    game.shot(arguments.text(0));
    return {};
}

Answer get(Driver&, const Arguments& arguments) {
    const auto value = store().find(arguments.text(0));
    // A key that the store lacks is answered with null, not with an error.
    return {{"value", value ? describe(*value) : Answer()}};
}

Answer set(Driver&, const Arguments& arguments) {
    store().setInt(arguments.text(0), arguments.integer(1));
    store().commit();
    return {};
}

Answer setText(Driver&, const Arguments& arguments) {
    store().setString(arguments.text(0), arguments.text(1));
    store().commit();
    return {};
}

Answer events(Driver& game, const Arguments&) {
    Answer list = Answer::array();
    for (const AnalyticsEvent& event : game.takeEvents())
        list.push_back(describe(event));
    return {{"events", list}};
}

Answer links(Driver& game, const Arguments&) {
    return {{"links", game.takeLinks()}};
}

Answer memory(Driver&, const Arguments&) {
    const MemoryInUse held = memoryInUse();
    return {{"objects", held.objects}, {"heapBytes", held.heapBytes}};
}

constexpr Command commands[] = {
    {"look", "List the shown nodes", look},
    {"shot FILE", "Draw the screen to a PNG file", shot},
    {"get KEY", "Read the store", get},
    {"set KEY N", "Store a number", set},
    {"settext KEY TEXT", "Store a text", setText},
    {"events", "List the analytics events since the last call", events},
    {"links", "List the links opened since the last call", links},
    {"memory", "Count the live objects and the bytes on the heap", memory},
};

} // namespace

std::span<const Command> observingCommands() {
    return commands;
}

} // namespace ladle::playtest
