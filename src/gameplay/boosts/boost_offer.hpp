#pragma once

#include "engine/dialog.hpp"
#include "engine/graphic.hpp"

namespace ladle {

/// The face of a dialog that sells one boost for gems. Of its three OK buttons it shows the one
/// that fits: free, buy, or on to the shop.
class BoostOffer : public Component {
public:
    Handle<Dialog> dialogue;
    Handle<Image> picture;
    Handle<Label> heading;
    Handle<Label> textForStatment;
    Handle<Node> getFreeButton;
    Handle<Node> buyBoostButton;
    Handle<Label> priceText;
    Handle<Node> buyGemsButton;
    /// The row that says, in `textOfInformation`, how many gems are missing.
    Handle<Node> moreCoinsRequiredObject;
    Handle<Label> textOfInformation;

    /// The texts are English.
    void describe(std::string_view icon, std::string_view title, std::string_view statement) const;
    void ask(int gems);
    /// Takes the price that was asked. A player who is short of it gets `shop` instead.
    [[nodiscard]] bool payOrOpen(Dialog& shop) const;

private:
    int price_ = 0;
    int missingGems_ = 0;
};

/// The face of a dialog that says when a boost unlocks.
struct LockedBoostNotice {
    Handle<Dialog> dialogue;
    Handle<Image> picture;
    Handle<Label> text;

    void open(std::string_view icon, int unlockLevel) const;
};

/// "Unlocks at Level 18", in the player's language.
[[nodiscard]] std::string unlockReqString(int unlockLevel);
/// What a boost's badge reads: the stock, or "+" for none.
[[nodiscard]] std::string stockBadgeText(int stock);

} // namespace ladle
