#pragma once

#include "gameplay/stations/plate_manager.hpp"
#include "kitchen/plates/plate_kinds.hpp"
#include "support/kitchen_fixture.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace ladle {

/// Stands in for any cooked item or topping.
class Morsel : public TappingItems {
public:
    /// Shared with its copies.
    std::shared_ptr<int> landings = std::make_shared<int>();

    Rank rank() const override { return Rank::Topping; }
    void landOnPlate() override { ++*landings; }
};

class PlateFixture : public KitchenFixture {
protected:
    /// One row of plates for each kind, with these numbers.
    void buildPlates(const std::vector<std::string_view>& kinds, std::vector<int> numbers = {0}) {
        std::vector<std::string> entries;
        for (const std::string_view kind : kinds)
            for (std::size_t column = 0; column < numbers.size(); ++column)
                entries.push_back(fmt::format(
                    R"({{"kind": "{}", "art": "burger-plate", "at": [[{}, {}]], "numbers": [{}],
                         "scale": 0.8, "topBunStart": [20, 22], "topBunWithPatty": [0, 5]}})",
                    kind, 300 + 200 * column, 400 + 200 * (entries.size() / numbers.size()),
                    numbers[column]));
        buildThings(fmt::format("{}", fmt::join(entries, ",")));
    }

    Plate& plate(std::size_t index = 0) const { return *kitchen().all<Plate>().at(index); }
    PlateManager& plates() const { return kitchen().manager<PlateManager>(); }

    Morsel& morsel(Item item, std::string_view name = "", int price = 0) {
        Morsel& made = kitchen().node().addChild(name).add<Morsel>();
        made.item = item;
        made.nameOfItem = name;
        made.priceOfItem = price;
        if (name == "BUN2" || name == "RICE_BUN_TOP")
            made.node().tag = Plate::topBunTag;
        return made;
    }

    /// Routes a new morsel, and passes it on when it lands on a side plate.
    bool add(Item item, std::string_view name = "", int price = 0) {
        const Plate* target = plates().plateFor(item);
        const bool isTaken = plates().adAdOn(morsel(item, name, price));
        if (target && target->kind().isSidePlate)
            tap(*target);
        return isTaken;
    }

    /// The names of what lies on the plate, bottom first.
    static std::vector<std::string> layersOf(const Plate& holder) {
        std::vector<std::string> names;
        for (const TappingItems* layer : holder.node().getAll<TappingItems>())
            names.push_back(layer->nameOfItem);
        return names;
    }
};

} // namespace ladle
