/*
 * Sends presses, releases, wheel turns and the back key through the engine and checks who receives
 * them. Buttons and dialogs append a character to the shared string taps, so one comparison shows
 * both who reacted and in which order. Events sent directly are followed by a step before their
 * effect is checked. The scroll tests read the view's offset instead, which runs from 0 to the
 * content's length less the window's.
 */
#include "engine/dialog.hpp"
#include "engine/graphic.hpp"
#include "engine/scroll_view.hpp"
#include "engine/timeline.hpp"
#include "support/engine_fixture.hpp"

namespace ladle {
namespace {

using Kind = InputEvent::Kind;

class Input : public EngineFixture {
protected:
    Node& button(Node& parent, char mark, Vec2 at = {}) {
        Node& node = parent.addChild("button", at);
        node.size = {100, 100};
        node.add<Button>([this, mark] { taps += mark; });
        return node;
    }

    // There is no move event between press and release, so the release alone has to carry the
    // whole distance.
    void drag(Vec2 from, Vec2 to) {
        engine_.send({Kind::Press, from});
        engine_.send({Kind::Release, to});
        step();
    }

    std::string taps;
};

// At 20 both buttons overlap and the later one, b, wins; at -30 there is only a. The handle at 40
// + 200 = 240 is no button, so its tap goes up to its parent b. With b hidden, a gets the last
// one.
TEST_F(Input, TheTopmostShownNodeTakesATapAndAShadeSwallowsIt) {
    button(scene(), 'a');
    Node& top = button(scene(), 'b', {40, 0});
    Node& handle = top.addChild("handle", {200, 0});
    handle.size = {50, 50};
    handle.takesTaps = true;

    tapAt({20, 0});
    tapAt({-30, 0});
    tapAt({240, 0});
    top.setActive(false);
    tapAt({20, 0});
    EXPECT_EQ(taps, "baba");

    Node& shade = scene().addChild("shade");
    shade.size = canvasSize;
    shade.takesTaps = true;
    // The shade takes the tap but has no button on itself or above, so the tap ends there instead
    // of falling through to a.
    tapAt({});
    EXPECT_EQ(taps, "baba");
}

TEST_F(Input, ATapNeedsItsReleaseOnTheSameButtonAndFingersAreKeptApart) {
    const Node& left = button(scene(), 'l', {-100, 0});
    button(scene(), 'r', {100, 0});
    drag({-100, 0}, {100, 0});
    EXPECT_EQ(taps, "");

    // The last value is the finger. Finger 2 lets go first, which must leave the press of finger 1
    // alone.
    engine_.send({Kind::Press, {-100, 0}, 1});
    engine_.send({Kind::Press, {100, 0}, 2});
    engine_.send({Kind::Release, {100, 0}, 2});
    step();
    EXPECT_TRUE(left.isPressed());
    engine_.send({Kind::Release, {-100, 0}, 1});
    step();
    EXPECT_EQ(taps, "rl");
    EXPECT_FALSE(left.isPressed());
}

TEST_F(Input, AnAlphaThresholdLetsTapsThroughClearPixels) {
    Node& coin = button(scene(), 'c');
    Image& image = coin.add<Image>("kit/coin");
    const Vec2 corner = coin.bounds().high() - Vec2{2, 2};
    // Without a threshold the clear corner still counts as part of the button. With 0.5 the second
    // tap there falls through, and the one in the middle counts, hence two marks.
    tapAt(corner);
    image.alphaThreshold = 0.5f;
    tapAt(corner);
    tapAt({});
    EXPECT_EQ(taps, "cc");
}

TEST_F(Input, ADragScrollsInPlaceOfTappingAndTheViewClipsItsContent) {
    Node& window = scene().addChild("window");
    window.size = {400, 200};
    ScrollView& view = window.add<ScrollView>(ScrollView::Axis::Horizontal, 1000);
    button(view.content(), 'a');
    button(view.content(), 'b', {300, 0});

    // The window reaches 200 to either side, so b at 300 is clipped away and gets no tap. The drag
    // of 40 begins and ends on a, yet it scrolls and does not tap.
    tapAt({300, 0});
    drag({30, 0}, {-10, 0});
    EXPECT_EQ(taps, "");
    EXPECT_FLOAT_EQ(view.offset(), 40);

    // An offset of 300 brings b to the middle. Moving 3 is too little for a drag and still taps.
    view.setOffset(300);
    drag({0, 0}, {3, 0});
    EXPECT_EQ(taps, "b");

    // Far more than the content allows, so the offset stops at 1000 - 400 = 600.
    engine_.send({.kind = Kind::Wheel, .notches = 50});
    step();
    EXPECT_FLOAT_EQ(view.offset(), 600);
}

TEST_F(Input, AnElasticViewStretchesPastItsEndAndSpringsBack) {
    Node& window = scene().addChild("window");
    window.size = {400, 200};
    ScrollView& view = window.add<ScrollView>(ScrollView::Axis::Horizontal, 1000);
    for (const bool elastic : {false, true}) {
        view.elastic = elastic;
        view.setFraction(1);
        // Pulls 100 further while already at the end. Only the elastic view goes past 600, and it
        // must be back after the 60 steps below.
        drag({50, 0}, {-50, 0});
        EXPECT_EQ(view.offset() > 600, elastic);
        for (int steps = 0; steps < 60; ++steps)
            step();
        EXPECT_FLOAT_EQ(view.offset(), 600);
    }
}

TEST_F(Input, AScrollBarAndItsViewFollowEachOther) {
    Node& window = scene().addChild("window");
    window.size = {200, 200};
    ScrollView& view = window.add<ScrollView>(ScrollView::Axis::Vertical, 600);
    Node& track = scene().addChild("track", {200, 0});
    track.size = {20, 200};
    Node& knob = track.addChild("knob");
    knob.size = {20, 40};
    track.add<ScrollBar>(view, knob);

    // The knob can travel 200 - 40 = 160, and this moves it 120, or three quarters. The view can
    // scroll 600 - 200 = 400, so its offset becomes 300.
    drag({200, 80}, {200, -40});
    EXPECT_FLOAT_EQ(view.offset(), 300);
    EXPECT_FLOAT_EQ(knob.position.y, -40);
}

// The lower dialog is fully open before the upper one starts. The first poke, during opening,
// reaches neither; then come '(' and "tT". The poke during closing is lost as well, and after ')'
// the lower dialog answers with "uU".
TEST_F(Input, ADialogListensOnlyWhileFullyOpenAndKeepsTheBackKeyFromThoseBeneath) {
    const auto addDialog = [this](char tapMark, char backMark) -> Dialog& {
        Node& holder = scene().addChild("holder");
        Dialog& dialog = holder.add<Dialog>(button(holder, tapMark), Dialog::Pop{});
        dialog.backAction = [this, backMark] { taps += backMark; };
        return dialog;
    };
    const auto poke = [this] {
        tapAt({});
        pressBack();
    };
    addDialog('u', 'U').open();
    Dialog& top = addDialog('t', 'T');
    // Stopped game time must not keep dialogs from opening and closing.
    timeline().scale = 0;
    run(0.5);

    top.open([this] { taps += '('; });
    poke();
    run(0.5);
    poke();
    top.close([this] { taps += ')'; });
    // The dialog is already closing, so this second callback is dropped and no '!' appears.
    top.close([this] { taps += '!'; });
    poke();
    run(0.5);
    poke();
    EXPECT_EQ(taps, "(tT)uU");
}

} // namespace
} // namespace ladle
