/*
 * Cooks fries in batches and passes them through holders to the plates. A batch runs as a sequence
 * that moves state_ from Free through Cooking to Ready and, unless burning is off, to Burnt; taps
 * read that state to start, empty or bin the batch. Both ways of clearing the basket end in
 * doFreeStove, which readies the fryer for the next batch.
 */
#include "kitchen/toppings/topping_fryer.hpp"

#include "data/game_constants.hpp"
#include "engine/store.hpp"
#include "gameplay/stations/plate_manager.hpp"
#include "gameplay/stations/stove.hpp"

#include <algorithm>

namespace ladle {

namespace {

constexpr std::string_view friesLesson = "Fries";
/// The batch looks done, and starts to flash, this many seconds before it is.
constexpr float fadeLead = 1;
constexpr float secondsToBin = 0.5f;

} // namespace

Portion* FriesHolderNew::fries() const {
    // A portion counts only while its parent is this holder, so the holder becomes free as soon as
    // the portion is moved to another node, with no call to tell it.
    return placed_ && placed_->node().parent() == &node() ? placed_.get() : nullptr;
}

void FriesHolderNew::upgradeItems() {
    if (isBought(GameConstants::unlock_Fryer, unlockNumber_))
        isLocked_ = false;
    const std::vector<ToppingFryer*> fryers = kitchen().all<ToppingFryer>();
    node().setActive(!isLocked_ && std::ranges::any_of(fryers, &Node::isActive, &Station::node));
}

void FriesHolderNew::PlaceCookedFries(Portion& portion) {
    if (!IsFree())
        return;
    kitchen().sendIDForTutorial(friesLesson);
    placed_ = portion;
    portion.node().setParent(node());
    portion.node().position = {};
}

void FriesHolderNew::onTap() {
    if (Portion* portion = fries()) {
        kitchen().offTutorial();
        kitchen().manager<PlateManager>().adAdOn(*portion);
    }
}

bool ToppingFryer::AnyStoveIsFree() const {
    return std::ranges::any_of(kitchen().all<FriesHolderNew>(), &FriesHolderNew::IsFree);
}

void ToppingFryer::setCookingTime() {
    basket_.timeOfStoveForCook = float(TIMER_OF_COOKING_FRIES_BURGER_FRYER.get());
}

void ToppingFryer::AssigneToFriesHolders(Portion& CookedFries) const {
    for (FriesHolderNew* holder : kitchen().all<FriesHolderNew>())
        if (holder->IsFree())
            return holder->PlaceCookedFries(CookedFries);
    CookedFries.node().destroy();
}

void ToppingFryer::upgradeItems() {
    Topping::upgradeItems();
    const std::size_t fryerLevel = upgradeLevel(GameConstants::unlock_Fryer);
    // Replaces the counter picture that the base call chose by the fries' own level, so it has to
    // come second.
    image().show(look().onCounter.at(fryerLevel));
}

void ToppingFryer::onTap() {
    // Checked without isClickable, so a burnt batch can be cleared even while that is false. When
    // the batch is Ready and no holder is free, no branch applies and it stays in the oil.
    if (state_ == State::Burnt)
        throwBatchAway();
    else if (isClickable && state_ == State::Ready && AnyStoveIsFree())
        PlaceFriesInHolder();
    else if (isClickable && state_ == State::Free)
        start(waitTillItemCooked());
}

Sequence ToppingFryer::waitTillItemCooked() {
    kitchen().offTutorial();
    state_ = State::Cooking;

    const float seconds = basket_.timeOfStoveForCook;
    basket_.timer->open();
    basket_.timer->fillAndHide(seconds);
    Cookingproccess(seconds);
    co_await wait(seconds);

    state_ = State::Ready;
    kitchen().sendIDForTutorial(friesLesson);
    itemCookSound.play();
    if (burns_)
        co_await waitTillItemBurnt();
}

void ToppingFryer::Cookingproccess(float seconds) {
    batch_ = basket_.positionOfItem->addChild("Batch").add<Image>(basket_.raw.at(dishLevel()));
    cookedImage_ = batch_->node().addChild("Cooked").add<Image>(basket_.cooked.at(dishLevel()));
    cookedImage_->color.a = 0;
    // A batch of 10 seconds looks cooked after 9, and the flash starts then.
    crossFade(*batch_, *cookedImage_, seconds, fadeLead).then([this] {
        if (burns_)
            flash(*cookedImage_, scorchColor);
    });
}

Sequence ToppingFryer::waitTillItemBurnt() {
    const auto seconds = float(TIMER_OF_BURNING_FRIES_BURGER_FRYER.get());
    basket_.timer->countDownToBurning(seconds, true);
    co_await wait(seconds);

    state_ = State::Burnt;
    // The flash has to end first, or it would go on recolouring the burnt picture.
    killTweens(*cookedImage_);
    cookedImage_->color = {};
    cookedImage_->show(basket_.burnt.at(dishLevel()));
    kitchen().itemIsBurnt();
}

void ToppingFryer::PlaceFriesInHolder() {
    popObject(node());
    for (FriesHolderNew* holder : kitchen().all<FriesHolderNew>()) {
        if (!holder->IsFree())
            continue;
        kitchen().offTutorial();
        Portion& portion = makePortion();
        // Changes only what is shown now; the portion keeps its on-plate picture for landOnPlate.
        portion.image().show(basket_.TableSprites.at(ownLevel()));
        holder->PlaceCookedFries(portion);
    }
    batch_->node().destroy();
    doFreeStove();
}

void ToppingFryer::throwBatchAway() {
    kitchen().offTutorial();
    throwInBin(batch_->node(), kitchen(), secondsToBin);
    doFreeStove();
}

void ToppingFryer::doFreeStove() {
    // The wait for burning may still be running when a ready batch is taken; left alone, it would
    // later set Burnt on an empty fryer or on the next batch.
    stopSequences();
    basket_.timer->hide();
    state_ = State::Free;
}

} // namespace ladle
