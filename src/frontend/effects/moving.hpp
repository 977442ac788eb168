#pragma once

#include "engine/component.hpp"
#include "engine/geometry.hpp"

#include <string_view>

namespace ladle {

class Animator;
class MainMenuUI;

/// Each time it is shown, its node's picture drifts away and fades; then its parent is hidden and
/// it is put back. The drift is measured in the parent's space.
class MoveUpAndDisapeareffect : public Component {
public:
    /// Optional; shown during the drift.
    Handle<Node> ParticleSystem;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    Sequence drift();

    Vec2 home_;
};

/// Each time it is shown, its node flies to a target, which bounces; then its parent is hidden and
/// it is put back.
class MoveToGiveObjectPosition : public Component {
public:
    Handle<Node> TargetObject;
    /// From the target, in canvas pixels.
    Vec2 OffSet;
    /// Optional: whose gem or coin counter is refreshed at the landing.
    Handle<MainMenuUI> _mainMenu;
    bool Gems = false;
    bool coins = false;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void land();

    Vec2 home_;
};

/// Sends the pizza boy on a ride every now and then, in real time.
class PizzaBoyAimationController : public Component {
public:
    /// The clips that the animator must have.
    static constexpr std::string_view riding = "Pizza Boy  0";
    static constexpr std::string_view resting = "New State";
    static constexpr float rideSeconds = 7.5f;

    explicit PizzaBoyAimationController(Handle<Animator> animator) : PizzaBoyAnimation(animator) {}

    Handle<Animator> PizzaBoyAnimation;

protected:
    void onEnable() override { start(deliver()); }

private:
    Sequence deliver();
};

/// On a scroll view's content: keeps it from going further left than `leftmost`.
class contentNotGreater : public Component {
public:
    static constexpr float leftmost = -2500;

protected:
    void onUpdate(float seconds) override;
};

} // namespace ladle
