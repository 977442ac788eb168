/*
 * Stands between a won level and its won dialog. A win is counted and passed straight on, unless
 * the question is due; then a dialog opens, time is stopped, and each answer runs through
 * commonThingsOnRateDialogue, which restarts time and shows the won dialog. The win counter and
 * the mark that the question was answered are kept in the store.
 */
#include "gameplay/level/rate_prompt.hpp"

#include "data/game_constants.hpp"
#include "data/sound_manager.hpp"
#include "engine/node.hpp"
#include "engine/store.hpp"
#include "engine/timeline.hpp"
#include "engine/tween.hpp"
#include "gameplay/level/game_complete.hpp"
#include "services/custom_analytics.hpp"
#include "services/tallyvane.hpp"

namespace ladle {
namespace {

constexpr std::string_view answeredKey = "callRateDialogue";
constexpr int winsBetweenQuestions = 5;

} // namespace

void RatePrompt::levelCompleted() {
    const int wins = store().getInt(GameConstants::dialogueCounter);
    // Tests the count before this win is added: from 0, the first five wins raise it to 5 and the
    // sixth asks.
    if (wins == winsBetweenQuestions && store().getInt(answeredKey) == 0) {
        // Restarts at 1 because this win counts too and skips the add below. Wins 7 to 10 bring it
        // back to 5, and win 11 asks again.
        store().setInt(GameConstants::dialogueCounter, 1);
        return callRateDialogue();
    }
    store().add(GameConstants::dialogueCounter, 1);
    GameComplete::paceBanner();
    gameComplete->levelCompleted();
}

void RatePrompt::callRateDialogue() {
    rateDialogue->open([] { timeline().scale = 0; });
}

void RatePrompt::clickOnLikeButton() {
    store().setInt(answeredKey, 1);
    Tallyvane::Instance().openRateApp();
    commonThingsOnRateDialogue("Like Button Pressed from Rate Dialogue");
}

void RatePrompt::clickOnDontLikeButton() {
    store().setInt(answeredKey, 1);
    Tallyvane::Instance().sendFeedbackEmail(Tallyvane::Instance().links.supportEmail);
    commonThingsOnRateDialogue("Don't Like Button Pressed from Rate Dialogue");
}

// Leaves answeredKey unset, so the question comes back.
void RatePrompt::clickOnNotNow() {
    Tallyvane::Instance().hideBigBanner();
    commonThingsOnRateDialogue("Not Now Button Pressed from Rate Dialogue");
}

void RatePrompt::commonThingsOnRateDialogue(std::string_view text) {
    // Undoes the stop made by callRateDialogue. All three buttons pass here, so none leaves time
    // standing still.
    timeline().scale = 1;
    CustomAnalytics::logDesignEvent(std::string(text) + "_gameplay");
    buttonSound.play();
    rateDialogue->freeze();
    // The won dialog waits for the panel to shrink, so the two do not overlap.
    tween(rateDialogue->panel()).scaleTo(0.5f, 0.3f).then([this] {
        rateDialogue->dismiss();
        // This result counts towards the pacing, but has its banner either way.
        ++SoundManager::_instance->NoOfPlays;
        GameComplete::showBigBanner();
        gameComplete->levelCompleted();
    });
}

} // namespace ladle
