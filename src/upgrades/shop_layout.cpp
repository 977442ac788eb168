/*
 * Reads a restaurant's window layout from JSON into pages of cards, and checks its structure on
 * the way. Card names are resolved to their shared CardKind rows, so the later code compares
 * pointers and keys instead of names. Pictures are parsed here without looking up their sprites.
 */
#include "upgrades/shop_layout.hpp"

#include "data/restaurants.hpp"
#include "upgrades/card_kind.hpp"

#include <fmt/core.h>

#include <set>

namespace ladle {
namespace {

constexpr int mostCopiesAtFirst = 9;

// An empty list is refused as well as one that is too long.
std::vector<Json> upTo(std::size_t most, const Json& list) {
    if (list.size() == 0 || list.size() > most)
        list.fail(fmt::format("1 to {} entries", most));
    return list.items();
}

const CardKind& kindNamed(const Json& name) {
    const CardKind* kind = findCardKind(name.asString());
    if (!kind)
        name.fail("the name of an upgrade card");
    return *kind;
}

ShopCard readCard(const Json& entry, std::string_view group) {
    const CardKind& kind = kindNamed(entry["card"]);
    const auto followed = entry.find("follows");
    const auto count = entry.find("count");
    const auto atFirst = entry.find("startsWith");
    const int startsWith = atFirst ? atFirst->asInt(1, mostCopiesAtFirst) : 1;
    return {.kind = &kind,
            .title = entry["title"].asString(),
            .picture = {entry["picture"], group, {entry.vec2Or("copies", {}), startsWith}},
            .lookKey = followed ? kindNamed(*followed).key : kind.key,
            .quantityImage = count ? std::optional(CardPicture(*count, group)) : std::nullopt,
            .startsWith = startsWith,
            .showsAdvantage = entry.boolOr("advantage", static_cast<bool>(kind.value))};
}

} // namespace

std::string ShopLayout::fileOf(int table) {
    return fmt::format("shops/{}.json", restaurantOf(table));
}

ShopLayout::ShopLayout(int table) {
    const Json root = Json::load(fileOf(table));
    name = root["name"].asString();
    // Kept outside the page loop, so a card repeated on another page is refused too.
    std::set<const CardKind*> seen;
    for (const Json& entry : upTo(mostPages, root["pages"])) {
        // This reference is good for one round only, as adding the next page may move the earlier
        // ones.
        Page& page = pages.emplace_back(entry["tab"].asString());
        for (const Json& card : upTo(mostCardsOnPage, entry["cards"])) {
            page.cards.push_back(readCard(card, restaurantOf(table)));
            if (!seen.insert(page.cards.back().kind).second)
                card["card"].fail("a card that is not in this window yet");
        }
    }
}

} // namespace ladle
