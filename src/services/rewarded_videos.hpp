#pragma once

#include "services/ad_controller.hpp"
#include "services/sole_instance.hpp"

namespace ladle {

/// Keeps a rewarded video loaded, and pays for one only when it was both earned and closed.
class RVManager : public FullScreenAds, public SoleInstance<RVManager> {
public:
    RVManager();

    void loadRewardedVideoAds() { load(); }
    void loadAdmobRewardedAds() { loadFrom(AdSupplier::Network); }
    bool isRewardedVideoAdAvailable() { return isReadyElseLoad(); }
    /// `eventName`, unless empty, is counted when the video is shown.
    void showRewardedVideoAds(std::function<void()> rewardedAdCompleted, std::string_view eventName,
                              const std::function<void()>& rewardedFailedCallback);

private:
    bool usesNetwork() const override;
    void afterClose() override;
    void handle(const AdChannel& channel, AdEvent::Kind kind) override;

    std::function<void()> rewardedVideoAdCallbackAction_;
    bool rewardedVideoAdisCompleted_ = false;
};

} // namespace ladle
