/*
 * Builds the full-screen ads: a card that holds the game, with a poster and two ways to close it.
 * The still ad shows one poster. The video is a coroutine that changes posters behind a filling
 * bar, then reports the ad as watched and brings up the button to collect. Waits and tweens run in
 * real time, because the game is held meanwhile.
 */
#include "scenes/ads/ad_card.hpp"

#include "data/sound_effects.hpp"
#include "engine/game_hold.hpp"
#include "engine/tween.hpp"
#include "scenes/ads/posters.hpp"
#include "scenes/kit.hpp"

namespace ladle {
namespace {

/// The card is deaf this long, so that the tap that brought it up cannot close it by a bounce.
constexpr float openingSeconds = 0.3f;
constexpr float videoSeconds = 5;
constexpr Vec2 buttonPlace{290, -200};
constexpr Vec2 buttonSize{340, 92};

class AdCard : public Component {
public:
    explicit AdCard(Presenter::Action onClosed) : onClosed_(std::move(onClosed)) {}

    // Must come before playVideo(), which hides and shows the button made here.
    void addCloseButtons(std::string_view caption) {
        const auto close = [this] { closeAd(); };
        kit::closeButton(node(), "closeAd", {580, 304}, close);
        button_ = kit::textButton(node(), "closeAd", caption, buttonPlace, close, kit::Tone::Green,
                                  buttonSize);
    }

    Sequence playVideo(int turn, Presenter::Action onWatched) {
        // Just the captioned button is hidden; the corner one stays, so the player can leave
        // before the end.
        button_->setActive(false);
        Node& progress = addProgress();
        for (int shot = 0; shot < posters::count; ++shot) {
            // The old poster goes before the new one is added, so the search by name cannot find
            // the new one.
            if (shot > 0)
                node().find("Poster")->destroy();
            // Index 0 puts the poster behind the buttons and the bar, which were added earlier.
            posters::addFullScreen(node(), turn + shot).setSiblingIndex(0);
            // The posters share the time equally: four would get 1.25 seconds each. The total
            // stays at videoSeconds, in step with the bar.
            co_await waitRealTime(videoSeconds / posters::count);
        }
        progress.destroy();
        button_->setActive(true);
        kit::sparkles(node(), buttonPlace);
        // The reward is reported here, before the card is closed; closing has its own callback.
        onWatched();
    }

private:
    void onCreate() override { start(open()); }

    Sequence open() {
        node().interactive = false;
        co_await waitRealTime(openingSeconds);
        node().interactive = true;
    }

    Node& addProgress() {
        Node& progress = node().addChild("VideoProgress", {0, -290});
        kit::text(progress, "Watch to the end to get your reward", {0, 46}, {900, 44},
                  kit::outlined(28));
        tween(kit::progressBar(progress, {}, {900, 36})).inRealTime().fillTo(1, videoSeconds);
        kit::icon(progress, "kit/video", {-480, 2}, 64);
        return progress;
    }

    bool onBack() override {
        // The back button obeys the same opening pause as a tap.
        if (node().interactive)
            closeAd();
        return true;
    }

    void closeAd() {
        buttonSound.play();
        node().destroy();
        onClosed_();
    }

    Presenter::Action onClosed_;
    Handle<Node> button_;
};

AdCard& addEmptyCard(Node& parent, std::string_view name, Presenter::Action onClosed) {
    Node& card = parent.addChild(name);
    // The hold sits on the card's own node, so it goes when the card is destroyed.
    card.add<GameHold>();
    return card.add<AdCard>(std::move(onClosed));
}

} // namespace

void addAdCard(Node& parent, int turn, Presenter::Action onClosed) {
    AdCard& card = addEmptyCard(parent, "AdCard", std::move(onClosed));
    posters::addFullScreen(card.node(), turn);
    card.addCloseButtons("Continue");
}

void addAdVideo(Node& parent, int turn, Presenter::Action onWatched, Presenter::Action onClosed) {
    AdCard& card = addEmptyCard(parent, "AdVideo", std::move(onClosed));
    card.addCloseButtons("Collect");
    card.start(card.playVideo(turn, std::move(onWatched)));
}

} // namespace ladle
