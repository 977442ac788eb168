#pragma once

#include "engine/dialog.hpp"
#include "engine/graphic.hpp"

namespace ladle {

class GameManager;

/// The second chance of a level that missed its target: more time or more customers, for gems. A
/// player who is short of gems is led to the shop, and from there to a new offer.
class ExtensionOffer : public Component {
public:
    Handle<GameManager> gameManager;
    Handle<Dialog> warningDialogue;
    Handle<Dialog> shopDialogue;
    Handle<Label> warningHeading;
    Handle<Label> warningdialogueText;
    Handle<Label> priceOfWarningDialogue;
    Handle<Image> imageOfAlertDialogue;

    /// Fails the level when the play has had its two offers.
    void showWarningDialogue();
    void clickOnBuyButtonOfWarningDialogue();
    void clickOnNoButtonOdWarningDialogue();
    void openShopDialogue();
    void clickOnCrossButtonOfShop();

private:
    void buy();

    int warningDialogueCounter_ = 0;
    int randomGemNumber_ = 0;
    bool isShortOfGems_ = false;
};

} // namespace ladle
