#include "engine/textures.hpp"

#include "engine/assets.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/window.hpp"

#include <SDL_opengl.h>
#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>

namespace ladle {
namespace {

/// Of the pages that are off the screen, this much stays when another is loaded: enough for the
/// small ones, such as smoke and sparks, that come and go.
constexpr float spareTexelsKept = 2e6f;
/// Prefers the sharper of two mipmap levels.
constexpr float mipmapBias = -0.9f;
/// Beyond this OpenGL takes the first mipmap level.
const float mostTexelsPerPixel = std::exp2(0.5f - mipmapBias);
constexpr int labelSheetWidth = 2048;
/// Enough for most screens at 1280x720. A taller print gets a taller sheet.
constexpr int leastLabelSheetHeight = 512;

sdl::Texture makeTexture(SDL_Renderer& renderer, int width, int height) {
    sdl::Texture texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture)
        throw WindowError(fmt::format("cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

template <class Function>
Function* openGlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

/// A software driver keeps destroyed textures for as long as the drawing that used them is among
/// its latest. Between frames, this waits for what is under way and puts a blank in its place.
void settle(SDL_Renderer& renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderClear(&renderer);
    SDL_RenderReadPixels(&renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

/// Art shown at half its size or less would look ragged, and SDL has no mipmaps of its own.
void addMipmaps(SDL_Renderer& renderer, SDL_Texture& texture) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl")
        return;
    const auto generate = openGlFunction<void(GLenum)>("glGenerateMipmap");
    const auto set = openGlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    if (!generate || !set || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0)
        return;
    // The margin around a sprite lasts for two halvings.
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, mipmapBias);
    generate(GL_TEXTURE_2D);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(&texture);
    settle(renderer);
}

Vec2 toVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

PageCache::PageCache(SDL_Renderer& renderer, const Assets& assets)
    : renderer_(renderer), assets_(assets) {
    // Left to itself, malloc raises this threshold and then keeps the memory of freed pictures.
    constexpr int largeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
}

void PageCache::ask(const AtlasPage& page) {
    pages_[&page].lastAsked = frame_;
}

Patch PageCache::patchOf(const SpriteInfo& sprite, float scale) {
    Page& page = pages_[sprite.page];
    page.lastAsked = frame_;
    if (!page.texture)
        return {};
    // Mipmaps cost memory and slow the drawing, and most pages are never shown small enough.
    const float texelsPerPixel = float(sprite.texels.width) / (sprite.trimmed.size.x * scale);
    if (texelsPerPixel > mostTexelsPerPixel && !std::exchange(page.hasMipmaps, true))
        addMipmaps(renderer_, *page.texture);
    const Vec2 texel{1 / page.size.x, 1 / page.size.y};
    const auto [x, y, width, height] = sprite.texels;
    return {page.texture.get(), toVec2(x, y) * texel, toVec2(width, height) * texel};
}

void PageCache::freeUnused() {
    std::erase_if(pages_, [this](const auto& entry) { return entry.second.lastAsked != frame_; });
}

bool PageCache::loadMissing() {
    bool loadedAny = false;
    for (auto& [source, page] : pages_) {
        if (page.texture || page.lastAsked != frame_)
            continue;
        makeRoom();
        settle(renderer_);
        load(source->file, page);
        loadedAny = true;
    }
    return loadedAny;
}

std::vector<std::string> PageCache::files() const {
    std::vector<std::string> names;
    for (const auto& [source, page] : pages_)
        if (page.texture)
            names.push_back(source->file);
    return names;
}

void PageCache::makeRoom() {
    float texels = 0;
    for (const auto& [source, page] : pages_)
        texels += page.lastAsked == frame_ ? 0 : page.size.x * page.size.y;
    while (texels > spareTexelsKept) {
        const auto stalest = std::ranges::min_element(
            pages_, {}, [](const auto& entry) { return entry.second.lastAsked; });
        texels -= stalest->second.size.x * stalest->second.size.y;
        pages_.erase(stalest);
    }
}

void PageCache::load(const std::string& file, Page& page) {
    const sdl::Surface picture = sdl::loadPicture(assets_.path(file));
    page.size = toVec2(picture->w, picture->h);
    page.texture = makeTexture(renderer_, picture->w, picture->h);
    SDL_UpdateTexture(page.texture.get(), nullptr, picture->pixels, picture->pitch);
    log::debug("Loaded {}, {}x{}", file, page.size.x, page.size.y);
}

LabelCache::Entry LabelCache::entryOf(const Label& label, float density) {
    const Look look{label.style, label.color.withAlpha(1), label.node().size, density};
    auto& prints = printed_[label.text];
    for (const auto& [printedLook, entry] : prints)
        if (printedLook == look)
            return entry;
    const Fonts::Print print =
        fonts_.print(label.text, look.style, look.color, look.box, density, labelSheetWidth);
    return prints.emplace_back(look, Entry{store(*print.picture), print.area}).second;
}

void LabelCache::trim() {
    if (sheetsNeeded_ == 0)
        sheetsNeeded_ = sheets_.size();
    if (sheets_.size() <= 2 * sheetsNeeded_)
        return;
    printed_.clear();
    sheets_.clear();
    sheetsNeeded_ = 0;
}

Patch LabelCache::store(const SDL_Surface& picture) {
    if (cursor_.x + picture.w > labelSheetWidth)
        cursor_ = {0, rowBottom_};
    if (sheets_.empty() || cursor_.y + picture.h > sheetHeight_) {
        sheetHeight_ = std::max(leastLabelSheetHeight, picture.h);
        sheets_.push_back(makeTexture(renderer_, labelSheetWidth, sheetHeight_));
        cursor_ = {};
        rowBottom_ = 0;
    }
    const SDL_Rect place{cursor_.x, cursor_.y, picture.w, picture.h};
    SDL_UpdateTexture(sheets_.back().get(), &place, picture.pixels, picture.pitch);
    cursor_.x += place.w;
    rowBottom_ = std::max(rowBottom_, place.y + place.h);
    // Half a texel in from each side, filtering never reaches a neighbour or unwritten memory.
    const Vec2 texel{1.f / labelSheetWidth, 1 / static_cast<float>(sheetHeight_)};
    return {sheets_.back().get(), (toVec2(place.x, place.y) + uniform(0.5f)) * texel,
            toVec2(place.w - 1, place.h - 1) * texel};
}

} // namespace ladle
