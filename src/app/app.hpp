#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace ladle {

class WallClock;
struct LocalDevice;

/// One life of the game: it owns the save, the engine, the platform and all that outlives a scene.
/// Whoever runs it supplies the window, the input and the passing of time. One exists at a time;
/// while it does, `engine()`, `stage()`, `store()` and the `instance` statics reach its parts.
class App {
public:
    struct Options {
        std::filesystem::path assets;
        /// Holds the save and whatever else the game writes.
        std::filesystem::path dataFolder;
        /// Must outlive the App.
        const WallClock& clock;
        std::shared_ptr<LocalDevice> device;
        std::uint64_t seed = 0;
        /// Plays into a `SilentAudio` and leaves the sound card alone.
        bool silent = false;
    };

    /// The first scene appears in the first step. Throws `AssetError` or `StoreError`.
    explicit App(const Options& options);
    /// Saves nothing, so that a step which threw leaves no half of its changes behind.
    ~App();

    void step(double realSeconds);
    /// Opens the sound card, unless the App is silent or has opened it. Until then it plays into
    /// silence, so that whoever runs it may show a first frame sooner.
    void openSound();
    /// The orderly end: the components hear of it, and the save is committed.
    void shutDown();

    static std::filesystem::path saveFileIn(const std::filesystem::path& dataFolder);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace ladle
