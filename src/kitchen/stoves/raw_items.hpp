#pragma once

#include "data/game_constants.hpp"
#include "gameplay/stations/cooking_item.hpp"

namespace ladle {

/// For `popObject`: a steak sags where a tapped item would bounce.
inline constexpr Rebound pattyRebound{.scale = 0.8f, .seconds = 0.5f, .secondsBack = 0.05f};

/// Several kinds share a key and a price with one of another table, so one card improves both.
inline constexpr RawItemKind rawItemKinds[] = {
    {
        .name = "Patty",
        .item = Item::Patty,
        .nameOfItem = "STEAK",
        .upgradeKey = GameConstants::meatPattyUpgraded,
        .price = PRICE_OF_PATTY,
    },
    {
        .name = "Fish",
        .item = Item::Fish,
        .nameOfItem = "FISH",
        .upgradeKey = GameConstants::meatFishUpgraded,
        .price = PRICE_OF_FISH,
        .outgrowsPlate = true,
    },
    {
        .name = "Shashlik",
        .item = Item::Shashlik,
        .nameOfItem = "SHASHLIK",
        .upgradeKey = GameConstants::meatShashlikUpgraded,
        .price = PRICE_OF_SHASHLIK,
    },
    {
        .name = "ChiniesRice",
        .item = Item::ChiniesRice,
        .nameOfItem = "RICE",
        .upgradeKey = GameConstants::chiniesRiceUpgraded,
        .price = PRICE_OF_CHINIES_RICE,
    },
    {
        .name = "BurgerPattyRaw",
        .item = Item::BurgerPattyRaw,
        .nameOfItem = "PATTY",
        .upgradeKey = GameConstants::chiniesRiceUpgraded,
        .price = PRICE_OF_CHINIES_RICE,
    },
    {
        .name = "Bhaji",
        .item = Item::Bhaji,
        .nameOfItem = "BHAJI",
        .upgradeKey = GameConstants::bhajiUpgraded,
        .price = PRICE_OF_BHAJI,
    },
    {
        .name = "Poori",
        .item = Item::Poori,
        .nameOfItem = "POORI",
        .upgradeKey = GameConstants::pooriUpgraded,
        .price = PRICE_OF_POORI,
    },
    {
        .name = "Dosa",
        .item = Item::Dosa,
        .nameOfItem = "DOSA",
        .upgradeKey = GameConstants::dosaUpgraded,
        .price = PRICE_OF_DOSA,
    },
    {
        .name = "Pratha",
        .item = Item::Pratha,
        .nameOfItem = "PARATHA",
        .upgradeKey = GameConstants::prathaUpgraded,
        .price = PRICE_OF_PRATHA,
    },
    {
        .name = "Kabab",
        .item = Item::Kabab,
        .nameOfItem = "KABAB",
        .upgradeKey = GameConstants::kababUpgraded,
        .price = PRICE_OF_KABAB,
    },
    {
        .name = "Jalaibi",
        .item = Item::Jalaibi,
        .nameOfItem = "JALEBI",
        .upgradeKey = GameConstants::jalaibiUpgraded,
        .price = PRICE_OF_JALAIBI,
    },
    {
        .name = "ShawarmaBread",
        .item = Item::ShawarmaBread,
        .nameOfItem = "SHAWARMA_BREAD",
        .upgradeKey = GameConstants::shawarmaBreadUpgraded,
        .price = PRICE_OF_SHAWARMA_BREAD,
    },
    {
        .name = "ShawarmaMeat",
        .item = Item::ShawarmaMeat,
        .nameOfItem = "SHAWARMA_MEAT",
        .upgradeKey = GameConstants::ShawarmaMeatUpgraded,
        .price = PRICE_OF_SHAWARMA_MEAT,
        .plateUpgradeKey = GameConstants::ShawarmaMeatwithbreadUpgraded,
    },
    {
        .name = "MandiRice",
        .item = Item::MandiRice,
        .nameOfItem = "MANDI_RICE",
        .upgradeKey = GameConstants::mandiRiceUpgraded,
        .price = PRICE_OF_MANDI_RICE,
    },
    {
        .name = "MandiMeat",
        .item = Item::MandiMeat,
        .nameOfItem = "MANDI_MEAT",
        .upgradeKey = GameConstants::mandiMeatUpgraded,
        .price = PRICE_OF_MANDI_MEAT,
    },
    {
        .name = "Pasta",
        .item = Item::Pasta,
        .nameOfItem = "PASTA",
        .upgradeKey = GameConstants::UpgradePasta,
        .price = PRICE_OF_PASTA_ITALIAN_TABLE,
    },
    {
        .name = "PizzaDoughRaw",
        .item = Item::PizzaDoughRaw,
        .nameOfItem = "PD",
        .upgradeKey = GameConstants::UpgradePizzaDough,
        .price = PRICE_OF_PIZZA_DOUGH,
    },
    {
        .name = "RawDounet",
        .item = Item::RawDounet,
        .nameOfItem = "DN",
        .upgradeKey = GameConstants::UnlockDonutsRaw,
        .price = PRICE_OF_DONUT_RAW,
    },
    {
        .name = "RawEgg",
        .item = Item::RawEgg,
        .nameOfItem = "EGG",
        .upgradeKey = GameConstants::UnlockDonutsRaw,
        .price = PRICE_OF_DONUT_RAW,
    },
    {
        .name = "WaffoleBater",
        .item = Item::WaffoleBater,
        .nameOfItem = "WF",
        .upgradeKey = GameConstants::UnlockWafflesRaw,
        .price = PRICE_OF_WAFFOLES_DESSERT_TABLE,
    },
    {
        .name = "RawPanCake",
        .item = Item::RawPanCake,
        .nameOfItem = "PANCAKE",
        .upgradeKey = GameConstants::UnlockWafflesRaw,
        .price = PRICE_OF_WAFFOLES_DESSERT_TABLE,
    },
    {
        .name = "RawBacon",
        .item = Item::RawBacon,
        .nameOfItem = "BACON",
        .upgradeKey = GameConstants::UnlockWafflesIceCream,
        .price = PRICE_OF_WAFFLE_ICECREAM,
    },
    {
        .name = "Friess",
        .item = Item::Friess,
        .nameOfItem = "FRIES",
        .upgradeKey = GameConstants::unlockChinies_Rice_Salad,
        .price = PRICE_OF_CHINIES_RICE_SALAD,
        .waitsForUnlock = true,
    },
    {
        .name = "FrozebYogurtRaw",
        .item = Item::FrozebYogurtRaw,
        .nameOfItem = "YOGURT",
        .upgradeKey = GameConstants::UpgradePastaMeet,
        .price = PRICE_OF_CHINIES_RICE_SALAD,
        .waitsForUnlock = true,
    },
};

} // namespace ladle
