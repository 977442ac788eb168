/*
 * Takes a raw item from the counter to a plate or the bin, one tap at a time. A tap on the counter
 * item makes a copy and hands it to the stove manager; the copy's later taps are decided by the
 * cooked and burnt flags that its stove writes. A copy inherits the pictures its original has at
 * that moment, so upgradeItems affects only copies made afterwards.
 */
#include "gameplay/stations/cooking_item.hpp"

#include "data/products_game.hpp"
#include "gameplay/stations/first_showing.hpp"
#include "gameplay/stations/plate_manager.hpp"
#include "gameplay/stations/stove_manager.hpp"

#include <algorithm>

namespace ladle {

namespace {

constexpr float newCopyScale = 0.7f;
constexpr float secondsToBin = 0.3f;

} // namespace

CookingItem::CookingItem(const RawItemKind& kind, const std::array<Pictures, 3>& picturesByLevel)
    : kind_(&kind), picturesByLevel_(picturesByLevel), pictures_(picturesByLevel.front()) {
    item = kind.item;
    nameOfItem = kind.nameOfItem;
}

void CookingItem::onAttach() {
    TappingItems::onAttach();
    node().add<Image>(pictures_.onCounter);
}

void CookingItem::upgradeItems() {
    if (kind_->waitsForUnlock)
        showIfUnlocked(node(), byDefaultUnlock);
    const std::size_t level = upgradeLevel(kind_->upgradeKey);
    pictures_ = picturesByLevel_.at(level);
    // The plate picture may follow its own upgrade: with the item at level 2 and the plate key at
    // level 1, only `onPlate` comes from index 1.
    if (!kind_->plateUpgradeKey.empty()) {
        const std::size_t plateLevel = upgradeLevel(kind_->plateUpgradeKey);
        pictures_.onPlate = picturesByLevel_.at(plateLevel).onPlate;
    }
    rawImage().show(pictures_.onCounter);
    ProductsGame::instance->setSprite(nameOfItem, pictures_.onPlate);
    // Levels count from 0, so with three sets of pictures this holds at level 2.
    if (kind_->outgrowsPlate && level + 1 == picturesByLevel_.size())
        kitchen().manager<PlateManager>().changePLateImage();
}

bool CookingItem::awaitsTap() const {
    const auto cooksOne = [this](const Stove* stove) {
        return stove->kind().cooks == item && stove->itemOnStove();
    };
    // An item asks for a tap only while a plate needs it next and no stove for it is occupied.
    return isClickable && kitchen().manager<PlateManager>().isNeededNext(item) &&
           std::ranges::none_of(kitchen().all<Stove>(), cooksOne);
}

// A copy still cooking has neither flag set and is not clickable, so its tap does nothing.
void CookingItem::onTap() {
    if (isCooked)
        offerToPlates();
    else if (isBurnt)
        flyToBin();
    else if (isClickable)
        sendCopyToStove();
}

void CookingItem::sendCopyToStove() {
    if (!std::exchange(HastutorialRun_, true))
        kitchen().offTutorial();
    popObject(node());
    kitchen().manager<StoveManager>().placeItemOnStove(makeCopy());
}

CookingItem& CookingItem::makeCopy() const {
    Node& made = node().parent()->addChild(node().name + "Copy", node().position);
    made.setScale(newCopyScale);
    // Copy construction brings the original's state along, `isClickable` included, which is why
    // that is switched off below.
    CookingItem& copy = made.add<CookingItem>(*this);
    // Its stove passes taps on, so locking the stove locks the item too.
    made.takesTaps = false;
    copy.isClickable = false;
    setPriceOfItem(copy);
    copy.rawImage().show(pictures_.raw);
    copy.cookedImage_ = made.addChild("Cooked").add<Image>(pictures_.cooked);
    copy.cookedImage_->color.a = 0;
    return copy;
}

void CookingItem::offerToPlates() {
    kitchen().offTutorial();
    // A fade still running could change the colour again after the reset.
    killTweens(*cookedImage_);
    cookedImage_->color = {};
    kitchen().manager<PlateManager>().placeCookingItemInPlate(*this);
}

void CookingItem::flyToBin() {
    kitchen().offTutorial();
    // Cleared before the flight, so a second tap within its 0.3 seconds does not throw the copy
    // again.
    isBurnt = false;
    doFreeStove();
    throwInBin(node(), kitchen(), secondsToBin);
}

void CookingItem::doFreeStove() {
    // The handle is emptied before the release, so a repeated call finds nothing to free.
    if (Stove* stove = std::exchange(occupiesStove, nullptr).get())
        stove->release();
}

void CookingItem::leaveStoveAs(Sprite picture) {
    doFreeStove();
    isCooked = false;
    // This also destroys the cooked image laid over the raw one; from here on the raw image alone
    // shows the item.
    node().destroyChildren();
    killTweens(node());
    killTweens(rawImage());
    rawImage().color = {};
    rawImage().show(picture);
}

void throwInBin(Node& waste, Kitchen& kitchen, float seconds) {
    trashSound.play();
    waste.setParent(kitchen.node());
    // The bin is told on arrival and before the node is destroyed. Both references must stay valid
    // until then.
    tween(waste).moveTo(kitchen.bin->worldPosition(), seconds).then([&waste, &kitchen] {
        kitchen.itemIsInBin();
        waste.destroy();
    });
}

} // namespace ladle
