#pragma once

#include <string>
#include <vector>

namespace ladle {

class Json;

/// The "content" member of `settings.json`. An address is one that a `Download` takes.
struct ContentSettings {
    /// The settings hold one list for each of these, in the same order.
    struct Entry {
        /// Also the name of the restaurant whose levels need it.
        std::string assetBundleName;
        std::string url;
        std::string backupUrl;
        /// A scene that the bundle must hold.
        std::string sceneName;
    };

    /// Throws `AssetError`.
    explicit ContentSettings(const Json& content);

    /// Of the manifest.
    std::string versionUrl;
    std::string backupVersionUrl;
    std::vector<Entry> bundles;
    /// The tips, in English.
    std::vector<std::string> Instructions;
};

} // namespace ladle
