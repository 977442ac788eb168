#pragma once

#include "engine/dialog.hpp"
#include "engine/input.hpp"
#include "services/sole_instance.hpp"

#include <vector>

namespace ladle {

/// Prepares the app store's review form, and launches it at most once a run.
class GooglePlayReviewManager : public Component, public SoleInstance<GooglePlayReviewManager> {
public:
    void loadData();
    /// False when reviews are off, or the form is not prepared or has been launched.
    bool ShowRateUsDialog();

private:
    void loadAppReviewDialog();
    void showInAppReview();

    bool isPrepared_ = false;
};

/// The star dialog, on whose holder it sits. Four stars or five lead on to the store's review.
class RateUSManager : public Component {
public:
    std::vector<Handle<Node>> filledStars;
    /// The one button's two captions, of which one is shown.
    Handle<Node> notNowCaption;
    Handle<Node> submitCaption;

    void onRateClicked(int index);
    void closeButtonPressed();

private:
    void onEnable() override { onRateClicked(0); }

    /// The stars chosen.
    int mIndex_ = 0;
};

/// One star of the star dialog.
class EmptyStarModel : public Button {
public:
    Handle<RateUSManager> manager;
    /// How many stars it stands for.
    int currentIndex = 0;

    void onRateClicked() const { manager->onRateClicked(currentIndex); }
};

} // namespace ladle
