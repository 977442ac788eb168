/*
 * Draws small scenes into an offscreen window and reads the pixels back from a screenshot, using
 * canvas coordinates with the origin in the middle and y upwards. The number that draw() returns
 * shows how well images were batched or left out. The last test goes the other way: it pushes SDL
 * events and checks what poll() makes of them.
 */
#include "engine/window.hpp"

#include "engine/graphic.hpp"
#include "engine/sdl.hpp"
#include "support/engine_fixture.hpp"

namespace ladle {
namespace {

constexpr std::uint32_t black = 0, red = 0xff0000, green = 0x00ff00, blue = 0x0000ff;

class WindowTest : public EngineFixture {
protected:
    Image& add(Node& parent, std::string_view name, Vec2 at, Vec2 size, std::uint32_t tint) {
        Node& node = parent.addChild(name, at);
        node.size = size;
        Image& image = node.add<Image>(name);
        image.color = Color::rgb(tint);
        return image;
    }

    // colorAt() and paintedArea() read the last shot, so they need one shoot() first and another
    // after each change to the scene.
    void shoot() {
        const std::string file = folder_.path() / "shot.png";
        window_.saveScreenshot(stage(), file);
        shot_ = sdl::loadPicture(file);
    }

    /// As 0xRRGGBB.
    std::uint32_t colorAt(Vec2 point) const {
        const Vec2 pixel = toPixel(point);
        // Rows are found by pitch, as a surface may pad them. A pixel has four bytes, and the
        // fourth is left out.
        const Uint8* bytes =
            static_cast<Uint8*>(shot_->pixels) + int(pixel.y) * shot_->pitch + int(pixel.x) * 4;
        return bytes[0] << 16 | bytes[1] << 8 | bytes[2];
    }

    /// The box around everything that is not black.
    Rect paintedArea() const {
        // The corners start at the opposite ends of the canvas, so the first painted point
        // replaces both. The scan covers x from -300 to 299 and y from -100 to 99; paint beyond
        // that is not seen.
        Vec2 low = canvasSize, high = -canvasSize;
        for (float y = -100; y < 100; ++y) {
            for (float x = -300; x < 300; ++x) {
                if (colorAt({x, y}) == black)
                    continue;
                low = {std::min(low.x, x), std::min(low.y, y)};
                high = {std::max(high.x, x), std::max(high.y, y)};
            }
        }
        return Rect::between(low, high);
    }

