/*
 * Runs visual effects on small node trees and checks where they stand at chosen moments. Each test
 * builds its nodes, adds an effect component, lets simulated time pass through the fixture, then
 * reads back position, colour, scale or activity. Where a duration may vary, the check uses the
 * middle of its range and a tolerance slightly wider than half of it.
 */
#include "engine/animator.hpp"
#include "engine/timeline.hpp"
#include "frontend/effects/blinking.hpp"
#include "frontend/effects/buttons.hpp"
#include "frontend/effects/coins_animation.hpp"
#include "frontend/effects/curved_text.hpp"
#include "frontend/effects/moving.hpp"
#include "frontend/effects/star_effects.hpp"
#include "frontend/effects/turning.hpp"
#include "support/data_fixture.hpp"

#include <gmock/gmock.h>

namespace ladle {
namespace {

class Effects : public DataFixture {
protected:
    Image& picture(Node& parent) { return parent.addChild("Picture").add<Image>("kit/circle"); }
    Image& picture() { return picture(scene()); }

    // The clips have poses that do nothing, because the tests here look at which clip plays or
    // whether the animator is enabled, not at movement.
    static Animator& animate(Node& node, std::initializer_list<std::string_view> names) {
        std::vector<Clip> clips;
        for (const std::string_view name : names)
            clips.push_back({.name = std::string(name), .pose = [](Node&, float) {}});
        return node.add<Animator>(std::move(clips));
    }

