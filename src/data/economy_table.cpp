/*
 * Keeps prices and times in the store, with `ItemsEconomy` supplying the default for a missing
 * one.
 */
#include "data/economy_table.hpp"

#include "data/items_economy.hpp"
#include "engine/store.hpp"

namespace ladle {

int EconomyProperty::get() const {
    return store().getInt(key, ItemsEconomy::instance->defaultOf(*this));
}

void EconomyProperty::set(int value) const {
    store().setInt(key, value);
}

} // namespace ladle
