#pragma once

#include "engine/component.hpp"
#include "frontend/spin_prizes.hpp"

#include <vector>

namespace ladle {

class Dialog;
class Image;
class Label;
class MainMenuUI;

/// The daily prize wheel. It stands on the map's node, and makes its daily check each time the map
/// opens, as soon as nothing covers the map. One offer gives one spin, and one spin one prize.
class SpinWheel : public Component {
public:
    /// From the share of a spin's time to the share of its turn, both from 0 to 1.
    using Curve = float (*)(float);

    static inline Handle<SpinWheel> spinWheel;
    /// Segment k lies under the pointer when the wheel is turned by `restingAngle(k)` degrees.
    static constexpr float restingAngle(std::size_t segment) {
        return float(360 / spinPrizes.size() * segment + 20);
    }

    Handle<MainMenuUI> mainMenuUI;
    Handle<Dialog> dailySpin;
    Handle<Node> spin;
    /// What only an unspun wheel shows, the close button among it.
    Handle<Node> invitation;
    std::vector<Curve> animationCurves;

    Handle<Dialog> claimRewardDialogue;
    Handle<Image> claimRewardImage;
    /// Its node has a `LocalizedText`.
    Handle<Label> prizeName;
    Handle<Label> prizeAmount;
    /// Shown at the claim, to fly to their counters.
    Handle<Node> coinFlight;
    Handle<Node> gemFlight;

    /// Offers the wheel when it never was, or a whole day ago.
    void initializeSpin();
    void schedualSpin();
    void clickOnDailySpinButton();
    void clickOnSpinbutton();
    void giveReward();
    /// Before the spin it forfeits the day's; it does nothing while a prize is at stake.
    void clickOnCrossButton();

protected:
    void onAttach() override { spinWheel = this; }
    void onEnable() override { isCheckDue_ = true; }
    void onUpdate(float seconds) override;

private:
    enum class Offer : std::uint8_t { None, Open, Spinning, Stopped };

    [[nodiscard]] bool isMapFree() const;
    Sequence SpinTheWheel(float time, float maxAngle);
    Sequence playSound();
    void showPrize(const SpinPrize& prize);

    Offer offer_ = Offer::None;
    std::size_t itemNumber_ = 0;
    bool isCheckDue_ = false;
};

} // namespace ladle
