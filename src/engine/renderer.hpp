#pragma once

#include "engine/draw_list.hpp"
#include "engine/textures.hpp"

namespace ladle {

class Node;
class Stage;

/// Where the canvas lies in a window: as large as fits, in the middle.
struct Viewport {
    explicit Viewport(Vec2 windowSize);

    /// From the canvas to the window's pixels, counted from its top left.
    Transform transform;
    float scale() const { return transform.xAxis.x; }
};

/// Draws the stage. The `Window` owns it.
class Renderer final : private Painter {
public:
    Renderer(SDL_Renderer& target, const Assets& assets);

    /// Draws a frame without presenting it, and returns the number of draw calls.
    int draw(const Stage& stage);
    const PageCache& pages() const { return pages_; }

private:
    /// What a node takes over from its ancestors, in the window's pixels.
    struct Context {
        Transform transform;
        Rect clip;
        float opacity = 1;
    };

    /// True when a page had to be loaded.
    bool updatePages(const Stage& stage);
    void visit(const Node& node, Context context);
    void drawImage(const Image& image) override;
    void drawLabel(const Label& label) override;
    void drawShade(const Shade& shade) override;
    void drawSprite(Sprite picture, const Transform& place, Color tint) override;

    void drawSliced(const Image& image, const Patch& patch);
    void drawCurved(const LabelCache::Entry& print, float radius, Color tint);
    void emitFilled(const Image& image, SDL_Texture* texture, Polygon polygon, const Rect& whole);
    void emit(SDL_Texture* texture, Polygon polygon, Color tint);
    bool isInView(const Rect& area) const;
    float textDensity() const;

    SDL_Renderer& target_;
    PageCache pages_;
    LabelCache labels_;
    DrawList list_;
    /// Of the graphic that is being drawn.
    Context context_;
    float windowScale_ = 1;
    int sceneNumber_ = 0;
};

} // namespace ladle
