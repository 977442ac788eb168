#pragma once

#include "data/game_data.hpp"
#include "support/platform_fixture.hpp"

#include <optional>

namespace ladle {

/// An engine, the platform and the game's data, with an empty scene and no language chosen.
class DataFixture : public PlatformFixture {
protected:
    DataFixture() { data_.emplace(); }

    /// Lays a file over the shipped one of that name; `restartData` reads it.
    void replaceAsset(std::string_view name, std::string_view content) {
        writeFile(overlay_.path() / name, content);
        assets_.unmount(overlay_.path().string());
        assets_.mount(overlay_.path().string());
    }

    /// As a new run of the game on the same save.
    void restartData() { data_.emplace(); }

    /// The message with which the data refuses to load; empty when it loads.
    std::string loadError() {
        try {
            restartData();
        } catch (const AssetError& error) {
            return error.what();
        }
        return {};
    }

    TemporaryFolder overlay_;
    std::optional<GameData> data_;
};

} // namespace ladle
