#pragma once

#include "engine/dialog.hpp"
#include "engine/graphic.hpp"

#include <vector>

namespace ladle {

class GameManager;

/// The result of a play: it grants and records a win or charges for a loss, shows the dialog for
/// it and leads back to the map. Its node stays shown whichever dialog is up.
class GameComplete : public Component {
public:
    /// The won dialog's parts. Each number's parent is its row, which pops as it is filled in.
    struct WonView {
        Handle<Dialog> levelCompleteDialogue;
        Handle<Label> levelText;
        Handle<Label> totalCoinsText;
        Handle<Label> gemsText;
        Handle<Label> keyText;
        Handle<Label> comboText;
        /// One for each sub-level; those won so far are shown.
        std::vector<Handle<Node>> stars;
        /// Hidden until the coins have been counted.
        std::vector<Handle<Node>> nextButtons;
    };

    struct FailedView {
        Handle<Dialog> levelFailDialogue;
        Handle<Label> levelText;
        Handle<Image> targetImageOnLevelFail;
        Handle<Label> progressText;
        Handle<Label> targetText;
        /// Hidden rows for the level's side target, by its number less 1.
        std::vector<Handle<Node>> sideTarget;
    };

    Handle<GameManager> gameManager;
    WonView won;
    FailedView failed;
    /// What the video would pay, on each dialog. Each label's parent is its button.
    std::vector<Handle<Label>> watchVideoText;

    void levelCompleted();
    void levelFailed();
    /// Stops the game's time after `seconds`.
    static Sequence stopGame(float seconds);

    void clickOnNext();
    void clickOnHome();
    void openFacebookPage() const;

    // Ads

    /// Shows the big banner beside every other result.
    static void paceBanner();
    static void showBigBanner();
    /// A video for more coins.
    void clickOnWatch();
    /// A video after which the level is played again.
    void clickOnReplay();
    /// These two pay only when `clickOnWatch` has asked for the last video that set the marker.
    void calickOnSkipLevelWatchVedio();
    void videoFordoubleCoins();
    /// Shows twice the coins, and pays nothing.
    void DoubleCoinReward() const;

private:
    void recordWin(int gems);
    Sequence countTotalCoins(int gems);
    Sequence countCoinsUpTo(int coins);
    void fillFailedDialog();
    void labelVideoButtons() const;
    void RewardedVideoComplete();
    void leave(bool toLevelScreen);
    void leaveFor(int scene);
    Sequence changeSceneSoon(int number);
    /// As "12 - 2".
    [[nodiscard]] std::string nameOfSubLevel() const;
};

} // namespace ladle
