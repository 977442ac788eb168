/*
 * Turns the settings' parallel lists into one entry for each bundle, and insists on at least one
 * tip.
 */
#include "frontend/content/content_settings.hpp"

#include "engine/json.hpp"

namespace ladle {

ContentSettings::ContentSettings(const Json& content)
    : versionUrl(content["versionUrl"].asString()),
      backupVersionUrl(content["backupVersionUrl"].asString()) {
    // The list of names sets the count. Entry 2 takes item 2 of all four lists, so the other three
    // must be at least as long.
    for (std::size_t index = 0; index < content["assetBundleNames"].size(); ++index) {
        const auto from = [&](std::string_view list) { return content[list].at(index).asString(); };
        bundles.push_back({from("assetBundleNames"), from("urls"), from("backupUrl"),
                           from("sceneNamesToAsseign")});
    }
    for (const Json& tip : content["Instructions"].items())
        Instructions.push_back(tip.asString());
    if (Instructions.empty())
        content["Instructions"].fail("at least one tip");
}

} // namespace ladle
