/*
 * Builds the shop dialog and fills the Shop object with the nodes, labels and items that it works
 * on later. Tabs and pages come first, because the functions that fill a page fetch it from
 * `shop.gemsAndCoins`. Two pages offer a reward for a video, one explains the shop, and one sells
 * boosts. Taps go to the Shop, except on the gem offer, which has its own RewardedGems.
 */
#include "scenes/shop_dialog.hpp"

#include "scenes/boost_parts.hpp"
#include "scenes/motions.hpp"

namespace ladle {
namespace {

constexpr Vec2 panelSize{980, 590};
constexpr float tabsY = 194;
constexpr Vec2 pagePlace{0, -16};
constexpr Vec2 pageSize{900, 340};
constexpr float walletY = -226;

// A page with one offer has its picture on the left, and the rest in a column on the right.
constexpr Vec2 picturePlace{-240, 0};
constexpr float columnX = 170;
constexpr Vec2 watchPlace{columnX, -98};
constexpr Vec2 watchSize{340, 84};

constexpr Vec2 cardSize{210, 316};
// Leaves 9 between cards. Four cards take 3 * 219 + 210 = 867 of the page's 900, and a fifth would
// not fit.
constexpr float cardStep = 219;

struct Tab {
    std::string_view icon;
    /// Empty for a small tab that shows a question mark.
    std::string_view title;
    // The middle of the tab on the panel. It is given by hand because the rows follow the page
    // numbers and not the order on screen: the help tab is page 2 but stands furthest right, at
    // 412, beyond page 3 at 230.
    float x;
};

/// By page number.
constexpr std::array<Tab, Shop::PageCount> tabs{{{"kit/coin", "Coins", -318},
                                                 {"kit/gem", "Gems", -44},
                                                 {"", "", 412},
                                                 {"shop/instant-cook", "Boosts", 230}}};

// An empty title picks the small help button, and the row's icon is then not used.
Node& addTab(Node& panel, const Tab& tab, const kit::Action& select) {
    constexpr std::string_view operation = "clickOnEnableMode";
    const Vec2 at{tab.x, tabsY};
    if (tab.title.empty())
        return kit::helpButton(panel, operation, at, {76, 68}, select);
    return kit::iconTextButton(panel, operation, tab.icon, tab.title, at, select, kit::Tone::Cream,
                               {264, 68});
}

void addTabsAndPages(Node& panel, Shop& shop) {
    // Two pairs, gold first in both. The cream of the first pair is the tone that addTab gives to
    // tabs with a title.
    shop.whiteAndBlackSprites = {sprite("kit/button-gold"), sprite("kit/button-cream"),
                                 sprite("kit/button-gold"), sprite("kit/button-blue")};
    for (std::size_t page = 0; page < tabs.size(); ++page) {
        // The index is cast straight to a page, so the rows of `tabs` have to keep the order of
        // Shop::Page.
        const auto select = [&shop, page] { shop.clickOnEnableMode(Shop::Page(page)); };
        shop.coinsAndGemsImages[page] = addTab(panel, tabs[page], select).get<Image>();
        shop.gemsAndCoins[page] = kit::well(panel, pagePlace, pageSize);
        // Every page starts hidden and none is chosen here, so one has to be selected before the
        // dialog shows any content.
        shop.gemsAndCoins[page]->setActive(false);
    }
}

/// Gives the label of the amount.
Label& addVideoOffer(Node& page, std::string_view picture, std::string_view currency,
                     std::string_view invitation) {
    kit::sunburst(page, picturePlace, 330);
    motions::bob(kit::picture(page, picture, picturePlace).node(), 4, 2.6f);
    kit::text(page, invitation, {columnX, 100}, {460, 84}, kit::ink(30));
    // The icon spans 48 to 124 and the label 136 to 336, so the two sit side by side in the column
    // without touching.
    kit::icon(page, currency, {columnX - 84, 6}, 76);
    return kit::label(page, "", {columnX + 66, 6}, {200, 80}, kit::outlined(64).left());
}

Node& addWatchButton(Node& page, std::string_view operation, kit::Action watch) {
    return kit::iconTextButton(page, operation, "kit/video", "Watch video", watchPlace,
                               std::move(watch), kit::Tone::Green, watchSize);
}

void fillCoinsPage(Node& page, Shop& shop) {
    // The number of coins is a constant, so the text is written once, whereas the gem page leaves
    // its label empty and hands it to RewardedGems.
    addVideoOffer(page, "shop/coin-sack", "kit/coin", "Free coins for a short video!").text =
        "+" + std::to_string(Shop::coinsForVideo);
    addWatchButton(page, "clickOnGetFreeCoins", [&shop] { shop.clickOnGetFreeCoins(); });
}

void fillGemsPage(Node& page, Shop& shop) {
    Label& amount = addVideoOffer(page, "shop/gem-pot", "kit/gem", "A free gem for a short video!");
    // Starts with an empty action, because the handler needs the RewardedGems, which can be added
    // only once the button exists. The real action is set two steps later.
    Node& button = addWatchButton(page, "onClick", {});
    auto& rewarded = button.add<RewardedGems>();
    button.get<Button>()->onClick = [&rewarded] { rewarded.onClick(); };
    rewarded.shop = shop;
    rewarded._rewardText = amount;
    // Stands exactly where the watch button is, so it starts hidden and the two are meant to be
    // seen in turn.
    rewarded.thanks = kit::text(page, "Thank you! Come back after a level.", watchPlace, {460, 84},
                                kit::ink(28, kit::palette::softInk))
                          .node();
    rewarded.thanks->setActive(false);
    // A child of the thanks, so the sparkles appear and vanish with them.
    kit::sparkles(*rewarded.thanks, {0, 100});
}

void fillAboutPage(Node& page) {
    kit::icon(page, "shop/coin-sack", picturePlace + Vec2{-66, 30}, 210);
    kit::icon(page, "shop/gem-pot", picturePlace + Vec2{50, -40}, 210);
    kit::text(page, "Nothing here costs money.", {columnX, 70}, {480, 100}, kit::ink(36));
    kit::text(page, "Win levels to earn coins and gems, or watch a video for a few more.",
              {columnX, -50}, {480, 130}, kit::ink(28, kit::palette::softInk));
}

void addBoostCard(Node& page, Shop& shop, const BoostKind& kind) {
    // The size before the card is added is the card's own index. The tap handler keeps this number
    // and not a reference, since adding later cards may move the items in memory.
    const std::size_t number = shop.items.size();
    const float x = kit::inRow(number, boostKinds.size(), cardStep);
    // Loaded once and used for both the item and its button, so the price shown and the price
    // stored agree.
    const int price = loadBoostPrice(kind.name);
    Node& card = kit::card(page, {x, -2}, cardSize);
    kit::text(card, kind.title, {0, 130}, {186, 36}, kit::ink(23));
    kit::icon(card, kind.icon, {0, 66}, 92);
    kit::text(card, kind.textForStatemt, {0, -17}, {188, 62}, kit::ink(18, kit::palette::softInk));
    // Stores the address of `kind`, so the boost kinds must outlive the shop.
    shop.items.push_back(
        {&kind, price, buildStockBadge(card, {42, 38}),
         kit::label(card, "", {0, -64}, {188, 22}, kit::ink(16, kit::palette::red))});
    kit::pricedButton(card, "BoostPurchase", "kit/gem", price, {0, -112},
                      [&shop, number] { shop.BoostPurchase(shop.items[number]); }, kit::Tone::Green,
                      {150, 64});
}

} // namespace

Shop& buildShopDialog(Node& parent, Dialog::Pop pop) {
    Dialog& dialog = kit::dialog(parent, "ShopDialogue", "Shop", panelSize, pop);
    Node& panel = dialog.panel();
    panel.position.y = -42; // Clear of the bar along the top of the screen.
    auto& shop = dialog.node().add<Shop>();
    // Has to run before the pages are filled, which would otherwise dereference empty entries.
    addTabsAndPages(panel, shop);
    fillCoinsPage(*shop.gemsAndCoins[Shop::Coins], shop);
    fillGemsPage(*shop.gemsAndCoins[Shop::Gems], shop);
    fillAboutPage(*shop.gemsAndCoins[Shop::About]);
    for (const BoostKind* kind : boostKinds)
        addBoostCard(*shop.gemsAndCoins[Shop::Boosts], shop, *kind);
    shop.textForCoins = kit::counter(panel, "ShopCoins", "kit/coin", {-105, walletY}, 190);
    shop.textForGems = kit::counter(panel, "ShopGems", "kit/gem", {115, walletY}, 170);
    return shop;
}

} // namespace ladle
