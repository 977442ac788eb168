/*
 * Builds a variant of the shipped assets by linking the entries and writing patched settings
 * beside them.
 */
#include "support/changed_assets.hpp"

#include "support/files.hpp"

#include <nlohmann/json.hpp>

namespace ladle {

namespace fs = std::filesystem;

fs::path assetsWithSettings(const TemporaryFolder& folder, const nlohmann::json& changes) {
    const fs::path shipped = buildFolder() / "assets";
    // The settings are not linked, because writing through the link would change the shipped file.
    for (const fs::path& entry : fs::directory_iterator(shipped))
        if (entry.filename() != "settings.json")
            fs::create_symlink(entry, folder.path() / entry.filename());
    auto settings = nlohmann::json::parse(fileContent(shipped / "settings.json"));
    // Nested objects are merged key by key, and a null removes its key.
    settings.merge_patch(changes);
    writeFile(folder.path() / "settings.json", settings.dump());
    return folder.path();
}

} // namespace ladle
