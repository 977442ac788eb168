#pragma once

#include "services/ad_controller.hpp"
#include "services/sole_instance.hpp"

namespace ladle {

/// The small banner and the big one, from one source.
class Banners : public AdController {
public:
    AdPosition CurrentSimpleBannerPosition = AdPosition::Top;
    AdPosition CurrentBigBannerPosition = AdPosition::BottomLeft;

    virtual void showBigBanner(AdPosition position) = 0;
    void hideBanner() { hide(small_); }
    void hideBigBanner() { hide(big_); }

protected:
    Banners(const AdChannel& small, const AdChannel& big) : small_(small), big_(big) {}

    /// Notes the request for a small banner, and gives whether it is to be adaptive.
    bool noteRequest(AdPosition position, bool overRideFirebaseSize);
    void createSmall(AdSize size, bool blackBackground) const;
    void createBig(AdPosition position);

private:
    void onCreate() override;
    void handle(const AdChannel& channel, AdEvent::Kind kind) override;
    static void hide(const AdChannel& channel);

    const AdChannel& small_;
    const AdChannel& big_;
};

class AdmobBanners final : public Banners, public SoleInstance<AdmobBanners> {
public:
    AdmobBanners();

    AdSize CurrentSimpleBannerSize = AdSize::Banner;

    /// `adSize` holds when it overrides the remote switch, or that switch is off.
    void ShowBanner(AdSize adSize, AdPosition bannerPosition, bool overRideFirebaseSize);
    void showBigBanner(AdPosition position) override;
};

class MaxBanners final : public Banners, public SoleInstance<MaxBanners> {
public:
    MaxBanners();

    /// Before the ads manager is initialised, the request waits for that.
    void ShowBanner(AdPosition bannerPosition, bool overRideFirebaseSize);
    void showBigBanner(AdPosition position) override;
};

} // namespace ladle
