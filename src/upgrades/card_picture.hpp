#pragma once

#include "engine/json.hpp"
#include "engine/sprite.hpp"

#include <string>
#include <vector>

namespace ladle {

class Node;

/// A stack of a restaurant's sprites, in each of its looks. `ShopLayout` tells how it is written.
class CardPicture {
public:
    static constexpr int lastLook = 2;

    /// A stack that stands `atFirst` times, and once more in each further look.
    struct Copies {
        /// Between them, [right, down] in pixels. Without it the stack always stands once.
        Vec2 step;
        int atFirst;
    };

    CardPicture(const Json& layers, std::string_view group, Copies copies = {});

    /// Replaces the children of `frame` by the picture, fitted to the frame's size.
    void paint(Node& frame, int look) const;
    [[nodiscard]] bool changesWithLook() const;
    /// Throws `AssetError` when the art lacks a sprite of any look.
    void check() const;

private:
    struct Layer {
        Json source;
        std::string name;
        Vec2 offset{};
        float scale = 1;

        [[nodiscard]] Sprite spriteOf(int look) const;
    };

    static Layer readLayer(const Json& entry, std::string_view group);

    std::vector<Layer> layers_;
    Copies copies_;
};

} // namespace ladle
