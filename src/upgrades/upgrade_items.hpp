#pragma once

#include "engine/component.hpp"
#include "upgrades/card_state.hpp"
#include "upgrades/shop_layout.hpp"

namespace ladle {

class CardFace;
class UpgradeItemsManager;

/// One upgrade card in one window. Its node bears its kind's name and is a child of its rack page.
class UpgradeItems : public Component {
public:
    UpgradeItems(UpgradeItemsManager& manager, ShopCard shown, int table);

    const ShopCard entry;
    const int tableNumber;
    /// Empty until the card's window is first opened.
    Handle<CardFace> face;

    [[nodiscard]] const CardKind& kind() const { return *entry.kind; }
    /// As of the last refresh, so that the price shown is the price charged.
    [[nodiscard]] const CardState& state() const { return state_; }
    /// The look that the station has now, from 0.
    [[nodiscard]] int look() const;
    /// Whether buying this card changes its picture.
    [[nodiscard]] bool improvesLook() const;

    /// Reads the card's state from the save and redraws it. Some cards then select themselves.
    void updateStatusOfUpgrade();
    /// The same, without touching the selection or the markers.
    void reread();
    /// Redraws the card as it stands, if its window is open.
    void changeStatusOfUpgradeItem() const;

    /// The card that it takes its look from was bought: it shows the new glass, cake or naan.
    void changeGlassUpgradeImages() const { changeStatusOfUpgradeItem(); }
    void clickOnUpgrade();
    /// Grants the level on sale, which the screen has charged for.
    void upgradeClickedItem();
    static void upgradeComplete(std::string_view itemName, std::string_view currencyName,
                                int price);

protected:
    void onEnable() override;
    void onStart() override;

private:
    [[nodiscard]] bool refreshesWhenShown() const;

    Handle<UpgradeItemsManager> upgradeItemsManager_;
    CardState state_;
};

} // namespace ladle
