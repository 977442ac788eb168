#pragma once

#include "engine/component.hpp"
#include "engine/geometry.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ladle {

class Graphic;

/// The plain values of a node: where it is, and how it is drawn and hit.
struct NodeValues {
    /// Of the node's centre, in the parent's space.
    Vec2 position;
    Vec2 scale{1, 1};
    /// Degrees, counter-clockwise.
    float rotation = 0;
    /// Multiplies the alpha of everything in the subtree.
    float opacity = 1;
    /// The box that the node's picture or text fills, centred on the node.
    Vec2 size;

    /// Whether a tap on the node's area lands on it. The tap goes to the nearest `Tappable` at or
    /// above the node; with none it is swallowed, which is how a shade blocks what lies beneath.
    bool takesTaps = false;
    /// False swallows every tap and drag that lands in the subtree.
    bool interactive = true;
    /// Children are drawn and hit only inside `size`.
    bool clipsChildren = false;
    /// In the node's own space. Without it the area is the picture's trimmed bounds, or `size`.
    std::optional<Rect> tapArea;

    std::string name;
    std::string tag;
};

/// One object of a scene. It owns its children and components. Later children are drawn on top
/// and take taps first. Nodes are made by `addChild` and `copyTo`, and freed by the `Stage`.
class Node final : public Object, public NodeValues {
public:
    ~Node() override;

    // The tree

    Node& addChild(std::string_view childName, Vec2 at = {});
    Node* parent() const { return parent_; }
    /// Changes under any change to the tree: iterate over a copy when the loop may make one.
    const std::vector<Node*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Node& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    /// The first node of that name below this one, shown or not, in drawing order.
    Node* find(std::string_view wanted) const;
    /// Whether this node is `ancestor` or lies below it.
    bool isWithin(const Node& ancestor) const;

    /// Makes this the last child of `newParent`, keeping its place on screen and its own `scale`.
    void setParent(Node& newParent);
    int siblingIndex() const;
    /// Clamped to the siblings there are.
    void setSiblingIndex(int index);
    void bringToFront();

    /// Copies the subtree, its components and their fields, as the last child of `newParent` at
    /// the same place on screen. Tweens and sequences are not copied.
    Node& copyTo(Node& newParent) const;
    /// Leaves the tree and empties all handles at once; the memory lasts until the step's end.
    void destroy();
    void destroyChildren();

    // Showing

    void setActive(bool active);
    /// The node's own flag.
    bool isActive() const { return active_; }
    /// Active, as all of its ancestors are.
    bool isShown() const { return shown_; }
    /// Held down by a finger: drawn a little smaller, without changing what is hit.
    bool isPressed() const { return pressed_; }
    void setPressed(bool pressed) { pressed_ = pressed; }

    // Space

    Transform localTransform() const { return Transform::of(position, scale, rotation); }
    Transform worldTransform() const;
    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 point);
    void setScale(float factor) { scale = uniform(factor); }
    /// The area that takes taps, in the node's own space.
    Rect bounds() const;
    Rect worldBounds() const { return worldTransform().apply(bounds()); }

    // Components

    /// On a shown node the component's `onCreate` and `onEnable` run before this returns.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        attach(std::move(component), copierOf<T>());
        return added;
    }

    /// The first component that is a `T`, or null.
    template <class T>
    T* get() const {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// The nearest `T` on this node or above it, or null.
    template <class T>
    T* getAbove() const {
        T* match = get<T>();
        return match || !parent_ ? match : parent_->getAbove<T>();
    }

    /// Every `T` on this node and below it, shown or not, in drawing order.
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> matches;
        collect(matches);
        return matches;
    }

    /// The node's one picture, text or particle effect, or null.
    Graphic* graphic() const { return graphic_; }

private:
    friend class Stage;

    explicit Node(const NodeValues& values);
    Node(const Node& original);

    template <class T>
    static Component::Copier copierOf() {
        if constexpr (std::is_copy_constructible_v<T>)
            return [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        return nullptr;
    }

    template <class T>
    void collect(std::vector<T*>& matches) const {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get()))
                matches.push_back(match);
        for (const Node* below : children_)
            below->collect(matches);
    }

    void attach(std::unique_ptr<Component> component, Component::Copier copier);
    Component& hold(std::unique_ptr<Component> component);
    Node& adopt(std::unique_ptr<Node> orphan);
    std::unique_ptr<Node> detach();
    void reserveCopyIds() const;
    void refreshShown();
    void markShown(std::vector<Component*>& changed);
    void retireSubtree();

    Node* parent_ = nullptr;
    /// Owned. Plain pointers so that `children()` can hand out the list itself.
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Graphic* graphic_ = nullptr;
    bool active_ = true;
    bool shown_ = false;
    bool pressed_ = false;
};

} // namespace ladle
