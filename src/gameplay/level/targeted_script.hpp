#pragma once

#include "engine/graphic.hpp"
#include "gameplay/level/level_progress.hpp"

namespace ladle {

/// The head-up display of the level's target, its progress and its side target.
class TargetedScript : public Component {
public:
    Handle<Label> targetCurrentText;
    Handle<Label> targetTotalText;
    Handle<Image> targetedIcon;
    Handle<Image> sideTargetImage;
    Handle<Image> fillBar;

    void setTargetIconAndText(Task iconNumber, int totalTarget, int sideTarget);
    /// `amount` is the whole progress so far. Without a target the bar stays empty.
    void addToTarget(int amount);

private:
    int totalTargetSet_ = 0;
};

} // namespace ladle
