/*
 * Keeps a tree of nodes in which each parent owns its children and components. Nodes join a parent
 * through `adopt` and leave through `detach`, which pass ownership as a unique pointer, while the
 * list of children holds raw ones. `refreshShown` follows each such arrival or change of activity:
 * it updates the flags of the subtree and then calls the components affected. A destroyed node
 * reads as dead at once, but its memory goes to the stage.
 */
#include "engine/node.hpp"

#include "engine/graphic.hpp"
#include "engine/stage.hpp"

#include <algorithm>
#include <stdexcept>

namespace ladle {

Node::Node(const NodeValues& values) : NodeValues(values) {}

// Components and children are copied in depth, each picking up its reserved id. `shown_` is not
// copied: `adopt` works it out once the copy has a parent.
Node::Node(const Node& original)
    : Object(original), NodeValues(original), active_(original.active_) {
    for (const auto& component : original.components_)
        hold(component->copy_(*component));
    for (const Node* below : original.children_)
        children_.emplace_back(new Node(*below))->parent_ = this;
}

Node::~Node() {
    for (Node* below : children_)
        delete below;
}

Node& Node::addChild(std::string_view childName, Vec2 at) {
    return adopt(std::unique_ptr<Node>(new Node({.position = at, .name = std::string(childName)})));
}

Node* Node::find(std::string_view wanted) const {
    // Searches a child's whole branch before its next sibling. The node itself is not considered.
    for (Node* below : children_) {
        if (below->name == wanted)
            return below;
        if (Node* deeper = below->find(wanted))
            return deeper;
    }
    return nullptr;
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Node::setParent(Node& newParent) {
    if (!isAlive())
        return;
    if (newParent.isWithin(*this))
        throw std::logic_error("node '" + name + "' cannot be put inside itself");
    // A node moved into a dead parent shares its fate.
    if (!newParent.isAlive())
        return destroy();
    // Must come before `detach`, as the world position depends on the old parent. Only the
    // position is converted, so a parent with another scale changes the node's size on screen.
    position = newParent.worldTransform().unapply(worldPosition());
    newParent.adopt(detach());
}

int Node::siblingIndex() const {
    if (!parent_)
        return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::setSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    // Removed first, so the index counts among the remaining siblings. For A, B, C, moving A to 3
    // leaves B, C, clamps to 2 and gives B, C, A.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->childCount()), this);
}

void Node::bringToFront() {
    if (parent_)
        setSiblingIndex(parent_->childCount());
}

Node& Node::copyTo(Node& newParent) const {
    // Checked before any id is reserved, so this throw leaves no entries in `copiesInProgress`.
    for (const Component* component : getAll<Component>())
        if (!component->copy_)
            throw std::logic_error("node '" + component->node().name +
                                   "' has a component without a copy constructor");
    reserveCopyIds();
    std::unique_ptr<Node> copy(new Node(*this));
    // Must come before `adopt`, which runs component code: a handle copied there would otherwise
    // still be redirected into the copy.
    detail::copiesInProgress.clear();
    if (&newParent != parent_)
        copy->position = newParent.worldTransform().unapply(worldPosition());
    return newParent.adopt(std::move(copy));
}

// Every copy's id is known before any field is copied, so that a handle can be redirected to a
// part of the copy that does not exist yet.
void Node::reserveCopyIds() const {
    detail::copiesInProgress.emplace_back(id(), detail::reserveId());
    for (const auto& component : components_)
        detail::copiesInProgress.emplace_back(component->id(), detail::reserveId());
    for (const Node* below : children_)
        below->reserveCopyIds();
}

void Node::destroy() {
    // Hiding comes first, so that components hear of it while their handles still resolve.
    setActive(false);
    // Tested only now, as a component may have destroyed the node while it was being disabled.
    if (!isAlive())
        return;
    // All ids in the subtree die here, but the memory stays with the stage for now, so a component
    // that destroys its own node can finish its call.
    retireSubtree();
    stage().destroyed_.push_back(detach());
}

void Node::destroyChildren() {
    // Goes over a copy of the list, as `destroy` takes each child out of the real one.
    for (Node* below : std::vector(children_))
        below->destroy();
}

void Node::retireSubtree() {
    retire();
    shown_ = false;
    for (const auto& component : components_)
        component->retire();
    for (Node* below : children_)
        below->retireSubtree();
}

Node& Node::adopt(std::unique_ptr<Node> orphan) {
    Node& adopted = *children_.emplace_back(orphan.release());
    adopted.parent_ = this;
    adopted.refreshShown();
    return adopted;
}

std::unique_ptr<Node> Node::detach() {
    // Needs a parent. The caller receives ownership, and dropping the result deletes the node.
    std::erase(parent_->children_, this);
    parent_ = nullptr;
    return std::unique_ptr<Node>(this);
}

void Node::setActive(bool active) {
    if (active_ == active || !isAlive())
        return;
    active_ = active;
    refreshShown();
}

// The flags change first and the entry points run afterwards, as these may change the tree again.
void Node::refreshShown() {
    std::vector<Component*> changed;
    markShown(changed);
    // Nodes below can only change the same way as this one, so its flag speaks for all of them.
    if (!shown_)
        for (Component* component : changed)
            component->stopSequences();
    // Two passes, so that `createIfShown` has run for every component before `followNode` runs for
    // the first.
    for (Component* component : changed)
        component->createIfShown();
    for (Component* component : changed)
        component->followNode();
}

void Node::markShown(std::vector<Component*>& changed) {
    const bool shown = active_ && (!parent_ || parent_->shown_);
    // Nothing below can change either, since a child depends on its own activity and its parent's
    // flag alone.
    if (shown == shown_)
        return;
    shown_ = shown;
    pressed_ = false;
    for (const auto& component : components_)
        changed.push_back(component.get());
    for (Node* below : children_)
        below->markShown(changed);
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

Vec2 Node::worldPosition() const {
    return parent_ ? parent_->worldTransform().apply(position) : position;
}

void Node::setWorldPosition(Vec2 point) {
    position = parent_ ? parent_->worldTransform().unapply(point) : point;
}

Rect Node::bounds() const {
    if (tapArea)
        return *tapArea;
    return graphic_ ? graphic_->bounds() : Rect{{}, size};
}

void Node::attach(std::unique_ptr<Component> component, Component::Copier copier) {
    component->copy_ = copier;
    // `hold` sets the node that `onAttach` may ask for, so it has to run first.
    Component& attached = hold(std::move(component));
    attached.onAttach();
    attached.followNode();
}

Component& Node::hold(std::unique_ptr<Component> component) {
    if (auto* drawn = dynamic_cast<Graphic*>(component.get())) {
        // Thrown before the component is stored, so the node stays as it was and the component is
        // freed.
        if (graphic_)
            throw std::logic_error("node '" + name + "' has a graphic: put the next on a child");
        graphic_ = drawn;
    }
    component->node_ = this;
    return *components_.emplace_back(std::move(component));
}

} // namespace ladle
