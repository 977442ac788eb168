/*
 * Puts ads, banners and the review card on the stage's kept node, so they outlast a change of
 * scene. One turn counter serves full-screen ads and banners alike, so each starts one poster
 * further on.
 */
#include "scenes/ads/house_presenter.hpp"

#include "data/sound_effects.hpp"
#include "engine/game_hold.hpp"
#include "engine/stage.hpp"
#include "scenes/ads/ad_card.hpp"
#include "scenes/ads/posters.hpp"
#include "scenes/kit.hpp"

namespace ladle {

void HousePresenter::showAd(AdFormat format, Action onWatched, Action onClosed) {
    // Other formats have no end to reach, so `onWatched` is dropped for them.
    if (format == AdFormat::Rewarded)
        addAdVideo(stage().kept(), turn_++, std::move(onWatched), std::move(onClosed));
    else
        addAdCard(stage().kept(), turn_++, std::move(onClosed));
}

void HousePresenter::showBanner(AdFormat format, const BannerRequest& request) {
    // Keeps it to one banner per format: the handle below is overwritten, and the old banner would
    // stay on screen.
    hideBanner(format);
    banners_[format] = posters::addBanner(stage().kept(), turn_++, request);
    // Over the content loader's screen, and under all else that is kept.
    banners_[format]->setSiblingIndex(1);
}

void HousePresenter::hideBanner(AdFormat format) {
    if (banners_[format])
        banners_[format]->destroy();
}

void HousePresenter::showReviewThanks(Action onClosed) {
    Dialog& card = kit::dialog(stage().kept(), "ReviewThanks", "Thank you!", {600, 400});
    card.node().add<GameHold>();
    // Set before the button is made, because the button is given this same action. Either way of
    // closing thus ends the hold and calls `onClosed`.
    card.backAction = [&card, onClosed] {
        buttonSound.play();
        card.node().destroy();
        onClosed();
    };
    kit::sunburst(card.panel(), {-170, 34}, 200);
    kit::icon(card.panel(), "kit/heart", {-170, 34}, 120);
    kit::text(card.panel(), "We are glad you enjoy Ladle Lane.", {86, 34}, {340, 150},
              kit::ink(30));
    kit::textButton(card.panel(), "closeThanks", "OK", {0, -116}, card.backAction);
    kit::confetti(card.node(), {0, 120});
    card.open();
}

} // namespace ladle
