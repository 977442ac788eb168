/*
 * Opens an SDL window with a renderer on it, turns SDL's events into the game's input, and draws
 * stages to the screen or into a PNG file. Positions from the mouse and from fingers go through
 * the inverse of the viewport's transform, so input reaches the game in canvas coordinates
 * whatever the window's size. Polling also keeps track of whether the window is minimised or
 * focused, and a minimised window makes the next poll sleep.
 */
#include "engine/window.hpp"

#include "engine/assets.hpp"
#include "engine/renderer.hpp"

#include <SDL_image.h>
#include <fmt/core.h>

#include <dlfcn.h>
#include <link.h>

namespace ladle {
namespace {

using Kind = InputEvent::Kind;

constexpr int canvasWidth = static_cast<int>(canvasSize.x);
constexpr int canvasHeight = static_cast<int>(canvasSize.y);

// Adds SDL's latest error to the message, so call it straight after the SDL call that failed.
[[noreturn]] void fail(std::string_view what) {
    throw WindowError(fmt::format("{}: {}", what, SDL_GetError()));
}

// Gives the flags for SDL's video subsystem, but sets the hints first: the choice of driver is
// read when video starts, and a later change would have no effect.
Uint32 configureVideo(const Window::Options& options) {
    if (options.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // A tool that only takes screenshots never polls, and would not hear of a Ctrl-C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
    // SDL would otherwise also report each touch as a mouse event, and one tap would press twice,
    // as fingers are handled on their own.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front counts as a press in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Keeps SDL from asking an X11 window manager to switch off desktop compositing while the game
    // runs.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_INIT_VIDEO;
}

/// With no display SDL falls back on a driver that shows nothing, unasked.
bool hasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!driver)
        return false;
    // A driver named by the hint, or by the environment variable behind it, was asked for and is
    // accepted, even one that shows nothing. That is how the offscreen option passes this check.
    return (wanted && *wanted) ||
           (driver != std::string_view("offscreen") && driver != std::string_view("dummy"));
}

sdl::Owned<SDL_Window> openWindow(const Window::Options& options) {
    if (!hasDisplay())
        throw WindowError("there is no display to open a window on: start the game from a "
                          "desktop, or check DISPLAY and WAYLAND_DISPLAY");
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    sdl::Owned<SDL_Window> window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                                   SDL_WINDOWPOS_CENTERED, canvasWidth,
                                                   canvasHeight, flags));
    if (!window)
        fail("cannot open a window");
    // A quarter of the canvas each way: 320x180 for a canvas of 1280x720.
    SDL_SetWindowMinimumSize(window.get(), canvasWidth / 4, canvasHeight / 4);
    // The game takes no typing, and a touch screen would show its keyboard.
    SDL_StopTextInput();
    return window;
}

sdl::Owned<SDL_Renderer> openRenderer(SDL_Window& window, const Window::Options& options) {
    // Offscreen there is no display to keep pace with, so waiting would only slow screenshots
    // down.
    const bool waits = options.vsync && !options.offscreen;
    sdl::Owned<SDL_Renderer> renderer(
        SDL_CreateRenderer(&window, -1, waits ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer)
        fail("cannot draw in the window");
    return renderer;
}

/// SDL unloads the OpenGL driver with the window, and what only the driver's globals pointed to
/// would then be reported as leaked.
void keepDriverLoadedForLeakCheck() {
#if __has_feature(address_sanitizer)
    link_map* library = nullptr;
    // The program's own entry heads the list of loaded libraries. Opening each again with
    // RTLD_NOLOAD loads nothing new but adds a reference that is never given back, so SDL's own
    // unloading no longer removes the driver. The window must be open by then, or the driver is
    // not yet in the list.
    dlinfo(dlopen(nullptr, RTLD_LAZY), RTLD_DI_LINKMAP, &library);
    for (; library; library = library->l_next)
        dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD);
#endif
}

} // namespace

// The members are built in the order of their declaration, each from the one before: video,
// window, SDL renderer, then the game's renderer. They are destroyed in reverse, so nothing
// outlives what it draws on. Keep that order when adding members.
struct Window::State {
    State(const Assets& assets, const Options& options)
        : video(configureVideo(options)), window(openWindow(options)),
          target(openRenderer(*window, options)), renderer(*target, assets) {}

