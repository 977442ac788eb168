/*
 * Turns the arguments into driver options, starts the game, and then runs commands from standard
 * input until it ends. The exit status is 1 if a command answered with an error or an exception
 * got out, else 0 once the input is used up.
 */
#include "engine/log.hpp"
#include "playtest/commands.hpp"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

namespace ladle::playtest {
namespace {

/// Answers each line of standard input, and returns the exit status.
int serve(Driver& game) {
    int status = 0;
    for (std::string line; std::getline(std::cin, line);) {
        const Answer answer = runCommand(game, line);
        if (answer.is_null())
            continue;
        // Invalid UTF-8 is replaced, where `dump` would throw by default. `endl` flushes, so a
        // program that waits for the answer gets it at once.
        std::cout << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
        // A refused command does not stop the loop, but the exit status remembers it.
        if (answer.contains("error"))
            status = 1;
        // Thrown only after the answer is printed, so the reader still learns the cause.
        if (game.hasFailed())
            throw std::runtime_error(answer.value("error", "the game has failed"));
    }
    return status;
}

} // namespace
} // namespace ladle::playtest

int main(int argc, char** argv) try {
    using namespace ladle;
    playtest::Driver::Options options;
    bool verbose = false;

    CLI::App arguments("Runs Ladle Lane with no display, on a simulated clock. Reads a command a "
                       "line, and answers each with a line of JSON.",
                       "playtest");
    arguments
        .add_option("--data-dir", options.dataFolder,
                    "Keep the save here; without it the save is temporary")
        ->type_name("DIR");
    arguments.add_option("--assets", options.assets, "Use this copy of the game's assets")
        ->type_name("DIR");
    arguments.add_option("--seed", options.seed, "Seed the game and the monkey")->type_name("N");
    arguments.add_flag("--window", options.window, "Draw every step into a real window");
    arguments.add_option("--draw-every", options.stepsPerFrame, "Draw only every N-th step")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    arguments.add_flag("--verbose", verbose, "Log everything that the game does");
    arguments.footer("Commands:\n" + playtest::describeCommands());
    // Returns from `main` by itself for `--help` or a wrong argument, before any game starts.
    CLI11_PARSE(arguments, argc, argv);

    if (verbose)
        log::setLevel(log::Level::Debug);
    playtest::Driver game(options);
    return playtest::serve(game);
} catch (const std::exception& error) {
    ladle::log::error("{}", error.what());
    return 1;
}
