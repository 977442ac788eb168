#pragma once

#include "services/ad_controller.hpp"
#include "services/sole_instance.hpp"

namespace ladle {

/// Keeps an interstitial loaded, and shows it when enough time has passed since the last ad.
class InterestitialsManager : public FullScreenAds, public SoleInstance<InterestitialsManager> {
public:
    InterestitialsManager();

    void loadInterestitials() { load(); }
    void loadAdmobInterAd() { loadFrom(AdSupplier::Network); }
    bool isInterestitialReadyToShow() { return isReadyElseLoad(); }
    /// The callback of a request that is refused waits for the next interstitial.
    bool ShowInterestitial(std::function<void()> InterestitialAdClosedEvent);

private:
    bool usesNetwork() const override;
    void afterClose() override;

    std::function<void()> InterAdClosedCallBack_;
};

} // namespace ladle
