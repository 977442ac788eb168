#pragma once

#include "data/items_economy.hpp"
#include "data/localization_manager.hpp"
#include "data/products_game.hpp"
#include "data/sound_manager.hpp"

namespace ladle {

/// All that this room keeps for the life of the App. It is made after the engine and the platform
/// and ends before them. Making it throws `AssetError` at the first mistake in a file, before
/// anything is written to the store.
struct GameData {
    ProductsGame products;
    ItemsEconomy economy;
    SoundManager sound;
    LocalizationManager localization;
};

} // namespace ladle
