#pragma once

#include "engine/handle.hpp"
#include "platform/local/presenter.hpp"

namespace ladle {

class Node;

/// Shows the local platform's ads and cards among the nodes that are kept across scenes.
class HousePresenter final : public Presenter {
public:
    void showAd(AdFormat format, Action onWatched, Action onClosed) override;
    void showBanner(AdFormat format, const BannerRequest& request) override;
    void hideBanner(AdFormat format) override;
    void showReviewThanks(Action onClosed) override;

private:
    PerAdFormat<Handle<Node>> banners_;
    /// Counts the ads shown, so that each is for another restaurant than the last.
    int turn_ = 0;
};

} // namespace ladle
