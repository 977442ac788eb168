/*
 * Steps the engine through sequences, tweens and animator clips that share one timeline. Sequences
 * belong to the owner component and most tweens target its node, so hiding or destroying that node
 * shows how the two differ. Each event adds a letter to the diary, which therefore records both
 * what happened and in which order. A missing letter means that a sequence or callback was ended
 * early.
 */
#include "engine/animator.hpp"
#include "engine/graphic.hpp"
#include "engine/timeline.hpp"
#include "engine/tween.hpp"
#include "support/engine_fixture.hpp"

namespace ladle {
namespace {

struct Owner : Component {};

class Timing : public EngineFixture {
protected:
    // The parameters are taken by value: a coroutine keeps copies in its frame, while a reference
    // to a temporary would dangle after the first wait.
    Sequence noteAfter(Wait pause, char mark) {
        co_await pause;
        diary += mark;
    }

    Sequence tick(int times, float seconds) {
        for (int i = 0; i < times; ++i)
            co_await wait(seconds);
        endedAt = timeline().now();
    }

    // Writes 'a' at once, 'b' after one second and 'c' after two, when the tween has ended.
    Sequence nested() {
        diary += 'a';
        co_await noteAfter(wait(1), 'b');
        co_await tween(node).moveLocalTo({10, 0}, 1);
        diary += 'c';
    }

    // Destroying the owner does not cut the running code short, so 'x' is still written. The next
    // wait is never resumed, so 'y' is not.
    Sequence destroyOwner() {
        co_await nextStep();
        node.destroy();
        diary += 'x';
        co_await nextStep();
        diary += 'y';
    }

    static Sequence fail() {
        co_await nextStep();
        throw std::runtime_error("spilt");
    }

    static Sequence awaitFailure() { co_await fail(); }

