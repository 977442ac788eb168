/*
 * Reads a group's atlas index on first use and hands out pointers to the sprites in it. Groups sit
 * in a map whose elements keep their address, and each sprite points into its own group's pages.
 * When `forget()` finds that an index has changed, it moves the old group to a list that lives as
 * long as the `Atlases`, so earlier pointers still hold while the next lookup reads the file
 * again. Pixels are only read here for `alphaAt()`, which keeps one byte a texel.
 */
#include "engine/sprite.hpp"

#include "engine/json.hpp"
#include "engine/sdl.hpp"

#include <fmt/core.h>

#include <map>
#include <vector>

namespace ladle {
namespace {

constexpr int maxTexel = 16384;

/// Moving a group leaves its sprites and pages where they are.
struct Group {
    /// Of the index that it was read from.
    std::size_t fingerprint = 0;
    std::vector<AtlasPage> pages;
    std::map<std::string, SpriteInfo, std::less<>> sprites;
};

SpriteInfo::Texels readTexels(const Json& list) {
    return {list.at(0).asInt(0, maxTexel), list.at(1).asInt(0, maxTexel),
            list.at(2).asInt(1, maxTexel), list.at(3).asInt(1, maxTexel)};
}

Vec2 readPair(const Json& list, std::size_t first) {
    return {list.at(first).asFloat(), list.at(first + 1).asFloat()};
}

Vec2 readSize(const Json& list, std::size_t first) {
    const Vec2 size = readPair(list, first);
    if (size.x <= 0 || size.y <= 0)
        list.fail("a width and a height above 0");
    return size;
}

/// The index counts from the frame's top left corner, with y down.
Rect readTrim(const Json& list, Vec2 frame) {
    const Vec2 size = readSize(list, 2);
    // Takes the trim's centre relative to the frame's and turns y up. In a frame of 100 by 80, a
    // trim of 30 by 20 at (10, 10) has its centre at (25, 20), which becomes (-25, 20).
    return {(readPair(list, 0) + size / 2 - frame / 2) * Vec2{1, -1}, size};
}

SpriteInfo readSprite(std::string name, const Json& entry, const std::vector<AtlasPage>& pages) {
    SpriteInfo info{.name = std::move(name),
                    .page = &pages[entry["page"].asInt(0, static_cast<int>(pages.size()) - 1)],
                    .texels = readTexels(entry["rect"]),
                    .size = readSize(entry["size"], 0)};
    info.trimmed = readTrim(entry["trim"], info.size);
    if (const auto slice = entry.find("slice")) {
        const Vec2 leftTop = readPair(*slice, 0), rightBottom = readPair(*slice, 2);
        info.slice = {leftTop.x, leftTop.y, rightBottom.x, rightBottom.y};
    }
    return info;
}

std::string indexFileOf(std::string_view group) {
    return fmt::format("atlases/{}.json", group);
}

std::size_t fingerprintOf(const std::string& index) {
    return std::hash<std::string>{}(index);
}

Group readGroup(const Assets& from, std::string_view name) {
    const std::string text = from.read(indexFileOf(name));
    const Json index = Json::parse(text, from.path(indexFileOf(name)));
    Group group{.fingerprint = fingerprintOf(text)};
    for (const Json& page : index["pages"].items())
        group.pages.push_back({"atlases/" + page.asString()});
    // Sprites come after all the pages, as each keeps a pointer to its page and a growing vector
    // would move them.
    for (const auto& [id, entry] : index["sprites"].members())
        group.sprites.emplace(id, readSprite(fmt::format("{}/{}", name, id), entry, group.pages));
    return group;
}

/// One byte for each texel of the sprite, row by row. What lies off the page is transparent.
std::vector<std::uint8_t> readAlphas(const Assets& from, const SpriteInfo& info) {
    const sdl::Surface page = sdl::loadPicture(from.path(info.page->file));
    const auto [left, top, width, height] = info.texels;
    std::vector<std::uint8_t> alphas(static_cast<std::size_t>(width) * height);
    // Rows and columns past the page's edge keep their initial 0. With 256 rows, a sprite of
    // height 10 at row 250 gets 6 rows copied.
    for (int y = 0; y < std::min(height, page->h - top); ++y) {
        // Rows are `pitch` bytes apart, which can be more than four times the width. Alpha is the
        // last of a texel's four bytes.
        const auto* row = static_cast<const std::uint8_t*>(page->pixels) + (top + y) * page->pitch;
        for (int x = 0; x < std::min(width, page->w - left); ++x)
            alphas[y * width + x] = row[(left + x) * 4 + 3];
    }
    return alphas;
}

} // namespace

struct Atlases::State {
    // The index is read before anything is stored, so a group that fails to load leaves no entry
    // and is tried again when next asked for.
    const Group& group(std::string_view name) {
        const auto known = groups.find(name);
        return known != groups.end() ? known->second
                                     : groups.emplace(name, readGroup(assets, name)).first->second;
    }

