/*
 * Holds the state of the one running engine and drives it a step at a time. Input and work from
 * other threads are only queued on arrival; `step` drains both queues first, then advances the
 * stage and its animations, and commits the store last. Pausing and shutting down commit the store
 * on their own. The free accessor functions at the end read a single pointer, which is set for as
 * long as an engine exists.
 */
#include "engine/engine.hpp"

#include "engine/assets.hpp"
#include "engine/audio.hpp"
#include "engine/clock.hpp"
#include "engine/pointers.hpp"
#include "engine/random.hpp"
#include "engine/sequences.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "engine/timeline.hpp"
#include "engine/tweens.hpp"

#include <mutex>

namespace ladle {

namespace {

/// Work that other threads have left for the main thread.
class Mailbox {
public:
    void post(std::function<void()> work) {
        const std::scoped_lock lock(mutex_);
        work_.push_back(std::move(work));
    }

    // Swaps the queue out, so that the work runs without the lock held and may itself post; what
    // it posts waits for the next step.
    std::vector<std::function<void()>> take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(work_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> work_;
};

// Not guarded by a lock, so the accessors belong on the main thread.
Engine::State* running = nullptr;

Engine::State& current() {
    if (!running)
        throw std::logic_error("no engine is running: make an Engine first");
    return *running;
}

} // namespace

struct Engine::State {
    State(Engine& owner, const Surroundings& given)
        : engine(owner), surroundings(given), atlases(given.assets), random(given.seed) {}

    Engine& engine;
    Surroundings surroundings;
    Atlases atlases;
    Random random;
    Timeline timeline;
    Tweens tweens;
    Sequences sequences;
    Stage stage;
    Pointers pointers;
    std::vector<InputEvent> input;
    std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;

    // While the stage is loading, events are dropped rather than kept for later, Back included.
    void handle(const InputEvent& event) {
        if (stage.isLoading())
            return pointers.cancel();
        switch (event.kind) {
        case InputEvent::Kind::Press: return pointers.press(stage.root(), event);
        case InputEvent::Kind::Move: return pointers.move(event);
        case InputEvent::Kind::Release: return pointers.release(stage.root(), event);
        case InputEvent::Kind::Wheel: return pointers.turnWheel(stage.root(), event);
        case InputEvent::Kind::Back: return stage.pressBack();
        }
    }
};

Engine::Engine(const Surroundings& surroundings) {
    if (running)
        throw std::logic_error("an engine is already running: end it before making another");
    state_ = std::make_unique<State>(*this, surroundings);
    // Set only once the state is complete, so a constructor that throws leaves no engine
    // registered.
    running = state_.get();
}

// The nodes go while `running` is still set, so that code run by their destruction can still use
// the accessors.
Engine::~Engine() {
    state_->sequences.clear();
    state_->tweens.clear();
    state_->stage.freeDestroyed();
    state_->stage.root_.reset();
    running = nullptr;
}

void Engine::send(const InputEvent& event) {
    state_->input.push_back(event);
}

void Engine::step(double realSeconds) {
    State& state = *state_;
    for (const auto& work : state.mailbox->take())
        work();
    // Handling an event may call `send`, which would invalidate a loop over the live list; such
    // events wait for the next step.
    for (const InputEvent& event : std::exchange(state.input, {}))
        state.handle(event);
    state.stage.runStarts();
    state.timeline.advance(realSeconds);
    state.tweens.advance();
    state.sequences.advance();
    state.stage.runUpdates(state.timeline.stepLength(TimeBase::Game));
    state.stage.advanceLoad(float(realSeconds));
    state.stage.freeDestroyed();
    state.surroundings.store.commit();
}

// Does nothing when the value is unchanged. The commit follows the announcement, so that it takes
// in whatever components store in answer.
void Engine::setPaused(bool paused) {
    if (std::exchange(state_->paused, paused) == paused)
        return;
    state_->pointers.cancel();
    state_->surroundings.audio.setPaused(paused);
    state_->stage.announcePause(paused);
    state_->surroundings.store.commit();
}

void Engine::setFocused(bool focused) {
    if (std::exchange(state_->focused, focused) != focused)
        state_->stage.announceFocus(focused);
}

// Components hear of the quit before the stage is cleared, and the commit comes last to take in
// what they store on the way out.
void Engine::shutDown() {
    state_->stage.announceQuit();
    state_->stage.clear();
    state_->stage.freeDestroyed();
    state_->surroundings.store.commit();
}

void Engine::requestQuit() {
    state_->quitRequested = true;
}

bool Engine::isQuitRequested() const {
    return state_->quitRequested;
}

// Holds the mailbox weakly: a poster kept past the engine's end finds nothing to lock and drops
// the work.
Engine::Poster Engine::poster() const {
    return [weak = std::weak_ptr(state_->mailbox)](std::function<void()> work) {
        if (const auto mailbox = weak.lock())
            mailbox->post(std::move(work));
    };
}

// clang-format off
Engine& engine() { return current().engine; }
Assets& assets() { return current().surroundings.assets; }
Audio& audio() { return current().surroundings.audio; }
Store& store() { return current().surroundings.store; }
const WallClock& wallClock() { return current().surroundings.wallClock; }
Atlases& atlases() { return current().atlases; }
Random& rng() { return current().random; }
Sequences& sequences() { return current().sequences; }
Stage& stage() { return current().stage; }
Timeline& timeline() { return current().timeline; }
Tweens& tweens() { return current().tweens; }
// clang-format on

} // namespace ladle
