/*
 * Exercises the tree of nodes and the stage that swaps whole scenes. Components are told when they
 * are created, enabled, started, paused and disabled; Diarist writes these calls down so their
 * order can be compared as one string. Destroying a node empties its handles at once, while scene
 * loads and posted work wait for the next step. Copies and moves are checked by where nodes end up
 * on screen and what their handles point to.
 */
#include "engine/timeline.hpp"
#include "support/engine_fixture.hpp"

#include <thread>

namespace ladle {
namespace {

using Nodes = EngineFixture;
using Scenes = EngineFixture;

/// Writes its entry points into a diary, each as its node's name and a word.
struct Diarist : Component {
    // Keeps the address of the caller's string, so that string must outlive the last entry point.
    // The tests destroy the node or shut the engine down before their diary goes away.
    explicit Diarist(std::string& pages, bool early = false) : diary(&pages), first(early) {}

    void note(const char* word) { *diary += node().name + ":" + word + " "; }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onStart() override { note("start"); }
    void onPause(bool paused) override { note(paused ? "pause" : "resume"); }
    bool startsFirst() const override { return first; }

    std::string* diary;
    bool first;
};

// Holds one handle of each kind a copy must treat differently: into the copied tree, out of it,
// and to a component, next to a plain value.
struct Pointer : Component {
    Handle<Node> inside;
    Handle<Node> outside;
    Handle<Pointer> peer;
    int price = 0;
};

TEST_F(Nodes, EntryPointsWaitForTheFirstShowingAndFollowEachChange) {
    std::string diary;
    Node& holder = scene().addChild("holder");
    holder.setActive(false);
    holder.addChild("a").add<Diarist>(diary);
    holder.addChild("b").add<Diarist>(diary, true);
    step();
    EXPECT_EQ(diary, "");

    holder.setActive(true);
    run(1);
    // All components are created first, then enabled, then started. b comes before a in the last
    // round because of startsFirst(). Starting happens once, however many steps run.
    // std::exchange() also empties the diary for the next part.
    EXPECT_EQ(std::exchange(diary, ""), "a:create b:create a:enable b:enable b:start a:start ");

    // Hiding and showing again calls the components at once, without a step, and brings no second
    // create or start.
    holder.child(0).setActive(false);
    holder.child(0).setActive(true);
    step();
    holder.destroy();
    EXPECT_EQ(diary, "a:disable a:enable a:disable b:disable ");
}

TEST_F(Nodes, HandlesEmptyAtOnceAndNeverSeeTheNextOccupant) {
    Node& doomed = scene().addChild("doomed");
    const Handle<Node> child = doomed.addChild("child");
    const Handle<Pointer> component = child->add<Pointer>();
    doomed.destroy();
    // Destroying twice within one step must do no harm.
    doomed.destroy();
    EXPECT_FALSE(child);
    EXPECT_FALSE(component);
    EXPECT_EQ(scene().childCount(), 0);

    step();
    // New nodes may take over the memory of the old ones. The old handles must stay empty all the
    // same and throw when used.
    for (int i = 0; i < 8; ++i)
        scene().addChild("newcomer");
    EXPECT_FALSE(child);
    EXPECT_THROW(child->setActive(false), std::logic_error);
}

TEST_F(Nodes, ACopyPointsIntoItselfAndKeepsOuterReferences) {
    Node& bin = scene().addChild("bin");
    Node& original = scene().addChild("original", {30, 40});
    original.tag = "TopBun";
    Pointer& pointer = original.add<Pointer>();
    pointer.inside = original.addChild("part");
    pointer.peer = pointer.inside->add<Pointer>();
    pointer.outside = bin;
    pointer.price = 7;

    Node& shelf = scene().addChild("shelf", {10, 0});
    shelf.setScale(2);
    Node& copy = original.copyTo(shelf);
    const Pointer& copied = *copy.get<Pointer>();
    // Handles into the original's own tree must lead to the copy's matching parts, and the one to
    // bin must stay as it is.
    EXPECT_EQ(copied.inside.get(), &copy.child(0));
    EXPECT_EQ(copied.peer.get(), copy.child(0).get<Pointer>());
    EXPECT_EQ(copied.outside.get(), &bin);
    EXPECT_EQ(copied.price, 7);
    EXPECT_EQ(copy.tag, "TopBun");
    // The copy keeps its place on screen under the new parent. With the shelf at (10, 0) and scale
    // 2, its own position has to become (10, 20).
    EXPECT_EQ(copy.worldPosition(), (Vec2{30, 40}));
    EXPECT_EQ(pointer.inside.get(), &original.child(0));
}

TEST_F(Nodes, MovingBetweenParentsKeepsThePlaceOnScreen) {
    Node& turned = scene().addChild("turned", {100, 0});
    turned.rotation = 90;
    turned.addChild("first");
    Node& item = scene().addChild("item", {100, 50});
    item.setParent(turned);
    // The item lies 50 above the parent's origin. Seen from a parent turned by 90 degrees, that is
    // 50 along its x axis.
    EXPECT_NEAR(item.position.x, 50, 0.01);
    EXPECT_NEAR(item.worldPosition().y, 50, 0.01);
    EXPECT_EQ(item.siblingIndex(), 1);
    // A negative index is taken as 0, the first place.
    item.setSiblingIndex(-3);
    EXPECT_EQ(turned.child(0).name, "item");
    // The item is a child of turned, so this would close the tree into a loop.
    EXPECT_THROW(turned.setParent(item), std::logic_error);
}

TEST_F(Scenes, ALoadReplacesTheSceneButNotWhatIsKept) {
    std::string diary;
    stage().defineScene("one", [&](Node& root) { root.addChild("a").add<Diarist>(diary); });
    const Handle<Node> kept = stage().kept().addChild("kept");
    const Handle<Node> old = scene().addChild("old");

    stage().loadScene("one");
    // Loading waits for the next step, so code running in the old scene can finish with its nodes
    // intact.
    EXPECT_TRUE(old);
    step();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_EQ(stage().sceneName(), "one");

    engine_.setPaused(true);
    engine_.setPaused(false);
    engine_.shutDown();
    // There is no start in the diary, because only the one step that built the scene has run.
    // Shutting down still disables the component.
    EXPECT_EQ(diary, "a:create a:enable a:pause a:resume a:disable ");
    // An undefined scene is reported at the call and not in the next step.
    EXPECT_THROW(stage().loadScene("two"), std::logic_error);
}

TEST_F(Scenes, AnAsynchronousLoadShowsProgressAndIgnoresTapsEvenInStoppedTime) {
    stage().defineScene("next", [](Node&) {});
    int taps = 0;
    Node& button = scene().addChild("button");
    button.size = {100, 100};
    button.add<Button>([&] { ++taps; });
    timeline().scale = 0;

    stage().loadSceneAsync("next");
    // Progress follows real steps and not the stopped game time. About halfway the tap on the old
    // scene's button must do nothing.
    run(0.2);
    tapAt({});
    EXPECT_NEAR(stage().loadProgress(), 0.5, 0.1);
    run(0.3);
    EXPECT_EQ(stage().sceneName(), "next");
    EXPECT_EQ(taps, 0);
}

TEST_F(Scenes, PostedWorkRunsOnTheMainThreadInTheNextStep) {
    std::thread::id ranOn;
    // The poster is fetched on the main thread, and just the call to it happens on the other one.
    std::thread([&, post = engine_.poster()] {
        post([&] { ranOn = std::this_thread::get_id(); });
    }).join();
    // A default id means that the work has not run. join() has returned, so it was certainly
    // posted by now.
    EXPECT_EQ(ranOn, std::thread::id());
    step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

} // namespace
} // namespace ladle