    TemporaryFolder folder_;
    Window window_{assets_, {.offscreen = true}};
    sdl::Surface shot_;
};

TEST_F(WindowTest, FillsShowTheirShareOfThePicture) {
    using enum Image::Fill;
    // The picture spans -100 to 100 both ways. A quarter from the left thus ends at x = -50,
    // between the two points tested. A radial fill starts at the top and runs clockwise: 0.125 is
    // 45 degrees, which takes in (40, 60) but not (60, 40).
    const struct {
        const char* sprite;
        Image::Fill fill;
        float amount;
        Vec2 inside, outside;
    } cases[] = {
        {"kit/white", FromLeft, 0.25f, {-55, 0}, {-45, 0}},
        {"kit/white", FromBottom, 0.75f, {0, 45}, {0, 55}},
        {"kit/white", Radial, 0.125f, {40, 60}, {60, 40}},
        {"kit/white", Radial, 0.25f, {60, 10}, {-10, 60}},
        {"kit/white", Radial, 0.625f, {-40, -60}, {-60, -40}},
        {"kit/white", Radial, 0.9f, {60, 10}, {-10, 60}},
        // A nine-slice sprite keeps its small round corners, also at the end of its fill.
        {"kit/rounded", FromLeft, 1, {92, 92}, {98, 98}},
        {"kit/rounded", FromLeft, 0.5f, {-8, 92}, {-2, 98}},
    };
    for (const auto& [sprite, fill, amount, inside, outside] : cases) {
        scene().destroyChildren();
        Image& image = add(scene(), sprite, {}, {200, 200}, red);
        image.fill = fill;
        image.fillAmount = amount;
        shoot();
        EXPECT_EQ(colorAt(inside), red) << sprite << ' ' << amount;
        EXPECT_EQ(colorAt(outside), black) << sprite << ' ' << amount;
    }
}

TEST_F(WindowTest, ClipsAndOpacityReachTheWholeSubtree) {
    Node& outer = scene().addChild("Outer");
    Node& inner = outer.addChild("Inner", {50, 0});
    // The outer box covers x from -50 to 50 and the inner one 0 to 100, so nested clips leave 0 to
    // 50. The points tested lie just outside the inner, the outer and both.
    outer.size = inner.size = {100, 100};
    outer.clipsChildren = inner.clipsChildren = true;
    outer.opacity = 0.5f;
    add(inner, "kit/white", {}, {400, 400}, blue).color.a = 0.5f;
    // This sibling comes after the clipped subtree and must show at full strength, so clip and
    // opacity have to end with their node.
    add(scene(), "kit/white", {200, 0}, {20, 20}, red);
    add(scene(), "kit/white", {200, 0}, {20, 20}, green).node().setActive(false);
    shoot();
    // The two halves multiply: a quarter of 0xff is about 0x40. Blue is the lowest byte, so the
    // whole color can be compared as a number.
    EXPECT_NEAR(colorAt({25, 0}), 0x40, 1);
    for (const Vec2 clipped : {Vec2{-5, 0}, Vec2{55, 0}, Vec2{25, 55}})
        EXPECT_EQ(colorAt(clipped), black);
    EXPECT_EQ(colorAt({200, 0}), red);
}

TEST_F(WindowTest, BatchesAcrossAtlasesWithoutChangingWhatIsOnTop) {
    for (float x = -500; x <= 500; x += 100) {
        add(scene(), "kit/white", {x, 0}, {80, 80}, red);
        add(scene(), "level/white", {x, 0}, {50, 50}, green);
        add(scene(), "kit/white", {x, 0}, {20, 20}, blue);
    }
    // The 33 images need three calls. Columns are 100 apart and 80 wide, so they don't overlap and
    // can be reordered among themselves. Blue shares an atlas with red but cannot join its batch,
    // because green lies between them.
    EXPECT_EQ(window_.draw(stage()), 3);
    shoot();
    EXPECT_EQ(colorAt({535, 0}), red);
    EXPECT_EQ(colorAt({520, 0}), green);
    EXPECT_EQ(colorAt({500, 0}), blue);
}

TEST_F(WindowTest, OnlyASolidShadeOverTheWholeCanvasSparesWhatIsUnderIt) {
    add(scene(), "kit/white", {630, 0}, {20, 20}, red);
    Node& cover = scene().addChild("Cover");
    cover.size = canvasSize;
    cover.add<Shade>(Color::rgb(blue));
    EXPECT_EQ(window_.draw(stage()), 1);
    // This has to be asked before the next draw, which shows the red image and so needs its art.
    EXPECT_TRUE(window_.loadedArt().empty());

    cover.opacity = 0.9f;
    EXPECT_EQ(window_.draw(stage()), 2);
    cover.opacity = 1;
    // The canvas reaches to x = 640. Moved by 20, the cover ends at 620, and the red image shows
    // in the strip beyond it.
    cover.position.x = -20;
    shoot();
    EXPECT_EQ(colorAt({630, 0}), red);
}

TEST_F(WindowTest, ALabelStaysInItsBoxAndFollowsItsText) {
    Node& node = scene().addChild("Label");
    node.size = {200, 60};
    Label& label = node.add<Label>("A text far too long for its box, 日本語 Русский ไทย 한국어");
    shoot();
    EXPECT_GT(paintedArea().size.x, 120);
    EXPECT_LE(paintedArea().size.x, 200);
    EXPECT_NEAR(paintedArea().size.y, 55, 10);

    // The same label gets another text and alignment, so a picture kept from the first shot must
    // not be reused.
    label.text = "Hi";
    label.style.align = TextStyle::Align::Left;
    shoot();
    EXPECT_NEAR(paintedArea().low().x, -100, 4);
    EXPECT_LT(paintedArea().size.x, 40);
    EXPECT_NEAR(paintedArea().center.y, 0, 2);
}

TEST_F(WindowTest, LabelsSurviveTheirCacheStartingAfresh) {
    Label& label = scene().addChild("Label").add<Label>("", TextStyle{.size = 400});
    for (int number = 0; number < 12; ++number) {
        label.text = std::to_string(number);
        window_.draw(stage());
    }
    // The text stays "11" and just the size changes, so the size has to count when a cached
    // picture is looked up. Digits kept from size 400 would be far taller than 32.
    label.style.size = 40;
    shoot();
    EXPECT_NEAR(paintedArea().size.y, 32, 4);
}

TEST_F(WindowTest, InputArrivesInCanvasCoordinatesPastTheBars) {
    SDL_Window* native = SDL_GL_GetCurrentWindow();
    // The canvas is drawn at half size here, 640 by 360, which leaves bars of 180 above and below.
    // The mouse at (0, 180) is therefore its top left corner. A finger is given in fractions of
    // the window, and (1, 0.75) is the bottom right one.
    SDL_SetWindowSize(native, 640, 720);
    // Takes in the new size and the events it raised, before the ones to be counted are pushed.
    window_.poll();
    SDL_Event sent[] = {
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 0, .y = 180}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
        {.tfinger = {.type = SDL_FINGERUP, .fingerId = 0, .x = 1, .y = 0.75f}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}},
        {.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}},
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}}};
    for (SDL_Event& event : sent)
        SDL_PushEvent(&event);

    const Window::Events events = window_.poll();
    // Of six events three become input. The right button and the repeated key are dropped, and
    // minimizing sets a flag instead.
    ASSERT_EQ(events.input.size(), 3u);
    EXPECT_EQ(events.input[0].point, (Vec2{-640, 360}));
    EXPECT_EQ(events.input[1].point, (Vec2{640, -360}));
    // Finger 0 must not be taken for the mouse, or the two would share one press.
    EXPECT_NE(events.input[1].pointer, events.input[0].pointer);
    EXPECT_EQ(events.input[2].kind, InputEvent::Kind::Back);
    EXPECT_TRUE(events.minimized);
}

} // namespace
} // namespace ladle
