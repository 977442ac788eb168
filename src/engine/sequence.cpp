/*
 * Runs coroutines as timed sequences. A started one runs at once to its first wait, which notes in
 * its `SequenceRun` the innermost frame and when it is due; `advance()` then resumes what is due
 * and frees what has ended. Nested sequences share the run of their caller, and a failure passes
 * outwards through `await_resume()`.
 */
#include "engine/sequences.hpp"
#include "engine/timeline.hpp"

namespace ladle {

Sequence::~Sequence() {
    if (frame_)
        frame_.destroy();
}

Sequence::Frame Sequence::await_suspend(Frame caller) {
    frame_.promise().run = caller.promise().run;
    frame_.promise().caller = caller;
    // Returning the frame starts the nested sequence at once, without a step in between.
    return frame_;
}

void Sequence::await_resume() const {
    if (frame_.promise().failure)
        std::rethrow_exception(frame_.promise().failure);
}

void RunningSequence::stop() {
    if (Object* run = detail::resolve(run_))
        static_cast<detail::SequenceRun*>(run)->end();
}

void Wait::await_suspend(Sequence::Frame frame) const {
    frame.promise().run->sleep(frame, base, timeline().cursor(base) + std::max(seconds, 0.0f));
}

namespace detail {

// `waiting_` copies the frame out of `sequence_`, so `sequence_` must stay declared before it.
SequenceRun::SequenceRun(const Object& owner, Sequence sequence)
    : sequence_(std::move(sequence)), owner_(owner.id()), waiting_(sequence_.frame_) {
    waiting_.promise().run = this;
}

void SequenceRun::resume() {
    waiting_.resume();
    if (!sequence_.frame_.done())
        return;
    // Ended before the failure is rethrown, so a sequence that threw is not resumed again.
    end();
    sequence_.await_resume();
}

void SequenceRun::resumeIfDue() {
    Timeline& time = timeline();
    if (!resolve(owner_) || (awaitsTween_ && !resolve(tweenChain_)))
        end();
    // A sequence that went to sleep in this step is passed over, so even a wait of 0 lasts until
    // the next one.
    if (isAlive() && !awaitsTween_ && sleptInStep_ < time.step() && time.hasReached(base_, due_))
        time.at(base_, due_, [this] { resume(); });
}

void SequenceRun::sleep(Sequence::Frame frame, TimeBase base, double until) {
    waiting_ = frame;
    sleptInStep_ = timeline().step();
    wake(base, until);
}

void SequenceRun::sleepUntilWoken(Sequence::Frame frame, ObjectId tweenChain) {
    waiting_ = frame;
    sleptInStep_ = timeline().step();
    awaitsTween_ = true;
    tweenChain_ = tweenChain;
}

void SequenceRun::wake(TimeBase base, double moment) {
    awaitsTween_ = false;
    base_ = base;
    due_ = moment;
}

} // namespace detail

RunningSequence Sequences::start(const Object& owner, Sequence sequence) {
    // This refers to the run, not to its slot in the vector, and so stays valid when `resume()`
    // starts others and `runs_` grows.
    auto& run =
        *runs_.emplace_back(std::make_unique<detail::SequenceRun>(owner, std::move(sequence)));
    run.resume();
    return RunningSequence(run.id());
}

void Sequences::stopAllOf(const Object& owner) {
    for (const auto& run : runs_)
        if (run->owner() == owner.id())
            run->end();
}

void Sequences::advance() {
    // By index, as a sequence may start others.
    for (std::size_t index = 0; index < runs_.size(); ++index)
        runs_[index]->resumeIfDue();
    std::erase_if(runs_, [](const auto& run) { return !run->isAlive(); });
}

} // namespace ladle
