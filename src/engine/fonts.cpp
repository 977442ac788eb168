#include "engine/fonts.hpp"

#include "engine/assets.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace ladle {
namespace {

struct Typeface {
    const char* file;
    /// Evens out how large the faces look at one size.
    float scale;
    /// Evens out how bold they look: a stroke around each letter, as a share of the size.
    float thickening;
};

/// In the order of `Script`.
constexpr Typeface typefaces[] = {{"fonts/latin.ttf", 1, 0.02f},
                                  {"fonts/cyrillic.ttf", 1.02f, 0},
                                  {"fonts/japanese.ttf", 0.96f, 0},
                                  {"fonts/korean.ttf", 1.06f, 0},
                                  {"fonts/thai.ttf", 0.93f, 0}};

/// Text is measured at one size, so that lines break alike in every window.
constexpr int measuringSize = 128;
/// How far the baseline lies below the middle of a line, as a share of the size.
constexpr float baselineDrop = 0.38f;
/// Room around the lines for accents and tails, as a share of the size.
constexpr Vec2 overhang{0.2f, 0.85f};

const Typeface& typefaceOf(Script script) {
    return typefaces[static_cast<std::size_t>(script)];
}

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

/// How much of a line's width lies to the left of its anchor.
float alignmentOf(const TextStyle& style) {
    return style.align == TextStyle::Align::Left    ? 0
           : style.align == TextStyle::Align::Right ? 1
                                                    : 0.5f;
}

/// Transparent, but of the colour of the text's edge, so that filtering adds no dark fringe.
sdl::Surface blankPaper(Vec2 texels, Color edge) {
    sdl::Surface paper = sdl::blankSurface(rounded(texels.x), rounded(texels.y));
    const SDL_Color bytes = sdl::toBytes(edge);
    SDL_FillRect(paper.get(), nullptr, SDL_MapRGBA(paper->format, bytes.r, bytes.g, bytes.b, 0));
    return paper;
}

} // namespace

Fonts::Fonts(const Assets& assets) : assets_(assets) {
    TTF_Init();
}

Fonts::~Fonts() {
    for (const Face& face : faces_)
        TTF_CloseFont(face.font);
    TTF_Quit();
}

bool Fonts::hasGlyph(char32_t character) {
    return TTF_GlyphIsProvided32(open(faceFor(character)), character);
}

float Fonts::measure(std::string_view text) {
    int width = 0;
    for (const Run& run : splitIntoRuns(text))
        width += widthOf(run, measuringSize);
    return static_cast<float>(width) / measuringSize;
}

Fonts::Print Fonts::print(std::string_view text, const TextStyle& style, Color color, Vec2 box,
                          float density, int maxSide) {
    const TextLayout layout =
        layOutText(text, style, box, [this](std::string_view piece) { return measure(piece); });
    const float outline = style.outline * std::sqrt(layout.size / style.size);
    const Vec2 margin = overhang * layout.size + uniform(outline + 1);
    const Vec2 block = sizeOf(layout);
    const Vec2 whole = block + margin * 2;

    // Fonts come in whole sizes only.
    density = std::min(density, static_cast<float>(maxSide) / std::max(whole.x, whole.y));
    const int size = std::max(1, static_cast<int>(layout.size * density));
    density = std::min(density, static_cast<float>(size) / layout.size);

    const float alignment = alignmentOf(style);
    const Vec2 anchor = margin + Vec2{block.x * alignment, baselineDrop * layout.size};
    const std::vector<PlacedRun> runs = placeLines(layout, size, density, anchor, alignment);
    sdl::Surface paper = blankPaper(whole * density, outline > 0 ? style.outlineColor : color);
    if (outline > 0)
        for (const PlacedRun& run : runs)
            stamp(*paper, run, size, std::max(1, rounded(outline * density)), style.outlineColor);
    for (const PlacedRun& run : runs)
        stamp(*paper, run, size, 0, color);
    const float spare = box.x - 2 * outline - block.x;
    return {std::move(paper), {{spare * (alignment - 0.5f), 0}, whole}};
}

