/*
 * Builds buttons and dialogs in a bare scene and taps at chosen points to see which of them
 * answers, checking the touch area of small buttons and how an open dialog shields what lies
 * beneath.
 */
#include "scenes/kit.hpp"

#include "support/engine_fixture.hpp"

namespace ladle {
namespace {

using KitTest = EngineFixture;

TEST_F(KitTest, SmallButtonsStillTakeAFingersWidth) {
    int taps = 0;
    kit::iconButton(scene(), "pause", "kit/pause", {}, [&] { ++taps; }, kit::Tone::Blue, 30);
    kit::pictureButton(scene(), "star", "kit/particle-star", {200, 0}, [&] { ++taps; });
    // A button of size 30 ends 15 from its centre, so this tap lands outside the picture and still
    // counts.
    tapAt({26, 26});
    tapAt({226, 26});
    EXPECT_EQ(taps, 2);
}

TEST_F(KitTest, AnOpenDialogTakesEveryTap) {
    int tapsBeneath = 0;
    kit::button(scene(), "beneath", {-500, 0}, {100, 100}, [&] { ++tapsBeneath; });
    Dialog& dialog = kit::dialog(scene(), "Exit", "", {400, 300});
    const Node& close = kit::closeButton(dialog.panel(), "close", [&] { dialog.close(); });
    dialog.open();
    run(1);
    tapAt({-500, 0});
    EXPECT_EQ(tapsBeneath, 0);

    tapAt(close.worldPosition());
    run(1);
    // The same point as before reaches the button once the dialog has closed.
    tapAt({-500, 0});
    EXPECT_EQ(tapsBeneath, 1);
}

} // namespace
} // namespace ladle
