#pragma once

#include "engine/node.hpp"

#include <functional>
#include <map>

namespace ladle {

struct AtlasPage;

/// The tree of everything on screen: the current scene and, above it, the nodes that are kept
/// across scenes. It loads scenes and calls the components' entry points.
class Stage {
public:
    /// Fills a new scene's root, which stays hidden until the builder returns.
    using SceneBuilder = std::function<void(Node& scene)>;

    Stage();
    ~Stage();

    Node& root() const { return *root_; }
    /// The current scene's root; before the first load, an empty one.
    Node& scene() const { return *scene_; }
    /// What stands under this node outlives every scene, and is drawn over it.
    Node& kept() const { return *kept_; }
    const std::string& sceneName() const { return scene_->name; }
    /// Grows with every load, also of the same scene again.
    int sceneNumber() const { return sceneNumber_; }

    void defineScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const { return builders_.contains(name); }
    /// Replaces the scene at the end of this step. An unknown name throws `std::logic_error`.
    void loadScene(std::string_view name);
    /// The same, but the old scene goes on for a moment, deaf to input, to show `loadProgress`.
    /// Ignored while a load is under way.
    void loadSceneAsync(std::string_view name);
    bool isLoading() const { return load_.has_value(); }
    /// From 0 to 1; 1 when no load is under way.
    float loadProgress() const;

    /// Has all of a group's art loaded with the current scene and kept to its end, so that play
    /// never waits for a picture. Other art is loaded when it is first drawn.
    void holdArt(std::string_view group);
    const std::vector<const AtlasPage*>& heldArt() const { return heldArt_; }

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    struct Load {
        std::string scene;
        float seconds;
        float elapsed = 0;
    };

    void beginLoad(std::string_view name, float seconds);
    void advanceLoad(float realSeconds);
    void replaceScene(const std::string& name);
    void clear();

    void runStarts();
    void runUpdates(float seconds);
    void freeDestroyed();
    void pressBack();
    void announcePause(bool paused);
    void announceFocus(bool focused);
    void announceQuit();
    template <class Call>
    void forEachShown(Call call);

    std::unique_ptr<Node> root_;
    Node* scene_;
    Node* kept_;
    int sceneNumber_ = 0;
    std::vector<const AtlasPage*> heldArt_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::optional<Load> load_;
    std::vector<Handle<Component>> unstarted_;
    std::vector<Handle<Component>> updating_;
    std::vector<std::unique_ptr<Node>> destroyed_;
};

/// The running engine's stage.
Stage& stage();

} // namespace ladle
