#pragma once

#include "engine/fonts.hpp"

#include <map>
#include <unordered_map>

namespace ladle {

/// A rectangle of a texture.
struct Patch {
    SDL_Texture* texture = nullptr;
    /// Its top left corner and its size, as shares of the texture's sides.
    Vec2 corner;
    Vec2 extent;
};

/// The atlas pages on the graphics card. A page is loaded when a frame first asks for it, and stays
/// until its scene ends or its room is needed.
class PageCache {
public:
    PageCache(SDL_Renderer& renderer, const Assets& assets);

    /// Starts to count anew which pages are asked for.
    void beginFrame() { ++frame_; }
    void ask(const AtlasPage& page);
    /// Asks for the sprite's page, to draw it `scale` times its native size in the window's pixels.
    /// Until the page is loaded the patch has no texture.
    Patch patchOf(const SpriteInfo& sprite, float scale);
    /// Frees the pages that this frame has not asked for.
    void freeUnused();
    /// Loads what this frame has asked for; false when it was all there. Throws `AssetError` when
    /// a page's file is missing or damaged.
    bool loadMissing();

    std::vector<std::string> files() const;

private:
    struct Page {
        sdl::Texture texture;
        Vec2 size;
        std::int64_t lastAsked = 0;
        bool hasMipmaps = false;
    };

    void makeRoom();
    void load(const std::string& file, Page& page);

    SDL_Renderer& renderer_;
    const Assets& assets_;
    /// Not by file name, which a newer bundle gives to another picture.
    std::map<const AtlasPage*, Page> pages_;
    std::int64_t frame_ = 0;
};

/// Printed labels, side by side on a few shared textures so that they are drawn together.
class LabelCache {
public:
    struct Entry {
        Patch patch;
        /// What the patch covers, in the label's own space.
        Rect area;
    };

    LabelCache(SDL_Renderer& renderer, const Assets& assets)
        : renderer_(renderer), fonts_(assets) {}

    /// Prints the label, at `density` texels to a canvas pixel, unless it has been printed so.
    Entry entryOf(const Label& label, float density);
    /// Between frames: starts afresh once the prints have outgrown what one frame needs.
    void trim();

private:
    struct Look {
        TextStyle style;
        Color color;
        Vec2 box;
        float density;

        friend bool operator==(const Look&, const Look&) = default;
    };

    Patch store(const SDL_Surface& picture);

    SDL_Renderer& renderer_;
    Fonts fonts_;
    std::unordered_map<std::string, std::vector<std::pair<Look, Entry>>> printed_;
    std::vector<sdl::Texture> sheets_;
    /// The last sheet is filled in rows: where the next print goes, and where the row ends below.
    SDL_Point cursor_{};
    int rowBottom_ = 0;
    int sheetHeight_ = 0;
    /// How many sheets the first frame after a fresh start took; 0 during that frame.
    std::size_t sheetsNeeded_ = 0;
};

} // namespace ladle
