/*
 * Reads the command line, then plays one game from start to orderly end. `play` makes the clock,
 * the device, the App and the window in that order and destroys them in reverse, so each outlives
 * what is made after it. An exception from either function is logged and ends the program with 1.
 */
#include "app/app.hpp"
#include "app/folders.hpp"
#include "app/main_loop.hpp"
#include "engine/assets.hpp"
#include "engine/clock.hpp"
#include "engine/log.hpp"
#include "engine/window.hpp"
#include "platform/local/local_notifications.hpp"
#include "platform/local/local_platform.hpp"

#include <CLI/CLI.hpp>

#include <random>

namespace ladle {
namespace {

void play(const std::filesystem::path& dataFolder, bool fullscreen) {
    const SystemClock clock;
    const auto device = std::make_shared<LocalDevice>();
    device->showNotification = showOnDesktop;
    App app({.assets = shippedAssetsFolder(),
             .dataFolder = dataFolder,
             .clock = clock,
             .device = device,
             .seed = std::random_device()()});
    Window window(assets(), {.title = "Ladle Lane", .icon = "icon.png", .fullscreen = fullscreen});
    runMainLoop(app, window);
    // Reached only when the loop returns; an exception passes it by, so a failed step is not
    // committed.
    app.shutDown();
}

} // namespace
} // namespace ladle

int main(int argc, char** argv) try {
    using namespace ladle;
    std::string dataFolder;
    bool fullscreen = false;
    bool verbose = false;

    CLI::App arguments("Ladle Lane, a restaurant cooking game.", "ladle-lane");
    arguments.set_version_flag("--version", "Ladle Lane " LADLE_VERSION);
    arguments
        .add_option("--data-dir", dataFolder,
                    "Keep the save here, not in ~/.local/share/ladle-lane")
        ->type_name("DIR");
    arguments.add_flag("--fullscreen", fullscreen, "Fill the screen");
    arguments.add_flag("--verbose", verbose, "Log everything that the game does");
    // Returns from `main` at once for `--help`, `--version` or a bad argument, before any folder
    // is looked up.
    CLI11_PARSE(arguments, argc, argv);

    if (verbose)
        log::setLevel(log::Level::Debug);
    play(dataFolder.empty() ? userDataFolder() : std::filesystem::path(dataFolder), fullscreen);
    return 0;
} catch (const std::exception& error) {
    ladle::log::error("{}", error.what());
    return 1;
}
