/*
 * Sells a play that has run out more time or more customers. Each offer draws a new price and
 * notes whether the player can pay it, and the buy button acts on those stored values once the
 * dialog has closed. Buying leads to playOn(), refusing to levelFailed(), and a shortage of gems
 * to the shop, whose closing asks for a new offer.
 */
#include "gameplay/level/extension_offer.hpp"

#include "data/localized_text.hpp"
#include "data/sound_effects.hpp"
#include "data/stocks.hpp"
#include "engine/node.hpp"
#include "engine/random.hpp"
#include "gameplay/level/game_manager.hpp"
#include "services/custom_analytics.hpp"

namespace ladle {
namespace {

constexpr int mostOffersInAPlay = 2;
constexpr int lowestPrice = 30;
constexpr int highestPrice = 39;

struct Wording {
    std::string_view heading;
    std::string_view question;
    std::string_view shownEvent;
    std::string_view purchasedEvent;
};

// The 40 and the 4 are only text here. The extension itself is left to playOn(), which has to
// agree with them.
constexpr Wording moreTime{"Out of Time!", "Want 40 Seconds More?", "more_time_offer_shown",
                           "get_more_time_offer_purchased"};
constexpr Wording moreCustomers{"Out of Customers!", "Want 4 Customers More?",
                                "more_customer_offer_shown", "get_more_customers_offer_purchased"};

const Wording& wordingFor(Limit limit) {
    return limit == Limit::Time ? moreTime : moreCustomers;
}

void close(Dialog& dialog, std::function<void()> whenClosed) {
    buttonSound.play();
    popUpSound.play();
    dialog.close(std::move(whenClosed));
}

} // namespace

void ExtensionOffer::showWarningDialogue() {
    // An offer made on the way back from the shop counts too, so a player who is short twice fails
    // the level on closing the shop the second time.
    if (warningDialogueCounter_ >= mostOffersInAPlay)
        return gameManager->levelFailed();
    ++warningDialogueCounter_;
    // The upper end is excluded, so the 1 is what makes a price of 39 possible.
    randomGemNumber_ = rng().range(lowestPrice, highestPrice + 1);
    // Fixed when the offer opens: gems gained in the shop count from the next offer on.
    isShortOfGems_ = SET_GET_TOTAL_GEMS_OF_GAME.get() < randomGemNumber_;

    const Wording& wording = wordingFor(gameManager->warningNumber);
    priceOfWarningDialogue->text = std::to_string(randomGemNumber_);
    imageOfAlertDialogue->sprite = iconOf(gameManager->warningNumber);
    warningHeading->node().get<LocalizedText>()->show(wording.heading);
    warningdialogueText->node().get<LocalizedText>()->show(wording.question);
    CustomAnalytics::logDesignEvent(std::string(wording.shownEvent) +
                                    (isShortOfGems_ ? "_nogems" : ""));
    popUpSound.play();
    warningDialogue->open();
}

void ExtensionOffer::clickOnBuyButtonOfWarningDialogue() {
    close(*warningDialogue, [this] {
        if (!isShortOfGems_)
            return buy();
        openShopDialogue();
        CustomAnalytics::logDesignEvent("open_shop_levelfail_warning");
    });
}

void ExtensionOffer::buy() {
    // Taken before showGems(), so that the display gets the new balance.
    SUBTRACT_TOTAL_GEMS_OF_GAME(randomGemNumber_);
    gameManager->showGems();
    gameManager->playOn();
    CustomAnalytics::logDesignEvent(wordingFor(gameManager->warningNumber).purchasedEvent);
    CustomAnalytics::spent_virtual_currency("gems", randomGemNumber_);
}

void ExtensionOffer::clickOnNoButtonOdWarningDialogue() {
    close(*warningDialogue, [this] { gameManager->levelFailed(); });
}

void ExtensionOffer::openShopDialogue() {
    popUpSound.play();
    shopDialogue->open();
}

void ExtensionOffer::clickOnCrossButtonOfShop() {
    close(*shopDialogue, [this] { showWarningDialogue(); });
}

} // namespace ladle
