#pragma once

#include "engine/archive.hpp"
#include "engine/bundle_hash.hpp"
#include "engine/handle.hpp"

#include <filesystem>
#include <memory>
#include <vector>

namespace ladle {

/// A loaded archive of data: while it lives, its files lie over the shipped assets.
class Bundle : public Object {
public:
    /// Writes `files` into `folder`, which is removed again with the bundle. Throws
    /// `std::runtime_error` when that cannot be done.
    Bundle(const ArchiveFiles& files, std::filesystem::path folder);
    Bundle(const Bundle&) = delete;
    ~Bundle() override;

    /// The asset name of the description of the scene `name`.
    [[nodiscard]] static std::string scenePath(std::string_view name);
    /// Those of its scene descriptions.
    [[nodiscard]] const std::vector<std::string>& scenePaths() const { return scenePaths_; }

private:
    std::filesystem::path folder_;
    std::vector<std::string> scenePaths_;
};

/// Keeps downloaded bundles in the data folder, and owns those that are loaded. The App owns it,
/// and ends it before the engine.
///
/// Nothing here throws: what cannot be done logs a warning, and gives false or an empty handle. A
/// file that it writes appears whole or not at all.
class Bundles {
public:
    static inline Bundles* instance = nullptr;

    explicit Bundles(const std::filesystem::path& dataFolder);
    Bundles(const Bundles&) = delete;
    ~Bundles();

    Handle<Bundle> load(std::string_view bytes);
    /// Does nothing with an empty handle.
    void unload(Handle<Bundle> bundle);

    // The cache, where a bundle is known by its hash

    bool cache(std::string_view bytes);
    /// Empty also when the cached file no longer has that hash.
    Handle<Bundle> loadCached(const BundleHash& hash);
    void dropCached(const BundleHash& hash);

    // The content folder, where a bundle is known by a plain file name

    /// Refuses what could not be loaded.
    bool save(std::string_view fileName, std::string_view bytes);
    /// Whether the file is there, and can be loaded.
    [[nodiscard]] bool isSaved(std::string_view fileName) const;
    Handle<Bundle> loadSaved(std::string_view fileName);

private:
    [[nodiscard]] std::filesystem::path cachedFile(const BundleHash& hash) const;
    [[nodiscard]] std::string readSaved(std::string_view fileName) const;
    void writeWhole(const std::filesystem::path& file, std::string_view bytes) const;

    std::filesystem::path cacheFolder_;
    std::filesystem::path contentFolder_;
    /// Holds unpacked bundles and half-written files, neither of which outlasts the App.
    std::filesystem::path workFolder_;
    std::vector<std::unique_ptr<Bundle>> loaded_;
    int loads_ = 0;
};

/// The last segment of an address's path, without any query.
[[nodiscard]] std::string fileNameOf(std::string_view address);
/// The same without its extension.
[[nodiscard]] std::string fileStemOf(std::string_view address);

} // namespace ladle
