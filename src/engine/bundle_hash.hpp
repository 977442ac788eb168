#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ladle {

/// The 128-bit xxHash of a bundle's bytes.
class BundleHash {
public:
    [[nodiscard]] static BundleHash of(std::string_view bytes);
    /// Nothing unless `text` is what `text()` gives.
    [[nodiscard]] static std::optional<BundleHash> parse(std::string_view text);

    /// 32 lower-case hexadecimal digits, and so safe as a file name.
    [[nodiscard]] const std::string& text() const { return text_; }
    friend bool operator==(const BundleHash&, const BundleHash&) = default;

private:
    explicit BundleHash(std::string_view text) : text_(text) {}

    std::string text_;
};

/// The hash of each bundle, by the bundle's file name without its extension. As a file:
///
///     {"AssetBundleManifest": {"shawarma_court": "5f0c..."}}
using BundleManifest = std::map<std::string, BundleHash>;

/// `source` names the text in error messages. Throws `AssetError`.
[[nodiscard]] BundleManifest parseBundleManifest(std::string_view text, std::string_view source);
[[nodiscard]] std::string formatBundleManifest(const BundleManifest& manifest);

} // namespace ladle
