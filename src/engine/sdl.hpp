#pragma once

#include "engine/geometry.hpp"

#include <SDL.h>

#include <memory>
#include <string>

/// Owners of SDL's objects. Only the engine's own source files include this.
namespace ladle::sdl {

struct Deleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;
using Surface = Owned<SDL_Surface>;
using Texture = Owned<SDL_Texture>;

/// Keeps one of SDL's subsystems running, if it could be started.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (running_)
            SDL_QuitSubSystem(flag_);
        if (SDL_WasInit(0) == 0)
            SDL_Quit();
    }

    bool isRunning() const { return running_; }

private:
    Uint32 flag_;
    bool running_;
};

SDL_Color toBytes(Color color);

/// Transparent, in `SDL_PIXELFORMAT_RGBA32`. Throws `std::bad_alloc`.
Surface blankSurface(int width, int height);
/// A picture file's pixels, in `SDL_PIXELFORMAT_RGBA32`. Throws `AssetError`.
Surface loadPicture(const std::string& path);

} // namespace ladle::sdl
