#pragma once

#include "upgrades/card_picture.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ladle {

struct CardKind;

/// A card as one restaurant shows it.
struct ShopCard {
    const CardKind* kind;
    /// In English.
    std::string title;
    CardPicture picture;
    /// Whose flags say which look the picture has.
    std::string_view lookKey;
    /// The icon of the dialog's quantity row; without one there is no such row.
    std::optional<CardPicture> quantityImage;
    /// How many of what the card adds the table has at first.
    int startsWith;
    bool showsAdvantage;
};

/// A restaurant's upgrade window, from `shops/<restaurant>.json`:
///
///     {"name": "Burger House", "pages": [
///       {"tab": "Food", "cards": [
///         {"card": "Chinies_Rice_Upgrade", "title": "Patty", "picture": ["patty-tray-#"]}]},
///       {"tab": "Kitchen", "cards": [
///         {"card": "PlatesUpgrade", "title": "Plates", "picture": ["plate"], "copies": [30, 26],
///          "count": ["plate"]}]}]}
///
/// There are up to four pages of up to eight cards. "name", "tab" and "title" are English texts
/// that need their translations. A card's members:
///
/// - "card": its name in `cardKinds()`. It may stand in several windows, once in each.
/// - "picture": sprites of the restaurant's art (or "group/id"), stacked at one point from the
///   bottom up, and then fitted to the card. A `#` in an id stands for the look: 0 at first, 1 and
///   2 as levels are bought. A layer that lies elsewhere is `["id", right, down]` in pixels, or
///   `["id", right, down, scale]`.
/// - "copies": `[right, down]`. The picture stands once more with each level, that far apart.
/// - "follows": the card whose levels give the look, where the station takes its look from another
///   card than its price. A coins card follows its machine without being told.
/// - "count": a picture of what the card gives one more of, for the row "1 → 2". Leave it out when
///   the card adds nothing on this table.
/// - "startsWith": how many the table has before any purchase, when that is not 1.
/// - "advantage": false hides the row of the price or time, where this table does not read it.
///
/// Loading touches no art: a wrong sprite is reported when the window is first opened.
struct ShopLayout {
    static constexpr std::size_t mostPages = 4;
    static constexpr std::size_t mostCardsOnPage = 8;

    struct Page {
        std::string tab;
        std::vector<ShopCard> cards;
    };

    /// The asset that holds the window of a table.
    [[nodiscard]] static std::string fileOf(int table);
    /// Throws `AssetError`.
    explicit ShopLayout(int table);

    std::string name;
    std::vector<Page> pages;
};

} // namespace ladle
