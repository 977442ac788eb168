/*
 * Adds small decorations that run by themselves once built: each function makes its nodes under
 * the given parent and attaches the component or clip that moves them. Nothing is handed back, so
 * they live and go with that parent. The rider also reads a scroll view for as long as he exists,
 * so that view must outlive him.
 */
#include "scenes/menu/street_life.hpp"

#include "engine/animator.hpp"
#include "frontend/effects/blinking.hpp"
#include "frontend/effects/moving.hpp"
#include "scenes/kit.hpp"
#include "scenes/motions.hpp"

namespace ladle {

void addTwinkles(Node& parent, std::initializer_list<Vec2> places) {
    for (const Vec2 at : places) {
        Node& glint = kit::picture(parent, "kit/particle-sparkle", at).node();
        glint.rotation = 45;
        glint.add<FadeInOut>(0.6f, 1.4f);
    }
}

void addChimneySmoke(Node& parent, Vec2 at) {
    // The effect drifts far sideways and hardly up; smoke does the opposite.
    constexpr Vec2 stretch{0.3f, 12};
    Node& chimney = parent.addChild("Chimney", at);
    Node& air = chimney.addChild("Air");
    air.scale = stretch;
    Node& puff = kit::picture(air, "kit/particle-puff").node();
    // Undoes the stretch for the picture itself, 0.7 / 0.3 across and 0.7 / 12 up, so the puff
    // shows at an even 0.7 while its movement stays stretched.
    puff.scale = {0.7f / stretch.x, 0.7f / stretch.y};
    puff.add<MoveUpAndDisapeareffect>();
    chimney.add<OnOffChild>(3.2f, 3.6f);
}

void addShine(Node& parent, Rect area) {
    constexpr float secondsPerSweep = 2.5f, sweeps = 3;
    Node& window = parent.addChild("Shine", area.center);
    window.size = area.size;
    window.clipsChildren = true;
    Node& gleam = kit::picture(window, "menu/shine").node();
    // It starts and ends well out of sight, where it is also stopped.
    const auto cross = [way = 3 * area.size.x](Node& node, float phase) {
        node.position.x = way * (phase - 0.5f);
    };
    motions::add(gleam, {.name = "shine", .seconds = secondsPerSweep, .pose = cross});
    // A whole number of sweeps, 3 * 2.5 = 7.5 seconds, so that the stop falls at the end of one.
    gleam.add<StopShineAnimation>(sweeps * secondsPerSweep);
}

void addSignLights(Node& building) {
    // The same spot on which `street::addBuilding` writes the name.
    Node& lights = kit::picture(building, "menu/sign-bulbs", {0, 9}).node();
    kit::picture(lights, "menu/sign-bulbs-lit");
    lights.add<lamponoff>();
}

void addPizzaBoy(Node& origin, ScrollView& view) {
    using Controller = PizzaBoyAimationController;
    constexpr float pavementY = -22, margin = 90;
    const auto ride = [&view](Node& node, float phase) {
        // From 90 left of the visible part to 90 right of it. The offset is read anew for each
        // pose, so he keeps his place on the screen while the map scrolls.
        node.position = {view.offset() - margin + phase * (canvasSize.x + 2 * margin),
                         pavementY + 1.5f * std::sin(phase * 150)};
        // The resting clip leaves him at opacity 0, so riding has to bring him back.
        node.opacity = 1;
    };
    const auto rest = [](Node& node, float) { node.opacity = 0; };
    std::vector<Clip> clips{
        {std::string(Controller::riding), Controller::rideSeconds, false, "", ride},
        {std::string(Controller::resting), 0, false, "", rest}};
    Node& boy = kit::picture(origin, "menu/pizza-boy").node();
    boy.add<Controller>(boy.add<Animator>(std::move(clips), TimeBase::Real));
}

} // namespace ladle
