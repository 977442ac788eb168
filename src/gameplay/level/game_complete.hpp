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

    void levelCompleted();
    void levelFailed();

    void clickOnNext();
    void clickOnHome();

private:
    void recordWin(int gems);
    Sequence countTotalCoins(int gems);
    Sequence countCoinsUpTo(int coins);
    void fillFailedDialog();
    void leave(bool toLevelScreen);
    Sequence changeSceneSoon(int number);
    /// As "12 - 2".
    [[nodiscard]] std::string nameOfSubLevel() const;
};

} // namespace ladle
