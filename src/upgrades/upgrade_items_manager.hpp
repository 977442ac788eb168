#pragma once

#include "data/restaurants.hpp"
#include "gameplay/map/upgrade_screen.hpp"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ladle {

class Animator;
class CardDetails;
class LevelManager;
class UpgradeItems;
class UpgradePanel;

/// One table's part of the upgrade screen. Its cards exist from the start, as bare nodes; they
/// get their faces, and the window its tabs, when it is first opened.
struct UpgradeWindow {
    struct Rack {
        std::string tab;
        /// Its children are the cards.
        Handle<Node> page;
    };

    std::string name;
    Handle<Node> node;
    std::vector<Rack> racks;
    /// One tab for each rack.
    Handle<UpgradePanel> tabs;
};

/// The controller of the upgrade screen, on the screen's own node: the windows, the selection,
/// the purchase and the markers.
class UpgradeItemsManager : public UpgradeScreen {
public:
    enum Arrow : std::size_t { Next, Previous };

    Handle<LevelManager> levelManager;
    Handle<CardDetails> details;
    /// The parent of the windows.
    Handle<Node> shelves;
    /// On the page arrows, by `Arrow`.
    std::array<Handle<Animator>, 2> arrows;
    /// Where OK leads when the coins do not suffice.
    std::function<void()> openCoinShop;
    /// Gives a window its tabs and its cards their faces.
    std::function<void(UpgradeWindow&)> furnish;

    /// Makes the cards of every table. Throws `AssetError` for a bad layout.
    void loadWindows();

    // For the map

    /// Throws `AssetError` when the table's art lacks a sprite.
    void openWindow(int table) override;
    void upgradeAllITemStatus() override;
    void updateAllUpgrades() { upgradeAllITemStatus(); }
    bool checkIsAllItemsUpgraded() override;
    void animateFirstArrow() override;
    /// Whether the player can afford a card of the selected level's table.
    [[nodiscard]] bool isAnyRecomendationAvailabe() const;
    /// Whether the coins would cover any card that is not complete, locked or not.
    [[nodiscard]] bool shouldUpgradeButtonShow() const;

    // Buttons

    void clickOnItemForUpgrade(UpgradeItems& upgradedItem);
    void clickOnOkButton();
    void clickOnCrossButtn();
    void clickOnContineuButton();
    /// Turns to a rack page of the open window, counted from 0.
    void clickOnChangeRack(std::size_t rack);

    /// Brings the markers and the dialog up to date, after `upgradeItem` was refreshed.
    void recommendOption(const UpgradeItems& upgradeItem);

    /// The level whose target screen was opened last in this scene; 0 before that.
    [[nodiscard]] int mapLevel() const;
    /// A table's cards, page by page.
    [[nodiscard]] std::vector<UpgradeItems*> cardsOf(int table) const;
    [[nodiscard]] bool isWindowOpen(int table) const { return openTable_ == table; }
    [[nodiscard]] std::size_t shownRack() const { return rack_; }

protected:
    void onEnable() override;
    void onUpdate(float seconds) override;
    bool onBack() override;

private:
    void loadWindow(int table);
    void showRack(std::size_t rack);
    void select(UpgradeItems* card);
    void emptyPanel() { select(nullptr); }
    void showSelection() const;
    void showMarkers() const;
    void buy(UpgradeItems& card);
    void refreshRelativesOf(const UpgradeItems& bought) const;
    void openShop() const;

    std::array<UpgradeWindow, restaurantNames.size()> upgradeWindows_;
    std::vector<Handle<UpgradeItems>> upgradeItems_;
    Handle<UpgradeItems> upgradeItemForRequest_;
    std::optional<int> openTable_;
    std::size_t rack_ = 0;
    /// The balance that the markers and the dialog were last drawn for.
    int totalCoins_ = 0;
};

} // namespace ladle
