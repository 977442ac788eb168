/*
 * Takes one item from its landing through cooking to burning in a single sequence, held in
 * `cookingAndBurning_`. `getItem` starts it; it waits out each phase in turn and calls the virtual
 * show functions between the waits. The state is not stored: `state()` derives it from the lock,
 * the item and the item's two flags, which the sequence sets. The steps after a wait use the item
 * without a check, so `release` stops the sequences before it lets go of the item.
 */
#include "gameplay/stations/stove.hpp"

#include "engine/store.hpp"
#include "gameplay/stations/kitchen.hpp"
#include "gameplay/stations/plate_manager.hpp"

namespace ladle {

namespace {

constexpr float itemPopSeconds = 0.1f;
constexpr float flashSeconds = 0.5f;
constexpr Color lockedTint = Color::rgb(0x9a9490);

void showIfPresent(const Handle<Node>& part, bool shown) {
    if (part)
        part->setActive(shown);
}

} // namespace

void flash(Image& image, Color color) {
    // Ending the old tweens and starting from white lets a second call begin the swing afresh,
    // with no two swings running on one image.
    killTweens(image);
    image.color = {};
    tween(image).tintTo(color, flashSeconds).tintTo({}, flashSeconds).repeatForever();
}

Tween crossFade(Image& raw, Image& cooked, float seconds, float lead) {
    // The raw picture lingers, so that the pan never shows through the two.
    tween(raw).fadeTo(0, seconds).ease(Ease::InQuad);
    // With 5 seconds and a lead of 1, the cooked picture is whole after 4. The quadratic ease
    // leaves the raw one at 1 - 0.8 * 0.8 = 0.36 by then.
    return tween(cooked).fadeTo(1, seconds - lead).ease(Ease::Linear);
}

Stove::Stove(const StoveKind& kind, int unlockedNumber, const Parts& parts)
    : kind_(&kind), unlockedNumber_(unlockedNumber), parts_(parts), isLocked_(unlockedNumber != 0) {
}

Stove::State Stove::state() const {
    if (isLocked_)
        return State::Locked;
    if (!itemOnStove_)
        return State::Free;
    if (itemOnStove_->isBurnt)
        return State::Burnt;
    return itemOnStove_->isCooked ? State::Ready : State::Cooking;
}

void Stove::upgradeItems() {
    if (kind_->announcesFirstStove)
        store().setInt(numbered(kind_->unlockKey, 0), 1);
    // The lock only ever opens: a later refresh that finds no purchase leaves an open stove open.
    if (isBought(kind_->unlockKey, unlockedNumber_))
        isLocked_ = false;
    isTutorialLevel_ = kind_->tutorialLevel != 0 && kind_->tutorialLevel == kitchen().levelNumber();
    showLock();
}

void Stove::showLock() {
    node().setActive(!(isLocked_ && kind_->hiddenWhileLocked));
    image().color = isLocked_ ? lockedTint : Color{};
    if (parts_.cover)
        parts_.cover->graphic()->color = image().color;
    parts_.lockOfStove->setActive(isLocked_);
    showIfPresent(parts_.shownWhenUnlocked, !isLocked_);
}

bool Stove::awaitsTap() const {
    return state() == State::Burnt ||
           (state() == State::Ready && kitchen().manager<PlateManager>().plateFor(kind_->cooks));
}

void Stove::onTap() {
    if (itemOnStove_)
        itemOnStove_->onTap();
}

void Stove::setCookingTime() {
    // Read once for each item, so switching on `isInstantCook` does not shorten the time of an
    // item that is already cooking.
    timeOfStoveForCook_ = isInstantCook ? 0 : float(kind_->cookingTime.get());
}

void Stove::getItem(CookingItem& item) {
    setCookingTime();
    kind_->placingSound.play(kind_->placingVolume);
    itemOnStove_ = item;
    item.occupiesStove = *this;
    item.node().setParent(*parts_.positionOfItem);
    item.node().position = {};
    showIfPresent(parts_.LidForCooking, true);
    // The sequence works on the stored item and cooking time, so both are set before it starts.
    cookingAndBurning_ = start(waitTillItemCooked());
}

Tween Stove::popItem(float scale) const {
    return tween(itemOnStove_->node())
        .scaleTo(kind_->itemPop, itemPopSeconds)
        .scaleTo(scale, itemPopSeconds);
}

Sequence Stove::placeItem() {
    co_await popItem(1);
    parts_.timer->open(kind_->ring);
}

Sequence Stove::waitTillItemCooked() {
    co_await placeItem();
    showOnlySmoke(parts_.cookingSmoke.get());
    parts_.timer->fillAndHide(timeOfStoveForCook_);
    showCooking();
    co_await wait(timeOfStoveForCook_);

    itemOnStove_->isCooked = true;
    kitchen().sendIDForTutorial(kind_->lesson);
    itemCookSound.play();
    onCooked();
    // Asked once, at the moment the item is cooked: setting `isAutoOn` later does not end a
    // burning time that has begun. Without burning the sequence ends here and the item stays
    // `Ready`.
    if (kind_->burningTime && !isTutorialLevel_ && !isAutoOn)
        co_await waitTillItemBurnt();
}

void Stove::showCooking() {
    crossFade(itemOnStove_->rawImage(), itemOnStove_->cookedImage(), timeOfStoveForCook_,
              kind_->fadeLead);
}

void Stove::onCooked() {
    if (kind_->hopsWhenCooked)
        popItem(1);
}

Sequence Stove::waitTillItemBurnt() {
    const auto seconds = float(kind_->burningTime.get());
    showBurning(seconds);
    co_await wait(seconds);

    itemOnStove_->isCooked = false;
    itemOnStove_->isBurnt = true;
    showOnlySmoke(parts_.burntSmoke.get());
    showIfPresent(parts_.LidForCooking, false);
    showBurnt();
    kitchen().itemIsBurnt();
}

void Stove::showBurning(float seconds) {
    parts_.timer->countDownToBurning(seconds, kind_->ringPulses);
    if (kind_->burnWarning)
        flash(itemOnStove_->cookedImage(), *kind_->burnWarning);
}

void Stove::showBurnt() {
    itemOnStove_->cookedImage().show(itemOnStove_->pictures().burnt);
}

void Stove::release() {
    stopSequences();
    itemOnStove_ = nullptr;
    parts_.timer->hide();
    disableSmoke();
    // The item is already gone, so the state is no longer `Ready` and this call only takes the lid
    // off.
    stopBurnCoroutine();
}

void Stove::stopCookCoroutine() {
    if (state() == State::Cooking)
        cookingAndBurning_.stop();
}

void Stove::stopBurnCoroutine() {
    if (state() == State::Ready)
        cookingAndBurning_.stop();
    showIfPresent(parts_.LidForCooking, false);
}

void Stove::doFreeStoves() {
    // `release` drops the handle, so the item has to be destroyed first.
    if (itemOnStove_)
        itemOnStove_->node().destroy();
    release();
}

void Stove::showOnlySmoke(const Node* smoke) const {
    // Null hides both. A part that the stove lacks also equals null, but `showIfPresent` skips it.
    for (const Handle<Node>& each : {parts_.cookingSmoke, parts_.burntSmoke})
        showIfPresent(each, each.get() == smoke);
}

} // namespace ladle
