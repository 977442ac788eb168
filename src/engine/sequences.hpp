#pragma once

#include "engine/sequence.hpp"

#include <memory>
#include <vector>

namespace ladle {

namespace detail {

/// A started sequence and what it waits for. Once ended it is only freed between two steps'
/// passes, so a sequence may stop itself or destroy its owner.
class SequenceRun : public Object {
public:
    SequenceRun(const Object& owner, Sequence sequence);

    ObjectId owner() const { return owner_; }
    void end() { retire(); }
    /// Runs it to its next wait, and rethrows what it throws.
    void resume();
    void resumeIfDue();

    void sleep(Sequence::Frame frame, TimeBase base, double until);
    void sleepUntilWoken(Sequence::Frame frame, ObjectId tweenChain);
    void wake(TimeBase base, double moment);

private:
    Sequence sequence_;
    ObjectId owner_;
    /// The innermost of the nested sequences.
    Sequence::Frame waiting_;
    TimeBase base_ = TimeBase::Game;
    double due_ = 0;
    std::uint64_t sleptInStep_ = 0;
    bool awaitsTween_ = false;
    ObjectId tweenChain_;
};

} // namespace detail

/// All started sequences, in the order they began. The engine's own: use `Component::start`.
class Sequences {
public:
    RunningSequence start(const Object& owner, Sequence sequence);
    void stopAllOf(const Object& owner);
    /// Resumes those whose wait is over.
    void advance();
    void clear() { runs_.clear(); }

private:
    std::vector<std::unique_ptr<detail::SequenceRun>> runs_;
};

Sequences& sequences();

} // namespace ladle
