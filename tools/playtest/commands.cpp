/*
 * Runs a line of text as a command and answers in JSON. runCommand splits the line, finds the
 * command in the tables, checks the number of arguments and only then calls it; a std::exception
 * from any of these steps becomes an error answer.
 */
#include "playtest/commands.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace ladle::playtest {
namespace {

constexpr std::array tables{actingCommands,   observingCommands, mapCommands,   statusCommands,
                            campaignCommands, rushCommands,      monkeyCommands};

const Command& commandNamed(const std::string& name) {
    // The first match wins, so a name must not appear in two tables.
    for (const auto table : tables)
        for (const Command& command : table())
            if (command.usage.substr(0, command.usage.find(' ')) == name)
                return command;
    throw CommandError(fmt::format("there is no command \"{}\": --help lists them", name));
}

void checkCount(const Command& command, std::ptrdiff_t arguments) {
    // Each argument follows one space, and an optional one has a bracket: "tap NAME [N]" has 2
    // spaces and 1 bracket, so it takes 1 or 2 arguments.
    const auto most = std::ranges::count(command.usage, ' ');
    const auto optional = std::ranges::count(command.usage, '[');
    if (arguments < most - optional || arguments > most)
        throw CommandError(fmt::format("usage: {}", command.usage));
}

} // namespace

Answer runCommand(Driver& game, std::string_view line) try {
    const std::vector<std::string> words = splitWords(line);
    if (words.empty())
        return nullptr;
    const Command& command = commandNamed(words.front());
    checkCount(command, std::ssize(words) - 1);
    Answer answer = command.run(game, Arguments({words.begin() + 1, words.end()}));
    if (!game.isRunning())
        answer["quit"] = true;
    // A command with nothing to say answers {}, because null is kept for blank and comment lines.
    return answer.is_null() ? Answer::object() : answer;
} catch (const std::exception& error) {
    return {{"error", error.what()}};
}

std::string describeCommands() {
    std::string text;
    for (const auto table : tables)
        for (const Command& command : table())
            text += fmt::format("  {:<28}{}\n", command.usage, command.summary);
    return text;
}

} // namespace ladle::playtest
