/*
 * Runs stoves that cook a batch from a raw item found elsewhere in the kitchen, and that show only
 * if that item is unlocked. The yogurt machine adds copies of the batch as extra cups. Upgrading
 * sets their positions, placing builds them under one scenery node, cooking adds the streams to
 * that same node, and release destroys it whole, so placing must come before cooking.
 */
#include "kitchen/stoves/batch_stoves.hpp"

#include "engine/store.hpp"
#include "gameplay/stations/first_showing.hpp"
#include "gameplay/stations/kitchen.hpp"

namespace ladle {

namespace {

/// By the machine's upgrade level.
constexpr std::array yogurtSeconds{4, 3, 2};
constexpr float secondsToSetCups = 0.3f;
/// In real time.
constexpr float streamFrameSeconds = 0.3f;

} // namespace

void FriesFryer::upgradeItems() {
    Stove::upgradeItems();
    const CookingItem* raw = friess();
    const bool isRawShown = raw && (raw->byDefaultUnlock || isUnlockedByLevel(raw->node()));
    showIfUnlocked(node(), isRawShown, Fanfare::SoundOnly);
    image().show(FryerImage_.at(upgradeLevel(kind().unlockKey)));
}

void FriesFryer::getItem(CookingItem& item) {
    if (CookingItem* raw = friess())
        raw->disableTouch();
    Stove::getItem(item);
}

CookingItem* FriesFryer::friess() const {
    for (CookingItem* raw : kitchen().all<CookingItem>())
        if (raw->item == kind().cooks)
            return raw;
    return nullptr;
}

void FrozenYougurtMachine::upgradeItems() {
    FriesFryer::upgradeItems();
    const std::size_t level = upgradeLevel(kind().unlockKey);
    // At level 0, a nonzero value stored under number 0 leaves the layout and the shared cooking
    // time as they were.
    if (level == 0 && store().getInt(numbered(kind().unlockKey, 0)) != 0)
        return;
    const auto& at = look_.PositionOfItem;
    // The first position is the batch's own and the rest are for copies: level 2 puts the batch at
    // at[0] and copies at at[3] and at[4]. The level must be 0 to 2, as this index is unchecked.
    const std::vector<Vec2> cupsByLevel[] = {{at[0]}, {at[1], at[2]}, {at[0], at[3], at[4]}};
    PositionAccordingToUpgrade_ = cupsByLevel[level];
    kind().cookingTime.set(yogurtSeconds.at(level));
}

Sequence FrozenYougurtMachine::placeItem() {
    Node& batch = itemOnStove()->node();
    scenery_ = parts().positionOfItem->addChild("Cups");
    for (std::size_t cup = 1; cup < PositionAccordingToUpgrade_.size(); ++cup) {
        Node& other = batch.copyTo(*scenery_);
        other.position = PositionAccordingToUpgrade_[cup];
        tween(other).scaleTo(1, secondsToSetCups);
    }
    batch.position = PositionAccordingToUpgrade_.front();
    co_await tween(batch).scaleTo(1, secondsToSetCups);
    parts().timer->open(kind().ring);
}

void FrozenYougurtMachine::showCooking() {
    for (const CookingItem* cup : parts().positionOfItem->getAll<CookingItem>())
        crossFade(cup->rawImage(), cup->cookedImage(), timeOfStoveForCook(), kind().fadeLead);
    ActiveAnimation();
}

void FrozenYougurtMachine::ActiveAnimation() {
    // The machine's level sets the number of cups, but the frames follow the yogurt's own level.
    const std::size_t level = upgradeLevel(itemOnStove()->kind().upgradeKey);
    for (const Vec2 cup : PositionAccordingToUpgrade_) {
        Image& stream = scenery_->addChild("Stream", cup + look_.streamOffset).add<Image>();
        start(AnimationCoroutineFunction(stream, look_.AnimatedSpritesUpgrades.at(level)));
    }
}

// Never ends by itself. The last frame stays for two waits, so three frames take 1.2 s a round.
// The extra wait also keeps the loop from spinning when there are no frames.
Sequence FrozenYougurtMachine::AnimationCoroutineFunction(Handle<Image> stream,
                                                          std::vector<Sprite> frames) {
    while (true) {
        for (const Sprite frame : frames) {
            stream->show(frame);
            co_await waitRealTime(streamFrameSeconds);
        }
        co_await waitRealTime(streamFrameSeconds);
    }
}

void FrozenYougurtMachine::release() {
    FriesFryer::release();
    DeActiveAnimation();
}

void FrozenYougurtMachine::DeActiveAnimation() {
    if (scenery_)
        scenery_->destroy();
}

} // namespace ladle
