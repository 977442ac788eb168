#pragma once

#include "engine/input.hpp"

#include <functional>
#include <memory>

namespace ladle {

class Assets;
class Audio;
class Store;
class WallClock;

/// Runs the stage. It never draws and reads no clock or device of its own, so a seed and a list
/// of inputs replay exactly. One exists at a time, on the main thread; while it does, `stage()`,
/// `store()`, `timeline()`, `rng()` and their like reach its parts.
class Engine {
public:
    /// What the engine is given. All of it must outlive the engine.
    struct Surroundings {
        Assets& assets;
        Store& store;
        Audio& audio;
        const WallClock& wallClock;
        std::uint64_t seed = 0;
    };

    /// Hands work to the main thread, from any thread. Work posted after the engine's end is
    /// dropped.
    using Poster = std::function<void(std::function<void()>)>;

    explicit Engine(const Surroundings& surroundings);
    /// Destroys every node without committing: call `shutDown` first on an orderly end.
    ~Engine();

    /// Queues input for the next step.
    void send(const InputEvent& event);
    /// Posted work and input, first-frame entry points, tweens, sequences, per-frame entry points,
    /// a scene load that is due, destruction, and one commit of the store.
    void step(double realSeconds);

    /// The app goes to the background or comes back. Commits the store.
    void setPaused(bool paused);
    void setFocused(bool focused);
    /// Tells the components, destroys every node and commits the store.
    void shutDown();

    /// Asks whoever runs the engine to end the app after this step.
    void requestQuit();
    bool isQuitRequested() const;

    Poster poster() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

/// The running engine.
Engine& engine();

} // namespace ladle