    /// Seconds until `done()`.
    double timeUntil(const std::function<bool()>& done) {
        double seconds = 0;
        // Gives up after 60 simulated seconds, so a condition that does not come about fails the
        // caller's check on the time instead of hanging the run. A condition that already holds
        // gives 0.
        for (; !done() && seconds < 60; seconds += stepSeconds)
            step();
        return seconds;
    }
};

TEST_F(Effects, ADriftEndsAtHomeAndRunsAgainEvenWhenCutShort) {
    Node& holder = scene().addChild("Holder");
    Image& puff = picture(holder);
    puff.node().add<MoveUpAndDisapeareffect>();
    for (const double seconds : {2.0, 3.0}) {
        run(seconds);
        EXPECT_LT(puff.color.a, 0.2f);
        EXPECT_NEAR(puff.node().position.y, 6, 2);
        // Switching the holder off and on interrupts the drift. The next pass must start from home
        // again, or its readings would carry on from the faded, raised state.
        holder.setActive(false);
        holder.setActive(true);
    }
    // At 3.0 seconds the picture was still faded and raised, so the end falls between 3.0 and 3.2.
    // The effect then switches off its parent and puts position and alpha back, ready for the next
    // showing.
    run(3.2);
    EXPECT_FALSE(holder.isActive());
    EXPECT_EQ(puff.node().position, Vec2{});
    EXPECT_EQ(puff.color.a, 1);
}

TEST_F(Effects, AFlightLandsOnItsTargetWhichBounces) {
    Node& target = scene().addChild("Target", {300, 200});
    Node& holder = scene().addChild("Holder", {-50, 0});
    // Kept off until the target and offset are set, so that the flight does not start without
    // them.
    holder.setActive(false);
    auto& flight = picture(holder).node().add<MoveToGiveObjectPosition>();
    flight.TargetObject = target;
    flight.OffSet = {10, 0};
    holder.setActive(true);
    run(1.95);
    // Measured in world space, as the holder is itself displaced: 300 + 10 gives x = 310, which is
    // 360 in the holder's own coordinates.
    EXPECT_LT((flight.node().worldPosition() - Vec2{310, 200}).length(), 1);
    // Now 2.1 seconds in: the flight is over, its picture is back at its start under a hidden
    // holder, and the target is caught in mid-bounce with a scale above 1.
    run(0.15);
    EXPECT_FALSE(holder.isActive());
    EXPECT_EQ(flight.node().position, Vec2{});
    EXPECT_GT(target.scale.x, 1);
}

TEST_F(Effects, RealTimeEffectsGoOnWhileTheGameIsStopped) {
    // Stops game time only. The first two effects must still turn during the next second, while
    // the coin and the shine's countdown wait.
    timeline().scale = 0;
    Node& ratchet = scene().addChild("Ratchet").add<RotateInLoop>().node();
    Node& glide = scene().addChild("Glide").add<rotate>().node();
    Node& coin = scene().addChild("Coin").add<Rotate>().node();
    Animator& shine = animate(scene().addChild("Shine"), {"shine"});
    shine.node().add<StopShineAnimation>(1.5f);
    run(1);
    EXPECT_FLOAT_EQ(ratchet.rotation, -10);
    EXPECT_NEAR(glide.rotation, 6, 0.11);
    EXPECT_EQ(coin.scale.x, 1);
    EXPECT_TRUE(shine.enabled);

    timeline().scale = 1;
    // 1.8 seconds of game time take the coin's x scale from 1 to -1, and outlast the shine's 1.5
    // seconds, after which its animator is switched off.
    run(1.8);
    EXPECT_NEAR(coin.scale.x, -1, 0.01);
    EXPECT_FALSE(shine.enabled);
}

TEST_F(Effects, LightsBlinkWithinTheirTimesAndResumeWhenShownAgain) {
    Node& street = scene().addChild("Street");
    Node& bulb = street.addChild("Sign").addChild("Bulb");
    Node& flame = street.addChild("Lamp").addChild("Flame");
    Image& glint = picture(street);
    bulb.parent()->add<OnOffChild>(2.0f, 3.0f);
    flame.parent()->add<lamponoff>();
    glint.node().add<FadeInOut>(4.0f, 4.0f);
    // Hiding and showing the street interrupts all three effects before the measuring begins; they
    // have to start again by themselves.
    street.setActive(false);
    street.setActive(true);

    // The lit time lies between 2 and 3 seconds, and the dark time that follows must match it
    // closely.
    const double lit = timeUntil([&] { return !bulb.isActive(); });
    EXPECT_NEAR(lit, 2.5, 0.52);
    EXPECT_LT(glint.color.a, 0.3f);
    EXPECT_NEAR(timeUntil([&] { return bulb.isActive(); }), lit, 0.04);
    // The glint takes 4 seconds out and 4 back, 8 in all. Lit and dark time have already used up 2
    // * lit; with lit at 2.5, for example, 3 seconds remain.
    EXPECT_NEAR(2 * lit + timeUntil([&] { return glint.color.a == 1; }), 8, 0.06);
    // These two waits bring the flame to the moment it goes out, so that the third measures a full
    // dark spell, of 0.5 to 1.5 seconds.
    timeUntil([&] { return flame.isActive(); });
    timeUntil([&] { return !flame.isActive(); });
    EXPECT_NEAR(timeUntil([&] { return flame.isActive(); }), 1, 0.52);
}

TEST_F(Effects, ThePizzaBoyRestsBetweenRides) {
    using Controller = PizzaBoyAimationController;
    Animator& boy = animate(scene().addChild("Boy"), {Controller::riding, Controller::resting});
    boy.node().add<Controller>(boy);
    const auto isRiding = [&] { return boy.playing() == Controller::riding; };
    // The first rest lasts 14 to 15 seconds, the ride 7.5, and the rest after it 4 to 7. Each
    // measurement starts where the one before ended, so their order matters.
    EXPECT_NEAR(timeUntil(isRiding), 14.5, 0.52);
    EXPECT_NEAR(timeUntil(std::not_fn(isRiding)), 7.5, 0.02);
    EXPECT_NEAR(timeUntil(isRiding), 5.5, 1.52);
}

TEST_F(Effects, AFillWaitsASecondAndTakesThirty) {
    Image& image = picture();
    image.node().add<ImageFillController>();
    // The runs add up: nothing at 1 second, (16 - 1) / 30 = 0.5 at 16, full at 31, and still full
    // at 36.
    for (const auto [seconds, fill] : {std::pair{1, 0.0}, {15, 0.5}, {15, 1.0}, {5, 1.0}}) {
        run(seconds);
        EXPECT_NEAR(image.fillAmount, fill, 1e-4);
    }
}

TEST_F(Effects, ContentStopsAtItsLimitAndCurvedTextKeepsItsSize) {
    // One unit past the limit of -2500: x is pulled back and y is left alone.
    Node& content = scene().addChild("Content", {-2501, 7}).add<contentNotGreater>().node();
    auto& words = scene().addChild("Words").add<CurvedText>("Round");
    words.radius = 2;
    // The component overrides this 40 with its own 11, and hands its radius on a hundredfold, 2
    // becoming 200.
    words.style.size = 40;
    step();
    EXPECT_EQ(content.position, (Vec2{-2500, 7}));
    EXPECT_EQ(words.style.size, 11);
    EXPECT_EQ(words.style.curveRadius, 200);
}

TEST_F(Effects, ARoundButtonRunsEveryListenerAndIgnoresItsCorners) {
    Image& face = picture();
    face.node().add<AlphaHitMinimumThreshold>(face, 0.5f);
    std::vector<int> heard;
    auto& button = face.node().add<Button>();
    ButtonExtension::AddEventListener(button, [&] { heard.push_back(1); });
    ButtonExtension::AddEventListener(button, 2, [&](int number) { heard.push_back(number); });
    // This point is about 59 from the centre, in the circle's transparent corner, where alpha is
    // under the 0.5 threshold. The next is 42 away, inside the circle, and reaches both listeners
    // in the order they were added.
    tapAt({42, 42});
    tapAt({42, 0});
    EXPECT_THAT(heard, testing::ElementsAre(1, 2));
}

TEST_F(Effects, ACoinPileBurstsOnceForEachDrop) {
    Node& spot = scene().addChild("Spot");
    spot.size = uniform(100);
    auto& pile = spot.add<CoinsAnimation>();
    pile.coins = spot.addChild("Coins");
    pile.coinAnimation = animate(*pile.coins, {"drop"});
    pile.coinsParticles = spot.addChild("Burst");
    // The second round shows that giveCoins undoes what the first burst left behind: the pile is
    // visible again and the particles are hidden.
    for (int drop = 0; drop < 2; ++drop) {
        pile.giveCoins();
        EXPECT_TRUE(pile.coins->isShown() && !pile.coinsParticles->isShown());
        audio_.effects.clear();
        tapAt({});
        // A second tap on a pile that has already burst must do nothing, hence the single sound
        // counted below.
        tapAt({});
        step();
        EXPECT_TRUE(!pile.coins->isShown() && pile.coinsParticles->isShown());
        EXPECT_EQ(audio_.effects.size(), 1u);
    }
}

TEST_F(Effects, StarEffectsReplaceEachOtherAndLightTheStarsWon) {
    auto& effects = scene().addChild("Effects").add<vfxController>();
    Node& pattern = scene().addChild("Bursts");
    // Inactive because it serves as a pattern to copy; the copy made under the effects node is the
    // one examined.
    pattern.setActive(false);
    auto& lighter = pattern.add<starFxController>();
    lighter.delay = 0.5f;
    for (Handle<Node>& burst : lighter.starFX)
        burst = pattern.addChild("Burst");
    effects.starFxPrefabs[0] = {pattern};
    effects.bgFxPrefabs = {nullptr, scene().addChild("Confetti")};

    effects.ChangedBgFx(1);
    effects.ChangedLevel(2);
    ASSERT_EQ(effects.node().childCount(), 2);
    // Child 0 is the background effect and child 1 the star effect, in the order of the two calls
    // above.
    const auto lit = [&] {
        return std::ranges::count_if(effects.node().child(1).children(), &Node::isShown);
    };
    run(0.6);
    EXPECT_EQ(lit(), 1);
    // At 2.6 seconds several more delays of 0.5 have passed, yet the count stays at the 2 given to
    // ChangedLevel.
    run(2);
    EXPECT_EQ(lit(), 2);
    effects.ChangedStarImage(5);
    EXPECT_EQ(effects.node().childCount(), 1);
}

} // namespace
} // namespace ladle
