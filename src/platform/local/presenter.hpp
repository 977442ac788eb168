#pragma once

#include "platform/ad_source.hpp"

namespace ladle {

/// Draws what the local services have to show, over every scene and in the player's language.
class Presenter {
public:
    using Action = std::function<void()>;

    virtual ~Presenter() = default;

    /// A full-screen ad, which holds the game until it is closed. `onWatched` is called when a
    /// rewarded video reaches its end.
    virtual void showAd(AdFormat format, Action onWatched, Action onClosed) = 0;
    virtual void showBanner(AdFormat format, const BannerRequest& request) = 0;
    virtual void hideBanner(AdFormat format) = 0;
    virtual void showReviewThanks(Action onClosed) = 0;
};

} // namespace ladle