    const Assets& assets;
    std::map<std::string, Group, std::less<>> groups;
    // Extracted map nodes keep their elements in place, which is what keeps sprites of an old
    // index valid.
    std::vector<decltype(groups)::node_type> forgotten;
    std::map<Sprite, std::vector<std::uint8_t>> alphas;
};

Atlases::Atlases(const Assets& assets) : state_(std::make_unique<State>(assets)) {}

Atlases::~Atlases() = default;

Sprite Atlases::find(std::string_view name) {
    // Only the first slash divides the name: "a/b/c" is sprite "b/c" of group "a".
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos)
        return nullptr;
    const auto& sprites = state_->group(name.substr(0, slash)).sprites;
    const auto found = sprites.find(name.substr(slash + 1));
    return found == sprites.end() ? nullptr : &found->second;
}

std::span<const AtlasPage> Atlases::pagesOf(std::string_view group) {
    return state_->group(group).pages;
}

void Atlases::forget(const std::string& group) {
    // Dropped even when the index is unchanged, so that the next `alphaAt()` reads the pictures
    // again.
    state_->alphas.clear();
    const auto held = state_->groups.find(group);
    // A forgotten group is never freed, and a bundle is loaded anew for each of its levels.
    if (held != state_->groups.end() &&
        held->second.fingerprint != fingerprintOf(state_->assets.read(indexFileOf(group))))
        state_->forgotten.push_back(state_->groups.extract(held));
}

float Atlases::alphaAt(Sprite sprite, Vec2 point) {
    const Rect& paint = sprite->trimmed;
    if (!paint.contains(point))
        return 0;
    std::vector<std::uint8_t>& alphas = state_->alphas[sprite];
    // Empty means not read yet: a sprite has at least one texel, so an array that was read is
    // never empty.
    if (alphas.empty())
        alphas = readAlphas(state_->assets, *sprite);
    // A share of 1 would land one past the end: of 40 texels it gives 40, which is cut to 39.
    const auto texel = [](float share, int count) {
        return std::min(static_cast<int>(share * static_cast<float>(count)), count - 1);
    };
    const int x = texel((point.x - paint.low().x) / paint.size.x, sprite->texels.width);
    // Rows count down from the top while y points up, so this measures from the upper edge.
    const int y = texel((paint.high().y - point.y) / paint.size.y, sprite->texels.height);
    return static_cast<float>(alphas[y * sprite->texels.width + x]) / 255;
}

Sprite findSprite(std::string_view name) {
    return atlases().find(name);
}

Sprite sprite(std::string_view name) {
    if (const Sprite found = findSprite(name))
        return found;
    throw AssetError(fmt::format("{}: expected a sprite \"{}\", but no sheet draws it",
                                 assets().path(indexFileOf(name.substr(0, name.find('/')))), name));
}

} // namespace ladle
