/*
 * Works out which plate kind and counter items make a product, and remembers the answer. A product
 * without a plate is remembered too, as a Dish with a null plate, which dishFor reports as null.
 */
#include "playtest/cook/menu.hpp"

#include "data/products_game.hpp"

#include <algorithm>

namespace ladle::playtest {

Menu::Menu(const Kitchen& kitchen)
    : plates_(kitchen.all<Plate>()), sources_(kitchen.all<TappingItems>()) {}

const Dish* Menu::dishFor(const std::string& product) {
    auto known = dishes_.find(product);
    // The map keeps its entries in place as it grows, so pointers handed out earlier stay valid
    // for as long as the Menu lives.
    if (known == dishes_.end())
        known = dishes_.emplace(product, workOut(product)).first;
    return known->second.plate ? &known->second : nullptr;
}

Dish Menu::workOut(const std::string& product) const {
    const auto& recipe = ProductsGame::instance->getIngridientsList(product);
    for (const Plate* plate : plates_) {
        const PlateKind& kind = plate->kind();
        if (kind.isSidePlate || kind.combo(recipe) != product)
            continue;
        Dish dish{&kind, {}};
        // An item belongs to the dish only if the recipe names it and the plate has a slot for it.
        for (const TappingItems* source : sources_)
            if (source->item != Item::None && std::ranges::count(recipe, source->nameOfItem) > 0 &&
                std::ranges::count(kind.slots, source->item, &PlateSlot::takes) > 0)
                dish.items.add(source->item);
        return dish;
    }
    return {};
}

Items contentsOf(const Plate& plate) {
    Items contents;
    for (const PlateSlot& slot : plate.kind().slots)
        if (plate.carries(slot.takes))
            contents.add(slot.takes);
    return contents;
}

} // namespace ladle::playtest
