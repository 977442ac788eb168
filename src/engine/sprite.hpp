#pragma once

#include "engine/geometry.hpp"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ladle {

class Assets;

/// One picture file of a group's atlas.
struct AtlasPage {
    std::string file;
};

/// Where a baked picture lies in its atlas, and the frame it was drawn in.
struct SpriteInfo {
    struct Texels {
        int x, y, width, height;
    };
    struct Borders {
        float left, top, right, bottom;
    };

    /// "group/id".
    std::string name;
    const AtlasPage* page = nullptr;
    Texels texels{};
    /// The frame, in canvas pixels: the sprite's native size.
    Vec2 size;
    /// The part of the frame that holds paint, measured from the frame's centre.
    Rect trimmed;
    /// The edges of a nine-slice sprite that do not stretch, in canvas pixels.
    std::optional<Borders> slice;
};

/// Null is "no picture". Valid as long as the `Engine` lives.
using Sprite = const SpriteInfo*;

/// The baked art. A group's index is read when one of its sprites is first asked for; its pixels
/// are only read by the renderer and by `alphaAt`.
class Atlases {
public:
    explicit Atlases(const Assets& assets);
    ~Atlases();

    /// Null when the group has no such sprite. Throws `AssetError` for a missing or bad group.
    Sprite find(std::string_view name);
    /// Has the group's index read anew if it has changed. Sprites that were handed out stay valid.
    void forget(const std::string& group);
    /// Throws as `find` does.
    std::span<const AtlasPage> pagesOf(std::string_view group);
    /// From 0 to 1, at a point measured from the centre of the sprite's frame.
    float alphaAt(Sprite sprite, Vec2 point);

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The running engine's atlases.
Atlases& atlases();

/// The sprite "group/id". Throws `AssetError`, naming it, when there is none.
Sprite sprite(std::string_view name);
/// The same, but null when the group has no such sprite.
Sprite findSprite(std::string_view name);

} // namespace ladle
