#pragma once

#include "engine/component.hpp"
#include "gameplay/tutorials/pointing.hpp"

#include <map>
#include <optional>
#include <vector>

namespace ladle {

class Image;

/// The pointer: a ring that fills around the thing to tap next, with a finger and a speech
/// bubble. It follows its target, and shows only while a tap would reach that. One to a scene.
class NewTutorial : public Component {
public:
    static inline Handle<NewTutorial> Instance;

    /// What is drawn, all below the component's node.
    struct Parts {
        /// Holds the others.
        Handle<Node> picture;
        Handle<Image> ring;
        Handle<Node> finger;
        /// Its first child is its tail.
        Handle<Node> bubble;
    };

    explicit NewTutorial(const Parts& parts) : parts_(parts) {}

    /// By pointer position. At one that has no entry the pointer does not show.
    std::map<int, PointerTarget> PositionofGameobjectsInGamePlay;
    /// May be empty. Position 0 freezes it for good.
    Handle<Node> _ScrollBar;
    /// What the bubble must leave in view, besides the target.
    std::optional<Rect> keepClear;
    /// The same for nodes that come and go, such as the figures beside a button: while shown.
    std::vector<Handle<Node>> keepInView;

    /// Glides to a position of the menus.
    void CallForTuttorial(int gameobjectIndex);
    /// Jumps to a position of the kitchen.
    void CallForTutorialGamePlay(int gameobjectIndex);
    void HandMoveOutFromtheScreenBounds();
    /// Empties the ring and fills it again, slowly.
    Sequence filltheimage();

    const Parts& parts() const { return parts_; }
    /// What it has come to rest on, or null.
    Node* restingOn() const { return glideLeft_ > 0 ? nullptr : target_.get(); }

protected:
    void onAttach() override;
    void onUpdate(float seconds) override;

private:
    void showPosition(int index, float glideSeconds);
    void refillRing(float seconds) const;
    void placeBubbleBeside(const Node& target) const;

    Parts parts_;
    PointerTarget findTarget_;
    Handle<Node> target_;
    Vec2 glideStart_;
    /// In seconds. They pass only while the target is within reach.
    float glideLeft_ = 0;
};

} // namespace ladle
