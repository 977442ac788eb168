#pragma once

#include "engine/component.hpp"

namespace ladle {

/// The head-up display's button for an interstitial. The `Animator` beside it pulses and rests by
/// turns, and it is pale while it is too soon for another ad.
class AdButton : public Component {
public:
    void clickOnAdsButton();

private:
    void onEnable() override { start(playAnimationOfAdButton()); }
    void onUpdate(float seconds) override;
    Sequence playAnimationOfAdButton();
};

} // namespace ladle
