/*
 * Turns bytes into hashes of fixed width, and reads and writes the JSON table that lists them.
 * Parsing accepts only the spelling that hashing gives, so comparing two hashes as text is enough.
 */
#include "engine/bundle_hash.hpp"

#include "engine/json.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <xxhash.h>

namespace ladle {
namespace {

constexpr std::size_t hashDigits = 32;
constexpr const char* manifestKey = "AssetBundleManifest";

} // namespace

BundleHash BundleHash::of(std::string_view bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    // Padding keeps each half at 16 digits: a high half of 1 gives fifteen zeros and a 1.
    return BundleHash(fmt::format("{:016x}{:016x}", hash.high64, hash.low64));
}

std::optional<BundleHash> BundleHash::parse(std::string_view text) {
    if (text.size() != hashDigits || text.find_first_not_of("0123456789abcdef") != text.npos)
        return std::nullopt;
    return BundleHash(text);
}

BundleManifest parseBundleManifest(std::string_view text, std::string_view source) {
    BundleManifest manifest;
    for (const auto& [name, entry] : Json::parse(text, source)[manifestKey].members()) {
        const auto hash = BundleHash::parse(entry.asString());
        if (!hash)
            entry.fail("32 hexadecimal digits");
        manifest.emplace(name, *hash);
    }
    return manifest;
}

std::string formatBundleManifest(const BundleManifest& manifest) {
    // The inner object is there from the start, so an empty manifest still writes its key.
    nlohmann::json root{{manifestKey, nlohmann::json::object()}};
    for (const auto& [name, hash] : manifest)
        root[manifestKey][name] = hash.text();
    return root.dump(2) + '\n';
}

} // namespace ladle
