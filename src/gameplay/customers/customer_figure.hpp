#pragma once

#include "engine/animator.hpp"
#include "engine/graphic.hpp"

#include <cstdint>
#include <string>

namespace ladle {

/// Who a customer is: the name of its layers in the art group "customers", and its voice.
struct Person {
    std::string name;
    bool isMan = false;
    float secondsBetweenBlinks = 3;
};

/// The drawn and animated body of a customer, centred on its head. It builds its own layers.
class CustomerFigure : public Component {
public:
    /// In the order of the "Customer State" values of `GameConstants`.
    enum class State : std::uint8_t { Moving, Greeting, Normal, Smiling, Angry };

    explicit CustomerFigure(Person person) : person_(std::move(person)) {}

    /// Greeting and smiling fall back to normal by themselves. Walking keeps the face that the
    /// figure has, so that an angry customer storms out.
    void playAnimationOfCustomer(State state);
    void calmDown();

    [[nodiscard]] bool isMan() const { return person_.isMan; }

protected:
    void onAttach() override;

private:
    struct Pose;

    static Pose walking(float phase);
    static Pose greeting(float phase);
    static Pose idling(float phase);
    static Pose smiling(float phase);
    static Pose scowling(float phase);

    void buildLayers();
    void buildClips();
    Node& addLayer(Node& parent, std::string_view part, Vec2 at = {});
    void strike(const Pose& pose);

    Person person_;
    std::vector<Sprite> faces_;
    Handle<Animator> animator_;
    Handle<Node> head_;
    Handle<Node> arm_;
    Handle<Node> angerMark_;
    Handle<Image> face_;
};

} // namespace ladle
