#pragma once

#include "data/combo_function.hpp"
#include "engine/sprite.hpp"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ladle {

/// The catalogue of all that a customer can order: ids, recipes and the pictures of the order
/// bubble. The App owns it.
class ProductsGame {
public:
    static inline ProductsGame* instance = nullptr;

    /// Reads `recipes.json`; throws when a product's recipe is missing or malformed.
    ProductsGame();
    ~ProductsGame();
    ProductsGame(const ProductsGame&) = delete;
    ProductsGame& operator=(const ProductsGame&) = delete;

    [[nodiscard]] static bool isProduct(std::string_view id);
    /// A product's ingredient names, bottom layer first. An unknown id gives those of "PC3".
    [[nodiscard]] const std::vector<std::string>&
    getIngridientsList(std::string_view idOfString) const;

    /// Forgets every picture. A restaurant's art is loaded only with its level, so each table
    /// starts with this and then hands in its own pictures.
    void clearSprites();
    /// Sets an ingredient's picture in the bubble: the one of its current upgrade level. An empty
    /// picture changes nothing.
    void setSprite(std::string_view spriteName, Sprite sprite);
    /// An ingredient's picture in the bubble; empty when the table gave none.
    [[nodiscard]] Sprite getSprite(std::string_view spriteName) const;

    // Combo functions: `ProductsGame::steakComboId(orderNames)`.
    static constexpr auto steakComboId = combos::plainestFirst("A1", "A2", "A3");
    static constexpr auto fishComboId = combos::plainestFirst("B1", "B2", "B3");
    static constexpr auto shashlikComboId = combos::plainestFirst("A1_0", "A2_0", "A3_0");
    static constexpr auto dosaComboId = combos::plainestFirst("A1_1", "A2_1", "A3_1");
    static constexpr auto jalaibiComboId = combos::plainestFirst("A1_2", "A2_2", "A3_2");
    static constexpr auto shawarmaComboId = combos::plainestFirst("A1_3", "A2_3", "A3_3");
    static constexpr auto mandiComboId2 = combos::plainestFirst("B1_3", "B2_3", "B3_3");
    static constexpr auto pooriComboId = combos::richestFirst("B3_1", "B2_1", "B1_1");
    static constexpr auto prathaComboId = combos::richestFirst("B3_2", "B2_2", "B1_2");
    static constexpr auto mandiComboId = combos::richestFirst("B3_3", "B2_3", "B1_3");
    // clang-format off
    static constexpr auto chiniesRiceComboId = combos::firstOf(
        combos::counted("B1_0", 4),
        combos::counted("B2_0", 5),
        combos::counted("B3_0", 6));
    static constexpr auto icecreamComboId = combos::firstOf(
        combos::holds("ITC1", {"CONE", "ITC1"}),
        combos::holds("ITC2", {"CONE", "ITC2"}),
        combos::holds("ITC3", {"CONE", "ITC3"}));
    static constexpr auto PizzaComboId = combos::firstOf(
        combos::holds("ITP3", {"PD", "PV", "PM", "PB"}),
        combos::holds("ITP2", {"PD", "PV", "PB"}),
        combos::holds("ITP1", {"PD", "PB"}));
    static constexpr auto DonutComboId = combos::firstOf(
        combos::holds("DD4", {"DP", "DN", "DS", "DSK", "DC"}),
        combos::holds("DD3", {"DP", "DN", "DS", "DSK"}),
        combos::holds("DD2", {"DP", "DN", "DS"}),
        combos::holds("DD1", {"DP", "DN"}));
    static constexpr auto WaffoleComboId = combos::firstOf(
        combos::holds("DW4", {"WP", "WF", "WS", "WFR", "WI"}),
        combos::holds("DW3", {"WP", "WF", "WS", "WFR"}),
        combos::holds("DW2", {"WP", "WF", "WS"}),
        combos::holds("DW1", {"WP", "WF"}));
    static constexpr auto PastaComboID = combos::firstOf(
        combos::holds("ITPA4", {"PASTA_PLATE", "PASTA", "PAGV", "PATV", "PAM"}),
        combos::holds("ITPA3", {"PASTA_PLATE", "PASTA", "PAGV", "PATV"}),
        combos::holds("ITPA2", {"PASTA_PLATE", "PASTA", "PAGV"}),
        combos::holds("ITPA1", {"PASTA_PLATE", "PASTA"}));
    static constexpr auto EGGBACON = combos::firstOf(
        combos::holds("EB3", {"EGG_BACON_PLATE", "EGG", "BACON", "BUTTER_BREAD", "BEANS"}),
        combos::holds("EB2", {"EGG_BACON_PLATE", "EGG", "BACON", "BUTTER_BREAD"}),
        combos::holds("EB1", {"EGG_BACON_PLATE", "EGG", "BACON"}));
    static constexpr auto PAN_CAKE = combos::firstOf(
        combos::holds("PC3", {"PANCAKE_PLATE", "PANCAKE", "PAN_CAKE_SYRUP", "PAN_CAKE_BARIES"}),
        combos::holds("PC2", {"PANCAKE_PLATE", "PANCAKE", "PAN_CAKE_SYRUP"}),
        combos::holds("PC1", {"PANCAKE_PLATE", "PANCAKE"}));
    static constexpr auto Yogurt = combos::firstOf(
        combos::holds("Y2", {"YOGURT", "YADON"}),
        combos::holds("Y1", {"YOGURT"}));
    static constexpr auto Burger_Table_Burger = combos::firstOf(
        combos::holds("BU3", {"BURGERPLATE", "BUN1", "BUN2", "PATTY", "SALAD", "CHEESE"}),
        combos::holds("BU2", {"BURGERPLATE", "BUN1", "BUN2", "PATTY", "SALAD"}),
        combos::holds("BU1", {"BURGERPLATE", "BUN1", "BUN2", "PATTY"}));
    // clang-format on

    // The ids of the products that are one item.
    static constexpr std::string_view glass_Juice_ID = "D1";
    static constexpr std::string_view glass_Soda_ID = "D1_0";
    static constexpr std::string_view golGappy_ID = "D1_1";
    static constexpr std::string_view nan_ID = "D1_2";
    static constexpr std::string_view coffee_ID = "D1_3";
    static constexpr std::string_view cake_ID = "C1";
    static constexpr std::string_view pie_ID = "C1_0";
    static constexpr std::string_view glass_Lassi_ID = "C1_1";
    static constexpr std::string_view glass_Suger_Can_ID = "C1_2";
    static constexpr std::string_view hummus_ID = "C1_3";
    static constexpr std::string_view Juice_Glass_ID = "ITJ1";
    static constexpr std::string_view Bronwe = "DB";
    static constexpr std::string_view MilkShake = "DSHK";
    static constexpr std::string_view Burger_Table_Drink = "DR";
    static constexpr std::string_view Burger_Table_Fries = "FR";

    /// `Burger_Table_Fries` as a combo function, for the fries plate: any names give it.
    static constexpr auto friesComboId = combos::firstOf(combos::holds(Burger_Table_Fries, {}));

private:
    std::map<std::string_view, std::vector<std::string>> listOfIngridients_;
    std::map<std::string, Sprite, std::less<>> sprites_;
};

} // namespace ladle
