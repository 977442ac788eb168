/*
 * Unpacks the zip archives named in the manifest, giving each a place in the temporary folder
 * under its hash, until a std::runtime_error ends the mounting, which is logged and leaves the
 * earlier bundles mounted.
 */
#include "playtest/shipped_bundles.hpp"

#include "engine/assets.hpp"
#include "engine/log.hpp"

namespace ladle::playtest {

ShippedBundles::ShippedBundles() {
    try {
        mountAll();
    } catch (const std::runtime_error& error) {
        log::debug("{}", error.what());
    }
}

void ShippedBundles::mountAll() {
    constexpr std::string_view manifest = "bundles/manifest.json";
    for (const auto& [name, hash] : parseBundleManifest(assets().read(manifest), manifest))
        bundles_.emplace_back(unpackArchive(assets().read("bundles/" + name + ".zip")),
                              folder_.path() / hash.text());
}

} // namespace ladle::playtest
