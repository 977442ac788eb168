/*
 * Finds which product the ingredient names on a plate make. The tests run in table order and the
 * first to pass decides, so where two could pass, the earlier wins. Recipes come from
 * `ProductsGame::instance`, which must exist by then.
 */
#include "data/combo_function.hpp"

#include "data/products_game.hpp"

#include <algorithm>

namespace ladle {

namespace {

// Order and repeats do not matter, and an empty `names` counts as held.
bool holdsAll(std::span<const std::string> holder, const auto& names) {
    return std::ranges::all_of(names, [&](std::string_view name) {
        return std::ranges::find(holder, name) != holder.end();
    });
}

bool recipeHolds(std::string_view id, std::span<const std::string> names) {
    return holdsAll(ProductsGame::instance->getIngridientsList(id), names);
}

} // namespace

bool ComboTest::passes(std::span<const std::string> ingridients) const {
    switch (rule) {
    case Rule::Never: return false;
    case Rule::WholeList: return recipeHolds(id, ingridients);
    case Rule::Slots:
        // The size is tested first, since `first(count)` is undefined on a shorter span.
        return ingridients.size() >= count && recipeHolds(id, ingridients.first(count));
    case Rule::Count: return ingridients.size() == count;
    case Rule::Holds:
        return holdsAll(ingridients, std::span(names.begin(), std::ranges::find(names, "")));
    }
    return false;
}

std::string_view ComboFunction::operator()(std::span<const std::string> ingridients) const {
    for (const ComboTest& test : tests)
        if (test.passes(ingridients))
            return test.id;
    return garbageId;
}

} // namespace ladle
