/*
 * Asks for a rating inside the game and passes good ones on to the store's own form. Closing the
 * star dialog with a good rating raises a flag in the ads manager, whose next update calls
 * ShowRateUsDialog. That launches a form only if loadData has had one prepared.
 */
#include "services/review.hpp"

#include "platform/platform.hpp"
#include "services/once.hpp"
#include "services/shorthands.hpp"

namespace ladle {
namespace {

constexpr int leastGoodRating = 4;

} // namespace

void GooglePlayReviewManager::loadData() {
    if (ads().EnableInAppReview)
        loadAppReviewDialog();
}

void GooglePlayReviewManager::loadAppReviewDialog() {
    Platform::instance->storeReview->prepare(once(*this, [this](const std::string& error) {
        isPrepared_ = error.empty();
        if (!isPrepared_)
            ads().log("inAppReviewDialog Error While Loading.: " + error);
    }));
}

bool GooglePlayReviewManager::ShowRateUsDialog() {
    if (!ads().EnableInAppReview) {
        ads().log("Cannot Show inApp Review its Disabled.");
        return false;
    }
    // The preparation is used up before the launch reports back, so a second request is refused
    // until loadData has succeeded again.
    if (!std::exchange(isPrepared_, false)) {
        ads().log("inAppReviewDialog: Review Manager is Null or _playReviewInfo is Null because it "
                  "has Failed or Shown once.");
        return false;
    }
    showInAppReview();
    return true;
}

void GooglePlayReviewManager::showInAppReview() {
    ads().log("inAppReviewDialog: Tyring to launch Review Dialog.");
    Platform::instance->storeReview->launch(once(*this, [](const std::string& error) {
        if (!error.empty()) {
            ads().log("inAppReviewDialog Error While Showing..: " + error);
            return ads().logSimpleEvent("inAppReviewDialogFailed");
        }
        ads().log("inAppReviewDialog Showing");
        // The pause comes first because it stops a pending release. The other way round it would
        // stop the one just started, and app-open ads would stay paused.
        ads().pauseOpenAdsTemporarily();
        ads().enableOpenAdsWhichWereTemporarilyPaused();
        ads().logSimpleEvent("inAppReviewDialogShown");
    }));
}

void RateUSManager::onRateClicked(int index) {
    mIndex_ = index;
    // An index of 3 lights the first three stars, and 0 lights none.
    for (int star = 0; const Handle<Node>& filled : filledStars)
        filled->setActive(star++ < index);
    notNowCaption->setActive(index == 0);
    submitCaption->setActive(index > 0);
}

void RateUSManager::closeButtonPressed() {
    node().get<Dialog>()->dismiss();
    // Closing without a star sends no event and leaves the stored review value alone.
    if (mIndex_ == 0)
        return;
    ads().logSimpleEvent("UserRatedInGame");
    ads().setUserReviewValue(1);
    const bool isGood = mIndex_ >= leastGoodRating;
    if (isGood)
        ads().openReviewDialogByGoogle();
    ads().logSimpleEvent(isGood ? "GoodRatingGiven" : "BadRatingGiven");
}

} // namespace ladle
