#pragma once

#include "engine/component.hpp"

#include <array>
#include <vector>

namespace ladle {

/// Sets off the effects of the first `ea` of three stars, `delay` seconds apart.
class starFxController : public Component {
public:
    /// The one that was last shown for the first time.
    static inline Handle<starFxController> myStarFxController;

    std::array<Handle<Node>, 3> starFX;
    int ea = 0;
    float delay = 0;

    /// Hides the effects, and starts over.
    void Reset();

protected:
    void onCreate() override;
    void onUpdate(float seconds) override;

private:
    std::size_t currentEa_ = 0;
    float currentDelay_ = 0;
};

/// Plays one star effect and one background effect at a time. Each is a copy, under this node, of
/// a hidden template.
class vfxController : public Component {
public:
    using Templates = std::vector<Handle<Node>>;

    /// A list for each look of the stars.
    std::array<Templates, 5> starFxPrefabs;
    /// Entry 0 stands for no background effect.
    Templates bgFxPrefabs;
    std::size_t currentStarImage = 0;
    std::size_t currentStarFx = 0;
    /// How many stars light up.
    int currentLevel = 0;
    std::size_t currentBgFx = 0;

    void ChangedStarImage(std::size_t index);
    void ChangedStarFX(std::size_t index);
    void ChangedLevel(int stars);
    void ChangedBgFx(std::size_t index);
    /// Replaces every effect of the scene by those that are chosen now.
    void PlayStarFX();

private:
    void play(const Node& pattern);
};

} // namespace ladle
