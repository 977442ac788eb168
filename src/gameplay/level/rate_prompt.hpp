#pragma once

#include "engine/dialog.hpp"

#include <string_view>

namespace ladle {

class GameComplete;

/// Asks the player's opinion of the game before the won dialog: at the sixth win, and at every
/// fifth after it until the question has been answered.
class RatePrompt : public Component {
public:
    Handle<Dialog> rateDialogue;
    Handle<GameComplete> gameComplete;

    /// Counts the win and leads to the won dialog, through the question when it is due.
    void levelCompleted();

    void clickOnLikeButton();
    void clickOnDontLikeButton();
    void clickOnNotNow();

private:
    void callRateDialogue();
    void commonThingsOnRateDialogue(std::string_view text);
};

} // namespace ladle
