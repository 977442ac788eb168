#pragma once

#include "engine/handle.hpp"
#include "engine/sequence.hpp"

#include <memory>

namespace ladle {

class Node;

/// A behaviour or a picture on a node. The node owns it and the two end together. A component is
/// copied with its node through its copy constructor.
class Component : public Object {
public:
    /// Not available in the constructor: use `onAttach`.
    Node& node() const { return *node_; }

    /// Runs `sequence` up to its first wait. It ends when stopped, or when the node is hidden or
    /// destroyed; on a hidden node it does not start.
    RunningSequence start(Sequence sequence);
    void stopSequences();

protected:
    Component() = default;
    Component(const Component& original) : Object(original), copy_(original.copy_) {}

    /// Added to its node, shown or not: the place to build children. Not called on a copy.
    virtual void onAttach() {}
    /// The node is shown for the first time. A scene is shown once it is wholly built.
    virtual void onCreate() {}
    /// The node is shown, each time.
    virtual void onEnable() {}
    /// The node is hidden or destroyed, each time it was shown.
    virtual void onDisable() {}
    /// The first step in which the node is shown, after every `onCreate` of its scene.
    virtual void onStart() {}
    /// True puts this component's `onStart` before those of the others that are due.
    virtual bool startsFirst() const { return false; }
    /// Every step while shown, with the step's length in game time. Overrides do not call this.
    virtual void onUpdate(float /*seconds*/) { wantsUpdates_ = false; }
    /// The back key, offered to shown components from the topmost down until one returns true.
    virtual bool onBack() { return false; }
    /// The app goes to the background (true) or comes back (false).
    virtual void onPause(bool /*paused*/) {}
    virtual void onFocus(bool /*focused*/) {}
    /// The app is about to end; the scene is still whole.
    virtual void onQuit() {}

private:
    friend class Node;
    friend class Stage;
    using Copier = std::unique_ptr<Component> (*)(const Component&);

    void createIfShown();
    /// Enables or disables it, when that is not how its node stands.
    void followNode();

    Node* node_ = nullptr;
    Copier copy_ = nullptr;
    bool created_ = false;
    bool enabled_ = false;
    bool wantsUpdates_ = true;
};

} // namespace ladle
