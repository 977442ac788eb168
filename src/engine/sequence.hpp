#pragma once

#include "engine/handle.hpp"

#include <coroutine>
#include <exception>
#include <utility>

namespace ladle {

namespace detail {
class SequenceRun;
}

/// A timed sequence: a coroutine that `Component::start` runs.
///
///     Sequence Stove::cook(float seconds) {
///         co_await wait(seconds);
///         co_await tween(ring).scaleTo(0, 0.2f);
///         co_await burn();
///     }
///
/// Take arguments by value, and never write one as a capturing lambda.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// At its end a nested sequence hands control back to the one that awaits it.
    struct Return : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept {
            return frame.promise().caller;
        }
    };

    struct promise_type {
        detail::SequenceRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Sequence(Sequence&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Sequence();

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class detail::SequenceRun;
    explicit Sequence(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Names a started sequence so that it can be stopped. Dropping it stops nothing, and a copy is
/// empty: a copied component does not inherit the original's sequences.
class RunningSequence {
public:
    RunningSequence() = default;
    explicit RunningSequence(ObjectId run) : run_(run) {}
    RunningSequence(const RunningSequence&) {}
    RunningSequence(RunningSequence&&) = default;
    RunningSequence& operator=(RunningSequence&&) = default;

    bool isRunning() const { return detail::resolve(run_) != nullptr; }
    /// Does nothing when it has ended. A sequence that stops itself runs on to its next wait.
    void stop();

private:
    ObjectId run_;
};

/// Game time follows the time scale; real time goes on under a dialog that has stopped the game.
enum class TimeBase : std::uint8_t { Game, Real };

struct [[nodiscard]] Wait : std::suspend_always {
    float seconds;
    TimeBase base;

    void await_suspend(Sequence::Frame frame) const;
};

/// A wait of 0 or less lasts one step.
inline Wait wait(float seconds) {
    return {{}, seconds, TimeBase::Game};
}

inline Wait waitRealTime(float seconds) {
    return {{}, seconds, TimeBase::Real};
}

inline Wait nextStep() {
    return waitRealTime(0);
}

} // namespace ladle
