#pragma once

#include "engine/component.hpp"
#include "engine/sprite.hpp"

#include <functional>
#include <string>
#include <vector>

namespace ladle {

class Image;

/// A named motion of a node and its children.
struct Clip {
    /// Sets the pose for a phase from 0 to 1.
    using Pose = std::function<void(Node& node, float phase)>;

    std::string name;
    float seconds = 1;
    bool loops = true;
    /// The clip that follows one that does not loop; without it the last pose stays.
    std::string next;
    Pose pose;
};

/// Shows each of `frames` once at its native size, evenly over `seconds` of game time. The last
/// one stays.
Sequence showFrames(Handle<Image> image, std::vector<Sprite> frames, float seconds);

/// Plays one of its clips at a time on its node, while the node is shown.
class Animator : public Component {
public:
    explicit Animator(std::vector<Clip> clips, TimeBase base = TimeBase::Game);

    /// False holds the pose where it is.
    bool enabled = true;

    /// From its beginning. An unknown name throws `std::logic_error`.
    void play(std::string_view name);
    /// The first clip.
    void play();
    /// Goes back to the first pose of the clip, and stays there.
    void stop();
    /// The clip that is playing, or "".
    std::string_view playing() const;

protected:
    void onUpdate(float seconds) override;

private:
    std::vector<Clip> clips_;
    TimeBase base_;
    std::size_t current_ = 0;
    bool playing_ = false;
    float elapsed_ = 0;
};

} // namespace ladle
