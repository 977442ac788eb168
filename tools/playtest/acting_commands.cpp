/*
 * Offers the driver's actions as text commands. A handler reads its arguments by position, calls
 * the driver and turns the outcome into a JSON answer. The table at the end ties each handler to
 * its usage and help text, and is what the rest of the program gets to see.
 */
#include "platform/local/local_platform.hpp"
#include "playtest/commands.hpp"

#include <nlohmann/json.hpp>

#include <climits>

namespace ladle::playtest {
namespace {

// "hit" is present even when nothing took the press, and is null then; "blockedBy" appears only if
// there is a blocker.
Answer describe(const Hit& hit) {
    Answer answer{{"hit", hit.taker ? Answer(*hit.taker) : Answer()}};
    if (hit.blocker)
        answer["blockedBy"] = *hit.blocker;
    return answer;
}

Answer wait(Driver& game, const Arguments& arguments) {
    const Cost cost = game.wait(arguments.seconds(0));
    // Costs come as totals and are answered as means per step: 6000 microseconds over 120 steps
    // give 50. At least 1 is used as the divisor, so a wait too short for a step does not divide
    // by zero.
    const double steps = std::max<double>(cost.steps, 1);
    return {{"steps", cost.steps},
            {"stepMicros", cost.stepMicros / steps},
            {"drawMicros", cost.drawMicros / steps},
            {"drawCalls", cost.drawCalls / steps}};
}

Answer tap(Driver& game, const Arguments& arguments) {
    // Without a number, the first shown node of that name is meant.
    const int index = arguments.size() > 1 ? arguments.integer(1, 0, INT_MAX) : 0;
    return describe(game.tap(arguments.text(0), index));
}

Answer press(Driver& game, const Arguments& arguments) {
    return describe(game.press(arguments.point(0)));
}

Answer drag(Driver& game, const Arguments& arguments) {
    // A point takes two arguments, so the second one starts at position 2.
    return describe(game.drag(arguments.point(0), arguments.point(2)));
}

Answer back(Driver& game, const Arguments&) {
    game.back();
    // An empty hit gives this command the same form of answer as the presses, with a null "hit".
    return describe({});
}

Answer away(Driver& game, const Arguments& arguments) {
    game.away(arguments.seconds(0));
    return {};
}

Answer network(Driver& game, const Arguments& arguments) {
    const std::string& state = arguments.text(0);
    // Checked before the device is touched, so a misspelt state leaves the network as it was
    // instead of counting as off.
    if (state != "on" && state != "off")
        throw CommandError("the network is either on or off");
    game.device().networkReachable = state == "on";
    return {};
}

Answer restart(Driver& game, const Arguments& arguments) {
    game.restart(arguments.size() > 0 ? arguments.seconds(0) : 0);
    return {};
}

// The functions read arguments by the positions that the usage texts show, so change both
// together.
constexpr Command commands[] = {
    {"wait S", "Run S seconds, at 60 steps a second", wait},
    {"tap NAME [N]", "Press the centre of the N-th shown node of that name, from 0", tap},
    {"press X Y", "Press a pixel of the 1280x720 window", press},
    {"drag X Y X Y", "Drag from one pixel to another", drag},
    {"back", "Press the back key", back},
    {"away S", "Send the app to the background for S seconds", away},
    {"network on|off", "Set what the platform reports", network},
    {"restart [S]", "End the app and start it on the same save, S seconds later", restart},
};

} // namespace

// The span points into an array with static lifetime, so callers may keep it.
std::span<const Command> actingCommands() {
    return commands;
}

} // namespace ladle::playtest