    Node& node = scene().addChild("node");
    Owner& owner = node.add<Owner>();
    std::string diary;
    double endedAt = 0;
};

TEST_F(Timing, AMinuteOfWaitsOrLinksTakesAMinuteAtAnyFrameRate) {
    // A link must start when the one before it was due, not at the step that noticed its end. With
    // steps of 0.07 a wait of 1 second is noticed after 15 steps, at 1.05, and sixty such waits
    // would drift to 63 seconds. The 200 links of 0.3 seconds also add up to 60.
    for (const double frame : {1.0 / 144, 1.0 / 60, 0.07}) {
        const double began = timeline().now();
        double chainEndedAt = endedAt = 0;
        owner.start(tick(60, 1));
        const Tween chain = tween(node);
        for (int link = 0; link < 200; ++link)
            chain.scaleTo(1, 0.3f);
        chain.then([&] { chainEndedAt = timeline().now(); });
        while (timeline().now() < began + 61)
            engine_.step(frame);
        EXPECT_NEAR(endedAt - began, 60, frame) << frame;
        EXPECT_NEAR(chainEndedAt - began, 60, frame) << frame;
    }
}

TEST_F(Timing, ATweenAndAWaitOfEqualLengthEndInOneStepTheTweenFirst) {
    for (const float seconds : {0.0f, 0.01f, 0.1f, 0.3f, 1.0f, 7.0f}) {
        diary.clear();
        // The wait starts before the tween, yet the expected order is "tw", so the order comes
        // from the timeline and not from who started first.
        owner.start(noteAfter(wait(seconds), 'w'));
        tween(node).scaleTo(2, seconds).then([&] { diary += 't'; });
        int steps = 0;
        for (; diary.empty(); ++steps)
            step();
        EXPECT_EQ(diary, "tw") << seconds;
        // A length of 0.1 takes 6 steps of 1/60, and 0 still takes one. The 0.001 keeps a rounding
        // excess from counting as a further step.
        EXPECT_EQ(steps, std::max(1, int(std::ceil(seconds * 60 - 0.001f)))) << seconds;
    }
}

TEST_F(Timing, StoppedTimeHoldsOnlyGameTime) {
    timeline().scale = 0;
    owner.start(noteAfter(wait(0.1f), 'g'));
    owner.start(noteAfter(waitRealTime(0.1f), 'r'));
    tween(node).moveLocalTo({10, 0}, 0.1f);
    tween(node).inRealTime().scaleTo(2, 0.1f);
    run(1);
    EXPECT_EQ(diary, "r");
    EXPECT_EQ(node.position.x, 0);
    EXPECT_EQ(node.scale.x, 2);

    timeline().scale = 1;
    // The stopped second did not count, so the game-time wait still needs its full 0.1 seconds.
    run(0.1);
    EXPECT_EQ(diary, "rg");
}

TEST_F(Timing, ASequenceRunsToItsFirstWaitAndAwaitsOthersAndTweens) {
    const RunningSequence running = owner.start(nested());
    EXPECT_EQ(diary, "a");
    run(1.9);
    EXPECT_EQ(diary, "ab");
    run(0.1);
    EXPECT_EQ(diary, "abc");
    EXPECT_FALSE(running.isRunning());
}

TEST_F(Timing, ASequenceEndsWhenStoppedOrHiddenOrItsTweenIsKilled) {
    // Three ways to end without a letter: stopped by hand, hidden while waiting, and started while
    // hidden. The last does not even reach its 'a', and showing the node again revives none of
    // them.
    owner.start(noteAfter(wait(1), 's')).stop();
    owner.start(noteAfter(wait(1), 'h'));
    node.setActive(false);
    owner.start(nested());
    node.setActive(true);
    run(2);
    EXPECT_EQ(diary, "");

    const RunningSequence running = owner.start(nested());
    run(1.5);
    // At 1.5 seconds the sequence is awaiting its tween. Killing that tween ends the sequence
    // instead of resuming it, so 'c' is never written.
    killTweens(node);
    run(2);
    EXPECT_EQ(diary, "ab");
    EXPECT_FALSE(running.isRunning());
}

TEST_F(Timing, ASequenceMayDestroyItsOwnerAndItsFailureIsNotLost) {
    owner.start(awaitFailure());
    // The exception passes from the inner sequence through the awaiting one and out of step(). The
    // timeline must still work for the next sequence.
    EXPECT_THROW(step(), std::runtime_error);
    owner.start(destroyOwner());
    run(1);
    EXPECT_EQ(diary, "x");
}

TEST_F(Timing, ATweenGoesOnWhileHiddenAndEndsWithItsTarget) {
    tween(node).moveLocalTo({100, 0}, 1).ease(Ease::Linear).then([&] { diary += 'a'; });
    tween(node).delay(2).then([&] { diary += 'b'; });
    node.setActive(false);
    run(0.5);
    EXPECT_NEAR(node.position.x, 50, 0.01);
    run(1);
    // At 1.5 seconds the first tween is done but the delay of 2 is not, so destroying the target
    // drops 'b'.
    node.destroy();
    run(1);
    EXPECT_EQ(diary, "a");
}

TEST_F(Timing, TweensAreKilledAndCompletedByTarget) {
    Image& image = node.add<Image>();
    tween(image).fillTo(0, 1).then([&] { diary += 'f'; });
    tween(node).scaleTo(2, 1).then([&] { diary += 's'; }).moveLocalTo({5, 5}, 1);
    tween(node).rotateTo(90, 1).repeatForever();
    run(0.5);

    // Killing leaves the value where it stands, halfway at 0.5, and skips the callback. Completing
    // carries the chain to its end, including the move that had not begun, and runs its callback.
    // The endless rotation has no end to reach; it just stops turning.
    killTweens(image);
    completeTweens(node);
    const float rotation = node.rotation;
    EXPECT_EQ(node.scale, uniform(2));
    EXPECT_EQ(node.position, (Vec2{5, 5}));
    run(2);
    EXPECT_EQ(diary, "s");
    EXPECT_NEAR(image.fillAmount, 0.5, 0.001);
    EXPECT_EQ(node.rotation, rotation);
}

TEST_F(Timing, AMoveReachesItsPointOnScreenThoughItsParentChanges) {
    Node& item = node.addChild("item");
    tween(item).moveTo({200, 100}, 1);
    run(0.5);
    // The target is a point in the world, so it has to be converted through the parent as it is
    // now. With the parent at -50 and half size, the item must end at the local point (500, 200).
    node.position = {-50, 0};
    node.setScale(0.5f);
    run(0.5);
    EXPECT_EQ(item.worldPosition(), (Vec2{200, 100}));
}

TEST_F(Timing, APunchSwingsOutAndReturnsExactly) {
    node.setScale(1.3f);
    tween(node).punchScale(uniform(0.3f), 0.5f, 0);
    run(0.25);
    // Halfway through, the punch adds its whole 0.3 to the 1.3. The end is compared exactly, as
    // repeated punches would otherwise add up small errors.
    EXPECT_NEAR(node.scale.x, 1.6, 0.001);
    run(0.25);
    EXPECT_EQ(node.scale, uniform(1.3f));
}

TEST_F(Timing, AClipThatDoesNotLoopHandsOverToTheNext) {
    const auto pose = [](Node& posed, float phase) { posed.position.x = phase; };
    Animator& animator = node.add<Animator>(std::vector<Clip>{
        {.name = "greet", .seconds = 0.5f, .loops = false, .next = "idle", .pose = pose},
        {.name = "idle", .seconds = 1, .pose = pose}});
    animator.play("greet");
    // "greet" takes the first 0.5 seconds. The other 1.25 are one full round of "idle" and a
    // quarter, which the pose writes to x as 0.25.
    run(1.75);
    EXPECT_EQ(animator.playing(), "idle");
    EXPECT_NEAR(node.position.x, 0.25, 0.02);
    EXPECT_THROW(animator.play("dance"), std::logic_error);
}

} // namespace
} // namespace ladle
