/*
 * Picks a stove for a raw copy and hands the copy to that stove's `getItem`, which does the
 * cooking. `stoveFor` serves both the placing and the check for a free oven, so the two follow the
 * same rule.
 */
#include "gameplay/stations/stove_manager.hpp"

#include "engine/log.hpp"

namespace ladle {

namespace {

constexpr float coverTiltDegrees = -20;
constexpr float coverTiltSeconds = 0.5f;

} // namespace

Stove* StoveManager::stoveFor(Item item) const {
    // The first match in the kitchen's order wins. A stove that is not shown is passed over even
    // if its state is `Free`.
    for (Stove* stove : kitchen().all<Stove>())
        if (stove->kind().cooks == item && stove->state() == Stove::State::Free &&
            stove->node().isShown())
            return stove;
    return nullptr;
}

void StoveManager::placeItemOnStove(CookingItem& item) {
    Stove* stove = stoveFor(item.item);
    if (!stove)
        return item.node().destroy();
    if (const Handle<Node> cover = stove->parts().cover) {
        cover->rotation = coverTiltDegrees;
        // The handle goes in by value, because the sequence runs on after this function has
        // returned.
        start(resetCover(cover));
    }
    itemTapSound.play();
    stove->getItem(item);
}

void StoveManager::PlacePizzaInStove(CookingItem& item) {
    if (item.item != Item::PizzaDoughRaw)
        log::error("Not in If Condition");
    else if (isAnyOvenisFree())
        placeItemOnStove(item);
}

void StoveManager::doFreeStoves() {
    for (Stove* stove : kitchen().all<Stove>())
        if (stove->kind().cooks == Item::Fish || stove->kind().cooks == Item::Patty)
            stove->doFreeStoves();
}

Sequence StoveManager::resetCover(Handle<Node> cover) {
    co_await wait(coverTiltSeconds);
    cover->rotation = 0;
}

} // namespace ladle