    Vec2 size() const;
    Vec2 pointAt(Vec2 pixel) const { return Viewport(size()).transform.unapply(pixel); }
    std::optional<InputEvent> inputOf(const SDL_Event& event);
    InputEvent moveMouse(Kind kind, int x, int y);
    InputEvent touch(Kind kind, const SDL_TouchFingerEvent& finger) const;
    void follow(const SDL_WindowEvent& event);

    sdl::Subsystem video;
    sdl::Owned<SDL_Window> window;
    sdl::Owned<SDL_Renderer> target;
    Renderer renderer;
    // Where the mouse last was on the canvas; wheel events are reported there.
    Vec2 mouse;
    bool minimized = false;
    bool focused = true;
};

/// In the units of mouse events, which on a dense screen are larger than its pixels.
Vec2 Window::State::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::optional<InputEvent> Window::State::inputOf(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return moveMouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release,
                         event.button.x, event.button.y);
    case SDL_MOUSEMOTION: return moveMouse(Kind::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL:
        // SDL counts a wheel turned away from the player as positive y. Subtracting makes turning
        // towards the player positive, like scrolling right: y of -1 gives +1.
        return InputEvent{Kind::Wheel, mouse, 0, event.wheel.preciseX - event.wheel.preciseY};
    case SDL_FINGERDOWN: return touch(Kind::Press, event.tfinger);
    case SDL_FINGERMOTION: return touch(Kind::Move, event.tfinger);
    case SDL_FINGERUP: return touch(Kind::Release, event.tfinger);
    case SDL_KEYDOWN:
        // Holding Escape down goes back once, not once for every key repeat.
        if (event.key.keysym.sym != SDLK_ESCAPE || event.key.repeat)
            return std::nullopt;
        return InputEvent{.kind = Kind::Back};
    default: return std::nullopt;
    }
}

InputEvent Window::State::moveMouse(Kind kind, int x, int y) {
    mouse = pointAt({static_cast<float>(x), static_cast<float>(y)});
    return {kind, mouse};
}

// SDL gives a finger's place as a share of the window, so 0.5 across a window 1280 wide is 640
// before it is mapped to the canvas.
InputEvent Window::State::touch(Kind kind, const SDL_TouchFingerEvent& finger) const {
    // Fingers may count from 0, which is the mouse.
    return {kind, pointAt(Vec2{finger.x, finger.y} * size()), finger.fingerId + 1};
}

// Several events can bring a window back, and each must clear the flag: left set, it would make
// every poll sleep until another event came.
void Window::State::follow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: minimized = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: minimized = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: focused = false; break;
    default: break;
    }
}

Window::Window(const Assets& assets, const Options& options)
    : state_(std::make_unique<State>(assets, options)) {
    keepDriverLoadedForLeakCheck();
    if (options.icon.empty())
        return;
    // An icon that cannot be loaded is passed over, and the window keeps its default one.
    if (const sdl::Surface icon{IMG_Load(assets.path(options.icon).c_str())})
        SDL_SetWindowIcon(state_->window.get(), icon.get());
}

Window::~Window() = default;

Window::Events Window::poll() {
    // Given no place to put it, SDL leaves the event in the queue, and the loop below still reads
    // it.
    if (state_->minimized)
        SDL_WaitEvent(nullptr);
    Events events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            events.closed = true;
        else if (event.type == SDL_WINDOWEVENT)
            state_->follow(event.window);
        else if (const auto input = state_->inputOf(event))
            events.input.push_back(*input);
    }
    events.minimized = state_->minimized;
    events.focused = state_->focused;
    return events;
}

int Window::draw(const Stage& stage) {
    const int drawCalls = state_->renderer.draw(stage);
    SDL_RenderPresent(state_->target.get());
    return drawCalls;
}

std::vector<std::string> Window::loadedArt() const {
    return state_->renderer.pages().files();
}

void Window::saveScreenshot(const Stage& stage, const std::string& file) {
    state_->renderer.draw(stage);
    int width = 0, height = 0;
    // The output is measured in pixels, which on a dense screen are more than the window's size in
    // mouse units. The pixels are read without presenting the frame, as presenting may discard
    // them.
    SDL_GetRendererOutputSize(state_->target.get(), &width, &height);
    const sdl::Surface shot = sdl::blankSurface(width, height);
    if (SDL_RenderReadPixels(state_->target.get(), nullptr, shot->format->format, shot->pixels,
                             shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), file.c_str()) != 0)
        fail("cannot save " + file);
}

} // namespace ladle
