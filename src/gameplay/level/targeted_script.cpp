/*
 * Shows progress towards the target: setTargetIconAndText resets the display and keeps the total,
 * against which addToTarget then measures each new amount.
 */
#include "gameplay/level/targeted_script.hpp"

#include "engine/node.hpp"
#include "engine/tween.hpp"

#include <algorithm>

namespace ladle {

void TargetedScript::setTargetIconAndText(Task iconNumber, int totalTarget, int sideTarget) {
    totalTargetSet_ = totalTarget;
    sideTargetImage->sprite = iconOfSideTarget(sideTarget);
    targetedIcon->sprite = iconOf(iconNumber);
    fillBar->fillAmount = 0;
    targetTotalText->text = "/" + std::to_string(totalTarget);
    targetCurrentText->text = "0";
}

void TargetedScript::addToTarget(int amount) {
    // Keeps a missing target from becoming a division by zero.
    if (totalTargetSet_ > 0) {
        // Converted before dividing, so 30 of 120 gives 0.25 instead of 0. The bar is capped at
        // full, while the text shows the real amount.
        const float share = static_cast<float>(amount) / static_cast<float>(totalTargetSet_);
        tween(*fillBar).fillTo(std::min(share, 1.f), 0.2f);
    }
    pop(targetedIcon->node(), 1.2f, 0.1f);
    targetCurrentText->text = std::to_string(amount);
}

} // namespace ladle
