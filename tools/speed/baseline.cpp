// What the game's speed is measured against: SDL2 and nothing else. It opens the game's window and
// draws 300 moving sprites from one 2048x2048 atlas, as fast as it can, until it is closed.

#include <SDL.h>
#include <SDL_image.h>

#include <random>
#include <vector>

namespace {

constexpr int windowWidth = 1280;
constexpr int windowHeight = 720;
constexpr int atlasSide = 2048;
constexpr int spriteCount = 300;
/// In pixels. Most of a restaurant's sprites are within these, and the median is about 85.
constexpr int smallestSide = 48;
constexpr int largestSide = 128;
/// The game's art is baked at twice its size.
constexpr int texelsPerPixel = 2;

struct Sprite {
    SDL_Rect texels;
    SDL_FRect place;
};

std::vector<Sprite> scatterSprites() {
    std::mt19937 dice(1);
    const auto roll = [&](int low, int high) { return low + int(dice() % (high - low + 1)); };
    std::vector<Sprite> sprites;
    for (int i = 0; i < spriteCount; ++i) {
        const int width = roll(smallestSide, largestSide), height = roll(smallestSide, largestSide);
        const int across = width * texelsPerPixel, down = height * texelsPerPixel;
        sprites.push_back({{roll(0, atlasSide - across), roll(0, atlasSide - down), across, down},
                           {float(roll(0, windowWidth - width)),
                            float(roll(0, windowHeight - height)), float(width), float(height)}});
    }
    return sprites;
}

void drawFrame(SDL_Renderer* renderer, SDL_Texture* atlas, const std::vector<Sprite>& sprites,
               float sway) {
    SDL_RenderClear(renderer);
    for (auto [texels, place] : sprites) {
        place.x += sway;
        SDL_RenderCopyF(renderer, atlas, &texels, &place);
    }
    SDL_RenderPresent(renderer);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        SDL_Log("usage: baseline ATLAS.png");
        return 1;
    }
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window =
        SDL_CreateWindow("Baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                         windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* atlas = renderer ? IMG_LoadTexture(renderer, argv[1]) : nullptr;
    if (!atlas) {
        SDL_Log("%s", SDL_GetError());
        return 1;
    }
    SDL_SetTextureScaleMode(atlas, SDL_ScaleModeLinear);

    const std::vector<Sprite> sprites = scatterSprites();
    for (float time = 0; !SDL_QuitRequested(); time += 1.f / 60)
        drawFrame(renderer, atlas, sprites, 4 * SDL_sinf(time));
    SDL_Quit();
}
