#pragma once

#include "playtest/arguments.hpp"
#include "playtest/driver.hpp"

#include <nlohmann/json_fwd.hpp>

#include <span>

namespace ladle::playtest {

/// A JSON object.
using Answer = nlohmann::ordered_json;

struct Command {
    /// Its name and a word for each argument, as in "tap NAME [N]"; those in brackets are optional.
    std::string_view usage;
    std::string_view summary;
    /// Called with as many arguments as `usage` allows.
    Answer (*run)(Driver& game, const Arguments& arguments);
};

// The tables of commands, a file each. commands.cpp lists them.

/// Time, input and the world outside the game.
std::span<const Command> actingCommands();
/// The screen, the store and the analytics events.
std::span<const Command> observingCommands();
/// The level in play.
std::span<const Command> statusCommands();
/// The way to the level map.
std::span<const Command> mapCommands();
/// The cook at work.
std::span<const Command> campaignCommands();
/// A kitchen at its busiest.
std::span<const Command> rushCommands();
/// Play at random.
std::span<const Command> monkeyCommands();

/// Runs a line, and answers `{"error": ...}` when that fails. A blank line answers null.
Answer runCommand(Driver& game, std::string_view line);

/// Every command and its summary, a line each.
std::string describeCommands();

} // namespace ladle::playtest
