/*
 * Turns an accepted tap on a counter topping into portions for the plate manager. upgradeItems
 * reads the stored upgrade levels and keeps the resulting pictures and price in the topping. A tap
 * then passes the checks in onTap and reaches the virtual clickOnItem, where makePortion copies
 * those kept values into a new child node before offer hands it over. A level bought later
 * therefore shows in new portions only after upgradeItems has run again.
 */
#include "kitchen/toppings/topping.hpp"

#include "data/items_economy.hpp"
#include "data/products_game.hpp"
#include "engine/store.hpp"
#include "gameplay/stations/plate_manager.hpp"
#include "gameplay/stations/stove.hpp"

namespace ladle {

namespace {

/// By the step of the bun's upgrade key, from 1 to 3.
constexpr std::array upgradedBunPrices{5, 8, 10};

} // namespace

void Portion::onAttach() {
    TappingItems::onAttach();
    node().add<Image>(onPlate_);
    node().takesTaps = false;
}

Topping::Topping(const ToppingKind& kind, const Look& look)
    : kind_(&kind), look_(look), plateImage_(look.onPlate[0][0]), topBunImage_(look.topBun[0][0]) {
    item = kind.item;
    nameOfItem = kind.nameOfItem;
}

void Topping::onAttach() {
    TappingItems::onAttach();
    node().add<Image>(look_.onCounter.front());
}

std::size_t Topping::ownLevel() const {
    return upgradeLevel(kind_->upgradeKey);
}

std::size_t Topping::dishLevel() const {
    if (kind_->dish.firstUpgradeOnly)
        return store().isSet(numbered(kind_->dish.key, 1)) ? 1 : 0;
    return upgradeLevel(kind_->dish.key);
}

void Topping::upgradeItems() {
    DoActiveItems();
    image().show(look_.onCounter.at(ownLevel()));
    setPlateImage(look_.onPlate.at(dishLevel()).at(ownLevel()));
    topBunImage_ = look_.topBun.at(dishLevel()).at(ownLevel());
    if (!kind_->topBun.empty())
        ProductsGame::instance->setSprite(kind_->topBun, topBunImage_);
    priceOfItem = kind_->price ? kind_->price.get() : ItemsEconomy::instance->ICREAM_PRICE;
}

void Topping::setPlateImage(Sprite picture) {
    plateImage_ = picture;
    ProductsGame::instance->setSprite(nameOfItem, picture);
}

void Topping::DoActiveItems() {
    const bool isUnlocked = showIfUnlocked(node(), byDefaultUnlock, kind_->fanfare);
    if (look_.Lock)
        look_.Lock->setActive(!isUnlocked);
    if (look_.Openlatis)
        look_.Openlatis->setActive(isUnlocked);
    if (isUnlocked)
        introduce();
}

void Topping::introduce() {
    const auto& [key, waitsForLesson] = kind_->introduction;
    if (key.empty() || store().getInt(key) != 0)
        return;
    // The key is set before the lesson is looked at, so the introduction is used up even when no
    // lesson holds the topping back. A second topping with the same key, or a later upgradeItems,
    // returns early and leaves taps alone.
    store().setInt(key, 1);
    if (waitsForLesson && kitchen().lessons && kitchen().lessons->willFree(node()))
        node().takesTaps = false;
}

bool Topping::awaitsTap() const {
    return isClickable && !isWorking() && kitchen().manager<PlateManager>().isNeededNext(item);
}

void Topping::onTap() {
    if (!isClickable || isWorking())
        return;
    if (kind_->pops)
        popObject(node());
    if (kind_->endsHint)
        kitchen().offTutorial();
    clickOnItem();
}

void Topping::autoServe() {
    kitchen().offTutorial();
    // The qualified call skips the overrides, so a cutter or mixer serves without its working
    // time.
    Topping::clickOnItem();
}

void Topping::FadeToCooked(float time) {
    if (!look_.Upgraded0CookedImages)
        return;
    Image& cooked = node().addChild("Cooked").add<Image>(look_.Upgraded0CookedImages);
    cooked.color.a = 0;
    crossFade(image(), cooked, time, 0);
}

void Topping::clickOnItem() {
    if (!kind_->topBun.empty())
        offerTopBun();
    offer(makePortion());
}

void Topping::offerTopBun() {
    // The top half shares the item and price of the bottom; its ingredient name, tag and picture
    // tell them apart.
    Portion& top = makePortion(topBunImage_);
    top.nameOfItem = kind_->topBun;
    top.node().tag = Plate::topBunTag;
    offer(top);
}

Portion& Topping::makePortion(Sprite onPlate) {
    Portion& portion = node().addChild(node().name + "Copy").add<Portion>(onPlate);
    portion.item = item;
    portion.nameOfItem = nameOfItem;
    portion.priceOfItem = priceOfItem;
    return portion;
}

void Topping::offer(Portion& portion) const {
    kitchen().manager<PlateManager>().adAdOn(portion);
}

void Bun::upgradeItems() {
    if (kind().upgradeKey.empty())
        return;
    // The loop has no break, so the highest step that is set wins: with steps 1 and 2 set, the
    // price becomes 5, then 8, and picture 1 replaces picture 0. With none set, price and picture
    // stay as they were.
    for (std::size_t step = 0; step < upgradedBunPrices.size(); ++step) {
        if (!store().isSet(numbered(kind().upgradeKey, static_cast<int>(step) + 1)))
            continue;
        kind().price.set(upgradedBunPrices[step]);
        setPlateImage(upgradedBunImage_[step]);
    }
}

void Bun::clickOnItem() {
    // Must come before the base call, which copies priceOfItem into the portion.
    priceOfItem = kind().price.get();
    Topping::clickOnItem();
}

} // namespace ladle
