#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ladle {

/// A missing or malformed asset. The message names the file, the place and what was expected.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game's read-only files, by names such as "text/localizedText_en.json".
class Assets {
public:
    explicit Assets(std::string folder) : folders_{std::move(folder)} {}

    /// The folder that ships with the game.
    const std::string& folder() const { return folders_.front(); }
    /// Lays a folder of downloaded files over the ones already there.
    void mount(std::string extraFolder);
    void unmount(std::string_view extraFolder);

    bool exists(std::string_view name) const;
    /// Where the file is or, when no folder holds it, where it should have shipped.
    std::string path(std::string_view name) const;
    /// In bytes. Throws `AssetError`.
    std::size_t sizeOf(std::string_view name) const;
    /// The file's bytes, or the `most` that begin at `from`. Throws `AssetError`.
    std::string read(std::string_view name, std::size_t from = 0,
                     std::size_t most = std::string::npos) const;

private:
    std::vector<std::string> folders_;
};

/// The running engine's assets.
Assets& assets();

} // namespace ladle
