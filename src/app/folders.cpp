/*
 * Picks the folder to read assets from and the folder to write to, using the program's own
 * location and the environment. Neither function creates a folder.
 */
#include "app/folders.hpp"

#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace ladle {
namespace {

namespace fs = std::filesystem;

/// XDG has an empty or relative folder count as unset.
std::optional<fs::path> folderFrom(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? std::optional<fs::path>(value) : std::nullopt;
}

} // namespace

fs::path shippedAssetsFolder() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = programFolder / "assets";
    const fs::path installed = programFolder.parent_path() / "share" / "ladle-lane";
    // The installed folder is used only when nothing stands beside the program; with neither
    // there, `beside` is returned.
    return !exists(beside) && exists(installed) ? installed : beside;
}

fs::path userDataFolder() {
    if (const auto data = folderFrom("XDG_DATA_HOME"))
        return *data / "ladle-lane";
    if (const auto home = folderFrom("HOME"))
        return *home / ".local" / "share" / "ladle-lane";
    throw std::runtime_error("There is no home folder for the save: name one with --data-dir.");
}

} // namespace ladle
