/*
 * Builds a customer's body from layered pictures and moves it by formula. Each clip has a pose
 * function that turns a phase from 0 to 1 into a `Pose`, and `strike` puts that pose on the nodes.
 * The faces are loaded first, then the layers are built, then the clips, as each step uses the one
 * before. A pose sets every offset, so a clip leaves nothing behind for the next but the face,
 * when the new pose names none.
 */
#include "gameplay/customers/customer_figure.hpp"

#include "engine/node.hpp"

#include <algorithm>
#include <array>
#include <fmt/core.h>
#include <numbers>
#include <optional>

namespace ladle {
namespace {

// Indexes `faces_`, so it must keep the order of `faceNames`.
enum Face : std::uint8_t { Normal, Blink, Greet, Smile, Angry };
constexpr std::array faceNames{"normal", "blink", "greet", "smile", "angry"};
// In the order of `State`, whose value is the index here.
constexpr std::array<const char*, 5> clipNames{"move", "greet", "normal", "smile", "angry"};

/// The point about which the head nods and tilts.
constexpr Vec2 neck{0, -44};
/// Below the counter's edge, so that the arm swings up from behind it.
constexpr Vec2 elbow{50, -130};
constexpr float armHiddenDrop = 90;

/// A sine that makes `turns` whole turns as the phase goes from 0 to 1.
float swing(float phase, float turns = 1) {
    return std::sin(2 * std::numbers::pi_v<float> * turns * phase);
}

/// Rises quickly from 0 to 1, stays, and is back at 0 when the phase ends.
float plateau(float phase) {
    // Reaches 1 at a phase of about 0.15 and leaves it at about 0.85. In a greeting of 1.3
    // seconds, the arm is up after 0.2.
    return std::min(1.f, 2.2f * swing(phase, 0.5f));
}

} // namespace

/// Distances in pixels and angles in degrees, from the figure at rest.
struct CustomerFigure::Pose {
    std::optional<Face> face;
    float rise = 0;
    float lean = 0;
    float headRise = 0;
    float headTilt = 0;
    float armRaised = 0; ///< From 0 to 1.
    float armTilt = 0;
    float angerMarkScale = 0;
};

CustomerFigure::Pose CustomerFigure::walking(float phase) {
    // Two steps to a clip, from 3 below rest to 9 above. The head tilts against the lean and so
    // stays upright.
    return {.rise = 12 * std::abs(swing(phase)) - 3,
            .lean = 2 * swing(phase),
            .headTilt = -2 * swing(phase)};
}

CustomerFigure::Pose CustomerFigure::greeting(float phase) {
    return {.face = Greet,
            .headTilt = 5 * plateau(phase),
            .armRaised = plateau(phase),
            .armTilt = 11 * swing(phase, 3) - 13};
}

CustomerFigure::Pose CustomerFigure::idling(float phase) {
    // In a clip of 3 seconds the eyes are shut for 0.12.
    return {.face = phase > 0.7f && phase < 0.74f ? Blink : Normal,
            .rise = 1.2f * swing(phase),
            .headRise = swing(phase),
            .headTilt = 1.5f * swing(phase)};
}

CustomerFigure::Pose CustomerFigure::smiling(float phase) {
    // Three hops that die down: 7.5 pixels at a phase of 1/6, 4.5 at 1/2 and 1.5 at 5/6.
    return {.face = Smile,
            .rise = 9 * std::abs(swing(phase, 1.5f)) * (1 - phase),
            .headTilt = 5 * swing(phase)};
}

CustomerFigure::Pose CustomerFigure::scowling(float phase) {
    // At 7.5 turns per phase, exactly three are done by 0.4, so the shake ends at zero and the
    // head does not jump.
    const float shake = phase < 0.4f ? swing(phase, 7.5f) : 0;
    return {.face = Angry,
            .headRise = -3,
            .headTilt = 2.5f * shake,
            .angerMarkScale = 0.9f + 0.14f * swing(phase, 2)};
}

void CustomerFigure::playAnimationOfCustomer(State state) {
    const std::string_view clip = clipNames[static_cast<std::size_t>(state)];
    // An angry customer asks for its clip again each second, and a restart would cut the head
    // shake short.
    if (animator_->playing() != clip)
        animator_->play(clip);
}

void CustomerFigure::calmDown() {
    strike({.face = Normal});
}

void CustomerFigure::onAttach() {
    for (const char* face : faceNames)
        faces_.push_back(sprite(fmt::format("customers/{}-{}", isMan() ? "man" : "woman", face)));
    buildLayers();
    buildClips();
    calmDown();
}

void CustomerFigure::buildLayers() {
    addLayer(node(), "body");
    head_ = node().addChild("Head", neck);
    // Cancels the parent's offset, -44 + 44 = 0, so the art stays centred on the figure while the
    // head turns about the neck.
    addLayer(*head_, "head", -neck);
    face_ = head_->addChild("Face", -neck).add<Image>(faces_[Normal]);
    addLayer(*head_, "hair", -neck);
    arm_ = addLayer(node(), "arm", elbow);
    angerMark_ = node().addChild("AngerMark", {62, 52});
    angerMark_->add<Image>("customers/anger-mark");
}

void CustomerFigure::buildClips() {
    const auto posed = [this](Pose (*poseAt)(float)) {
        return [this, poseAt](Node&, float phase) { strike(poseAt(phase)); };
    };
    const auto [move, greet, normal, smile, angry] = clipNames;
    animator_ = node().add<Animator>(std::vector<Clip>{
        {move, 0.7f, true, "", posed(walking)},
        {greet, 1.3f, false, normal, posed(greeting)},
        {normal, person_.secondsBetweenBlinks, true, "", posed(idling)},
        {smile, 1.3f, false, normal, posed(smiling)},
        {angry, 1.4f, true, "", posed(scowling)},
    });
}

Node& CustomerFigure::addLayer(Node& parent, std::string_view part, Vec2 at) {
    Node& layer = parent.addChild(part, at);
    layer.add<Image>(fmt::format("customers/{}-{}", person_.name, part));
    return layer;
}

void CustomerFigure::strike(const Pose& pose) {
    if (pose.face)
        face_->sprite = faces_[*pose.face];
    // Overwrites the height, so the figure's own node must rest at 0 in its parent.
    node().position.y = pose.rise;
    node().rotation = pose.lean;
    head_->position.y = neck.y + pose.headRise;
    head_->rotation = pose.headTilt;
    arm_->graphic()->visible = pose.armRaised > 0;
    arm_->position.y = elbow.y - armHiddenDrop * (1 - pose.armRaised);
    arm_->rotation = pose.armTilt;
    angerMark_->graphic()->visible = pose.angerMarkScale > 0;
    angerMark_->setScale(pose.angerMarkScale);
}

} // namespace ladle
