/*
 * Lets a test describe a kitchen counter by naming the kinds of station on it. The constructor
 * writes an atlas of dummy sprites, and setOut then turns the names into the JSON that buildThings
 * reads, with pictures taken from that atlas. The other helpers tap a station and read back its
 * picture, the items on it and the sounds that were played.
 */
#pragma once

#include "data/items_economy.hpp"
#include "data/products_game.hpp"
#include "engine/graphic.hpp"
#include "gameplay/stations/plate_manager.hpp"
#include "kitchen/plates/plate_kinds.hpp"
#include "support/kitchen_fixture.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace ladle {

/// Sets stations of any kind side by side, drawn from a made-up art group in which "food" has
/// every picture that a builder may ask for.
class CounterFixture : public KitchenFixture {
protected:
    CounterFixture() {
        std::vector<std::string> ids{"room",
                                     "counter",
                                     "food-stove",
                                     "food-burnt",
                                     "food-stove-closed",
                                     "food-stove-light",
                                     "food-shadow",
                                     "food-holder",
                                     "lid",
                                     "food-holder-long"};
        // Nineteen runs of three frames make 57 pictures: the empty run gives "food-0" to
        // "food-2", and "-on-1" gives "food-on-1-0" and so on.
        for (const char* run : {"", "-tray", "-raw", "-cooked", "-placing", "-cooking", "-floating",
                                "-burning", "-pour", "-on-1", "-on-2", "-bottom", "-top",
                                "-cutting", "-cut", "-mixed", "-whisk", "-portion", "-upgraded"})
            for (int frame = 0; frame < 3; ++frame)
                ids.push_back(fmt::format("food{}-{}", run, frame));
        // Replaces the id by its atlas entry. The doubled braces are fmt's way to write single
        // ones.
        for (std::string& id : ids)
            id = fmt::format(
                R"("{}": {{"page": 0, "rect": [0, 0, 1, 1], "size": [80, 80], "trim": [0, 0, 80, 80]}})",
                id);
        std::filesystem::create_directories(overlay_.path() / "atlases");
        replaceAsset("atlases/test.json", fmt::format(R"({{"pages": ["none"], "sprites": {{{}}}}})",
                                                      fmt::join(ids, ",")));
    }

    /// A kind that is named again gets the next number.
    void setOut(const std::vector<std::string_view>& kinds, bool byDefaultUnlock = true) {
        // The entries made so far set the place, so x runs 200, 330, 460. The number counts
        // earlier uses of the same kind: kinds A, B, A get the numbers 0, 0, 1.
        std::vector<std::string> entries;
        for (auto kind = kinds.begin(); kind != kinds.end(); ++kind)
            entries.push_back(fmt::format(
                R"({{"kind": "{}", "art": "{}", "at": [[{}, 500]], "numbers": [{}], "lid": "lid",
                     "byDefaultUnlock": {}, "seconds": 4,
                     "cups": [[0, 0], [-1, 0], [1, 0], [-2, 0], [2, 0]]{}}})",
                *kind, findPlateKind(*kind) ? "food-holder" : "food", 200 + 130 * entries.size(),
                std::count(kinds.begin(), kind, *kind), byDefaultUnlock,
                *kind == "RiceCookerStove" ? R"(, "cover": "lid")" : ""));
        buildThings(fmt::format("{}", fmt::join(entries, ",")), "test");
    }

    void tapOn(std::string_view kind, std::size_t index = 0) { tap(station(kind, index)); }

    // Cuts off the first five characters unchecked, so the node needs an Image whose sprite is
    // from the "test" group.
    static std::string pictureOf(const Node& node) {
        return node.get<Image>()->sprite->name.substr(std::string_view("test/").size());
    }

    /// The copies that lie on or under a node.
    static std::vector<TappingItems*> itemsOn(const Component& holder) {
        std::vector<TappingItems*> items = holder.node().getAll<TappingItems>();
        std::erase_if(items, [&](const TappingItems* item) { return item == &holder; });
        return items;
    }

    // Matches part of a clip's name, so a short text can count several different clips.
    long timesHeard(std::string_view clips) const {
        return std::ranges::count_if(audio_.effects, [&](const std::string& clip) {
            return clip.find(clips) != std::string::npos;
        });
    }

    // Taken before the test acts, so that a test can check by how much the two counters have risen
    // whatever they started from.
    const int burnt_ = ItemsEconomy::instance->burnStatusNumber;
    const int binned_ = ItemsEconomy::instance->binStatusNumber;
};

} // namespace ladle
