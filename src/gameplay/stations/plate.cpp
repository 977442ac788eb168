// What a plate holds and how it looks. Its way to the customer and the bin is in plate_serving.cpp.

#include "gameplay/stations/plate.hpp"

#include "data/products_game.hpp"
#include "data/sound_effects.hpp"
#include "engine/graphic.hpp"
#include "engine/store.hpp"
#include "engine/tween.hpp"

#include <algorithm>
#include <stdexcept>

namespace ladle {

namespace {

using Role = PlateSlot::Role;

constexpr Color lockedTint = Color::rgb(0xb4aca6, 0.75f);
constexpr float lockScale = 0.7f;

bool isTopBun(const TappingItems& item) {
    return item.node().tag == Plate::topBunTag;
}

} // namespace

// Number 0 starts open whatever its kind, and so does a plate of a `Never` kind. The others stay
// locked until `upgradeItems` finds their key bought.
Plate::Plate(const PlateKind& kind, int unlockedNumber, const Look& look)
    : kind_(&kind), unlockedNumber_(unlockedNumber), look_(look),
      isLocked_(unlockedNumber != 0 && kind.locked != PlateKind::Locked::Never) {}

void Plate::onAttach() {
    OrderServingScript::onAttach();
    // Read while the plate still rests there. In flight its parent is the kitchen's node, so
    // `liftOffCounter` compares with this and `comeHome` returns to it.
    originalPosition_ = node().parent();
    node().add<Image>(look_.picture);
    parentOfItems_ = node().addChild("Items", look_.positionOfItems);
    lockOfPlate_ = node().addChild("Lock", look_.positionOfLock);
    lockOfPlate_->add<Image>("kit/lock");
    lockOfPlate_->setScale(lockScale);
    showLock();
}

void Plate::upgradeItems() {
    if (kind_->announcesFirstPlate)
        store().setInt(numbered(kind_->unlockKey, 0), 1);
    if (isBought(kind_->unlockKey, unlockedNumber_))
        isLocked_ = false;
    showLock();
    if (!kind_->nameOfItem.empty())
        ProductsGame::instance->setSprite(kind_->nameOfItem, look_.picture);
}

void Plate::showLock() {
    lockOfPlate_->setActive(isLocked_);
    node().graphic()->color = isLocked_ ? lockedTint : Color{};
    originalPosition_->setActive(!isLocked_ || kind_->locked != PlateKind::Locked::Hidden);
}

void Plate::changeImageToLongPlate() {
    if (!look_.longPicture)
        return;
    look_.picture = look_.longPicture;
    node().get<Image>()->show(look_.picture);
}

bool Plate::holds(Item item) const {
    if (item == Item::None)
        return false;
    // A slot also counts as filled when the item that shares its place lies there. An item with
    // two slots, such as a bun pair, is held only when both are filled.
    const auto isMissing = [&](const PlateSlot& slot) {
        return slot.takes == item && !isFilled(slot);
    };
    // The count is needed because `none_of` alone would be true for an item that has no slot in
    // this kind.
    return std::ranges::count(kind_->slots, item, &PlateSlot::takes) > 0 &&
           std::ranges::none_of(kind_->slots, isMissing);
}

bool Plate::carries(Item item) const {
    return holds(item) && std::ranges::any_of(contents_, [&](const Handle<TappingItems>& held) {
               return held && held->item == item;
           });
}

bool Plate::holdsAll(const ItemsOnPlate& items) const {
    return std::ranges::all_of(items, [&](Item item) { return item == Item::None || holds(item); });
}

bool Plate::isReady() const {
    const auto isMissing = [&](const PlateSlot& slot) {
        return (slot.role == Role::Main || slot.role == Role::Half) && !isFilled(slot);
    };
    return !kind_->isSidePlate && !isSentToCustomer &&
           std::ranges::none_of(kind_->slots, isMissing);
}

bool Plate::wouldTake(Item item, Arrival arrival) const {
    return openSlot(item, arrival) != nullptr;
}

std::size_t Plate::placeOf(const PlateSlot& slot) const {
    const auto& slots = kind_->slots;
    // An alternative uses the place of the item it replaces: if slot 3 stands in for what slot 1
    // takes, both give 1 and share `contents_[1]`. The kind must have a slot for the item that
    // `insteadOf` names, because the search result is dereferenced.
    const PlateSlot& owner = slot.insteadOf == Item::None
                                 ? slot
                                 : *std::ranges::find(slots, slot.insteadOf, &PlateSlot::takes);
    return static_cast<std::size_t>(&owner - slots.data());
}

// The halves of a bun pair are the same item: the bottom one takes the lower slot, the top one the
// higher.
Plate::Slot Plate::openSlot(Item item, Arrival arrival, bool isTopBun) const {
    if (item == Item::None || isLocked_ || isSentToCustomer)
        return nullptr;
    Slot open = nullptr;
    for (const PlateSlot& slot : kind_->slots) {
        const bool fits = slot.takes == item && slot.arrival == arrival && !isFilled(slot);
        const bool isDue = holdsAll(slot.after) && !holds(slot.before);
        // Without `isTopBun` the first fit wins, with it the last. With bun slots 0 and 3 open, a
        // bottom half gets 0 and a top half 3. The flag never decides whether there is a fit, so
        // `wouldTake` can leave it out.
        if (fits && isDue && (!open || isTopBun))
            open = &slot;
    }
    return open;
}

void Plate::placeItem(TappingItems& item, Arrival arrival) {
    const Slot slot = openSlot(item.item, arrival, isTopBun(item));
    if (!slot)
        throw std::logic_error("plate '" + node().name + "' has no slot for '" + item.node().name +
                               "': ask wouldTake first");
    if (slot->role == Role::CueOnly) {
        item.node().destroy();
    } else {
        // Storing comes first: `scalePlate` may start the auto-serve wait, and for that `isReady`
        // must see the new item.
        commonThings(item, *slot);
        scalePlate(item, slot->role);
    }
    sendCues(*slot);
}

void Plate::commonThings(TappingItems& item, const PlateSlot& slot) {
    Node& layer = item.node();
    killTweens(layer);
    kind_->isSidePlate ? item.landOnSidePlate() : item.landOnPlate();
    layer.setParent(*parentOfItems_);
    layer.position = {};
    layer.setScale(1);
    layer.takesTaps = false;
    // A loose bun never enters `contents_`, so it does not fill its slot and the next one still
    // fits.
    if (slot.role == Role::LooseBun)
        return placeBun(item);
    itemTapSound.play();
    contents_[placeOf(slot)] = item;
    stackLayers();
}

void Plate::placeBun(TappingItems& buns) {
    buns.node().setSiblingIndex(0);
    TappingItems::popObject(buns.node());
}

Sequence Plate::adjustposition() {
    constexpr float delaySeconds = 0.2f;
    co_await waitRealTime(delaySeconds);
    stackLayers();
}

void Plate::stackLayers() {
    // Going by slot, not by arrival, leaves the highest slot on top: if slot 2 was filled before
    // slot 1, it still ends above it.
    for (const Handle<TappingItems>& item : contents_) {
        if (!item)
            continue;
        item->node().bringToFront();
        if (isTopBun(*item))
            item->node().position = topBunPosition();
    }
}

Vec2 Plate::topBunPosition() const {
    if (!isReady())
        return look_.TopBunStartPosition;
    // Reached once every `Main` and `Half` slot is filled. While a topping is still missing the
    // bun stays at `TopBunWithPattyPosition`; the last one brings it to zero.
    const bool isFull = std::ranges::all_of(kind_->slots, [&](const PlateSlot& slot) {
        return slot.takes == Item::None || isFilled(slot);
    });
    return isFull ? Vec2{} : look_.TopBunWithPattyPosition;
}

void Plate::scalePlate(TappingItems& item, Role role) {
    placePlateSound.play();
    // The plate's own name goes just before the main item's, so a topping followed by the main
    // item gives topping, plate, main.
    if (role == Role::Main)
        orderNames_.emplace_back(kind_->nameOfItem);
    orderNames_.push_back(item.nameOfItem);
    if (role == Role::LooseBun)
        return;
    squash();
    priceOfItems_ += item.priceOfItem;
    priceOfServingItem = priceOfItems_;
    idOfProduct = kind_->combo(orderNames_);
    // Comes after the price and the product id, which the serving relies on. Each further item
    // restarts the wait.
    serveAutoITem();
}

void Plate::squash() {
    // Quick arrivals would otherwise run two scale chains at once. Each full chain takes 0.34
    // seconds and ends at scale 1.
    killTweens(*parentOfItems_);
    tween(*parentOfItems_)
        .scaleTo(kind_->squash, 0.1f)
        .scaleTo(1, 0.1f)
        .scaleTo({1, 1.2f}, 0.05f)
        .scaleTo(1, 0.05f)
        .scaleTo({1, 1.1f}, 0.02f)
        .scaleTo(1, 0.02f);
}

void Plate::sendCues(const PlateSlot& slot) const {
    // Must precede the cues, or it would take away the hint that they bring up.
    if (slot.endsHint)
        kitchen().offTutorial();
    for (const LessonCue& cue : slot.cues)
        kitchen().sendIDForTutorial(cue);
    // A kind without a reminder passes this test too, since its `holding` is all `None`, but its
    // empty id sends nothing.
    if (holdsAll(kind_->reminder.holding))
        kitchen().sendIDForTutorial(kind_->reminder.cue);
}

} // namespace ladle
