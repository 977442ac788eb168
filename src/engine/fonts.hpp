#pragma once

#include "engine/sdl.hpp"
#include "engine/text_layout.hpp"

#include <SDL_ttf.h>

#include <array>

namespace ladle {

class Assets;

/// One typeface for each script, opened when first needed, used as a single font. Whatever opens
/// one throws `AssetError` when its file is missing or damaged.
class Fonts {
public:
    /// A label's text as a picture.
    struct Print {
        sdl::Surface picture;
        /// What the picture covers, in the label's own space.
        Rect area;
    };

    explicit Fonts(const Assets& assets);
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    bool hasGlyph(char32_t character);
    /// The width of a piece of one line at a font size of 1.
    float measure(std::string_view text);
    /// At about `density` texels to a canvas pixel, or as many as keep it within `maxSide`.
    Print print(std::string_view text, const TextStyle& style, Color color, Vec2 box, float density,
                int maxSide);

private:
    /// A stretch of a line in one typeface.
    struct Run {
        Script script;
        std::string text;
    };
    /// A run and the left end of its baseline, in texels.
    struct PlacedRun : Run {
        SDL_Point start;
    };
    struct Face {
        TTF_Font* font = nullptr;
        int pixels = 0;
    };

    TTF_Font* open(Script script);
    TTF_Font* prepare(Script script, int size, int outline);
    Script faceFor(char32_t character);
    std::vector<Run> splitIntoRuns(std::string_view line);
    int widthOf(const Run& run, int size);
    Vec2 sizeOf(const TextLayout& layout);
    std::vector<PlacedRun> placeLines(const TextLayout& layout, int size, float density,
                                      Vec2 anchor, float alignment);
    void placeLine(std::vector<PlacedRun>& placed, std::string_view line, int size,
                   SDL_Point anchor, float alignment);
    void stamp(SDL_Surface& target, const PlacedRun& run, int size, int outline, Color color);

    const Assets& assets_;
    std::array<Face, 5> faces_;
};

} // namespace ladle
