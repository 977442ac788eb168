/*
 * Shows rewarded videos from either of two suppliers and pays the player after the video has
 * closed. FullScreenAds is given the two channels described here, and this class adds the reward
 * to it. A show request stores the callback, an Earned event sets a flag, and afterClose uses up
 * both.
 */
#include "services/rewarded_videos.hpp"

#include "services/shorthands.hpp"

namespace ladle {
namespace {

using enum AdEvent::Kind;

// Earned is in neither table; RVManager::handle takes note of it.
constexpr AdReport networkReports[] = {
    {Loaded, "HandleRewardedVideoAdLoaded event received"},
    {LoadFailed,
     "HandleRewardedAdFailedToLoad event received with message: ", "SDK_RewardedVideoFailedtoLoad"},
    {Shown, "HandleRewardedAdOpening event received for RV", "SDK_RewardedVideoShown"},
    {ShowFailed, "HandleRewardedAdFailedToShow event received with message: "},
    {Recorded, "HandleRewardedVideoAdImpressionRecorded event received"},
    {Clicked, "HandleRewardedVideoAdClicked event received", "SDK_RewardedVideoClicked"},
    {Paid, "Admob Ad Paid."},
    {Closed, "HandleRewardedVideoAdClosed event received"},
};

constexpr AdReport mediationReports[] = {
    {Loaded, "HandleRewardedVideoAdLoaded event received"},
    {LoadFailed, "HandleRewardedAdFailedToLoad event received "},
    {Shown, "", "SDK_RewardedVideoShown"},
    {ShowFailed, "OnRewardedAdFailedToDisplayEvent "},
    {Clicked, "", "SDK_RewardedVideoClicked"},
    {Paid, "OnAdRevenuePaidEvent done"},
    {Closed, "HandleRewardedVideoAdClosed event received"},
};

constexpr AdChannel network{AdSupplier::Network, AdFormat::Rewarded, "D0_RV_Imp", networkReports};
constexpr AdChannel mediation{AdSupplier::Mediation, AdFormat::Rewarded, "D0_RV_Imp",
                              mediationReports};

} // namespace

RVManager::RVManager() : FullScreenAds(network, mediation) {}

bool RVManager::usesNetwork() const {
    return ads().areRewardedAdmob;
}

void RVManager::showRewardedVideoAds(std::function<void()> rewardedAdCompleted,
                                     std::string_view eventName,
                                     const std::function<void()>& rewardedFailedCallback) {
    if (!ads().isSDKInitialized())
        return log("SDK is not Initialized. Make sure you have called init function.");
    ads().logSimpleEvent("SDK_RewardedVideoShowRequested");
    if (!isReadyElseLoad())
        return callIfSet(rewardedFailedCallback);
    // Stored after the checks above, so a refused request does not replace the callback of a video
    // that has yet to close.
    rewardedVideoAdCallbackAction_ = std::move(rewardedAdCompleted);
    // A reward that was reported after the last video had closed is not this one's.
    rewardedVideoAdisCompleted_ = false;
    if (!eventName.empty())
        ads().logSimpleEvent(eventName);
    show();
}

void RVManager::handle(const AdChannel& channel, AdEvent::Kind kind) {
    if (kind == Earned)
        rewardedVideoAdisCompleted_ = true;
    FullScreenAds::handle(channel, kind);
}

void RVManager::afterClose() {
    // Both members are emptied before pay runs, since pay may ask for another video and store a
    // new callback. Earned and then Closed pays; Closed alone does not.
    const auto pay = std::exchange(rewardedVideoAdCallbackAction_, {});
    // The flag is exchanged before pay is tested, so it is cleared even when there is no callback.
    if (std::exchange(rewardedVideoAdisCompleted_, false) && pay)
        pay();
    else
        log("Rewarded Video Ad is not completed or callback is Null.");
}

} // namespace ladle