TTF_Font* Fonts::open(Script script) {
    Face& face = faces_[static_cast<std::size_t>(script)];
    if (face.font)
        return face.font;
    const std::string path = assets_.path(typefaceOf(script).file);
    face = {TTF_OpenFont(path.c_str(), measuringSize), measuringSize};
    if (!face.font)
        throw AssetError(fmt::format("{}: expected a font ({})", path, TTF_GetError()));
    TTF_SetFontHinting(face.font, TTF_HINTING_NONE);
    if (script == Script::Thai)
        TTF_SetFontScriptName(face.font, "Thai");
    return face.font;
}

TTF_Font* Fonts::prepare(Script script, int size, int outline) {
    TTF_Font* font = open(script);
    // Each change empties the font's cache of glyphs.
    const int pixels = rounded(static_cast<float>(size) * typefaceOf(script).scale);
    if (std::exchange(faces_[static_cast<std::size_t>(script)].pixels, pixels) != pixels)
        TTF_SetFontSize(font, pixels);
    if (TTF_GetFontOutline(font) != outline)
        TTF_SetFontOutline(font, outline);
    return font;
}

Script Fonts::faceFor(char32_t character) {
    const Script own = scriptOf(character);
    for (const Script script : {own, Script::Cyrillic, Script::Japanese, Script::Korean})
        if (TTF_GlyphIsProvided32(open(script), character))
            return script;
    return own;
}

std::vector<Fonts::Run> Fonts::splitIntoRuns(std::string_view line) {
    std::vector<Run> runs;
    while (!line.empty()) {
        const char32_t character = takeCharacter(line);
        const Script script = faceFor(character);
        if (runs.empty() || runs.back().script != script)
            runs.push_back({script, {}});
        appendCharacter(runs.back().text, character);
    }
    return runs;
}

int Fonts::widthOf(const Run& run, int size) {
    int width = 0;
    TTF_SizeUTF8(prepare(run.script, size, 0), run.text.c_str(), &width, nullptr);
    return width;
}

/// The widest line, and the distance from the first baseline to the last.
Vec2 Fonts::sizeOf(const TextLayout& layout) {
    Vec2 block{0, layout.lineHeight * static_cast<float>(layout.lines.size() - 1)};
    for (const std::string& line : layout.lines)
        block.x = std::max(block.x, measure(line) * layout.size);
    return block;
}

/// `anchor` is that of the first line, in canvas pixels.
std::vector<Fonts::PlacedRun> Fonts::placeLines(const TextLayout& layout, int size, float density,
                                                Vec2 anchor, float alignment) {
    std::vector<PlacedRun> runs;
    for (const std::string& line : layout.lines) {
        placeLine(runs, line, size, {rounded(anchor.x * density), rounded(anchor.y * density)},
                  alignment);
        anchor.y += layout.lineHeight;
    }
    return runs;
}

void Fonts::placeLine(std::vector<PlacedRun>& placed, std::string_view line, int size,
                      SDL_Point anchor, float alignment) {
    const std::size_t first = placed.size();
    int width = 0;
    for (const Run& run : splitIntoRuns(line)) {
        placed.push_back({run, {anchor.x + width, anchor.y}});
        width += widthOf(run, size);
    }
    for (std::size_t i = first; i < placed.size(); ++i)
        placed[i].start.x -= rounded(static_cast<float>(width) * alignment);
}

void Fonts::stamp(SDL_Surface& target, const PlacedRun& run, int size, int outline, Color color) {
    const auto strike = [&](int stroke) {
        const int ascent = TTF_FontAscent(prepare(run.script, size, 0));
        const sdl::Surface letters(TTF_RenderUTF8_Blended(prepare(run.script, size, stroke),
                                                          run.text.c_str(), sdl::toBytes(color)));
        SDL_Rect corner{run.start.x - stroke, run.start.y - ascent - stroke, 0, 0};
        if (letters)
            SDL_BlitSurface(letters.get(), nullptr, &target, &corner);
    };
    // A stroke is hollow, so the plain letters go over it.
    const int stroke =
        outline + rounded(static_cast<float>(size) * typefaceOf(run.script).thickening);
    if (stroke > 0)
        strike(stroke);
    strike(0);
}

} // namespace ladle
