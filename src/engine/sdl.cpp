/*
 * Turns engine colours into SDL's and makes surfaces that share one pixel layout of four bytes, so
 * that callers can index the bytes directly.
 */
#include "engine/sdl.hpp"

#include "engine/assets.hpp"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>

namespace ladle::sdl {

SDL_Color toBytes(Color color) {
    // Clamped first, as other levels would not fit a byte. Adding 0.5 rounds to the nearest: 0.5
    // gives 127.5 + 0.5 = 128.
    const auto byte = [](float level) { return Uint8(std::clamp(level, 0.f, 1.f) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Surface blankSurface(int width, int height) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface)
        throw std::bad_alloc();
    return surface;
}

Surface loadPicture(const std::string& path) {
    Surface picture(IMG_Load(path.c_str()));
    if (picture && picture->format->format != SDL_PIXELFORMAT_RGBA32)
        picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!picture)
        throw AssetError(fmt::format("{}: expected a picture ({})", path, SDL_GetError()));
    return picture;
}

} // namespace ladle::sdl
