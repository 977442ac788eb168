/*
 * Builds a customer's speech bubble from child nodes and animates it with tweens. The slots are
 * made once in onAttach() and used again for each order: show() draws the dishes as children of
 * the slots, tickOff() swaps one dish for a tick, and close() empties the slots. A slot's active
 * flag is the record of whether its dish is still open. The patience bar is an image whose fill is
 * driven by a tween, so refilling and closing stop the running one first.
 */
#include "gameplay/customers/order_bubble.hpp"

#include "data/products_game.hpp"
#include "engine/node.hpp"

#include <algorithm>
#include <array>

namespace ladle {
namespace {

/// How the bubble is laid out for one, two and three dishes.
struct Layout {
    std::string_view picture;
    float dishScale;
    float slotSpacing;
    float barStretch;
};

constexpr std::array<Layout, LevelData::mostDishesInAnOrder> layouts{{
    {"level/bubble-0", 0.67f, 0, 0.64f},
    {"level/bubble-1", 0.67f, 90, 1.08f},
    {"level/bubble-2", 0.6f, 75, 1.32f},
}};

constexpr float slotX = -10;
constexpr float barX = 50;
constexpr float closedScale = 0.3f;

// An empty order takes the layout for one dish. More dishes than there are layouts make at() throw
// std::out_of_range.
const Layout& layoutFor(std::size_t dishes) {
    return layouts.at(std::max<std::size_t>(dishes, 1) - 1);
}

Color colorOfPatience(float shareLeft) {
    if (shareLeft > 0.5f)
        return Color::rgb(0x7fd03f);
    return Color::rgb(shareLeft > 0.25f ? 0xffa52e : 0xf0492f);
}

} // namespace

void OrderBubble::onAttach() {
    node().add<Image>(layouts.front().picture);
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        Node& slot = node().addChild("Order");
        // The slot's own image is the tick and dishes are drawn as its children, so either can go
        // without the other.
        slot.add<Image>("level/tick");
        slot.setActive(false);
        orders_.emplace_back(slot);
    }
    Node& frame = node().addChild("PatienceBar", {barX, 0});
    frame.add<Image>("level/patience-track");
    patienceBar_ = frame.addChild("Patience").add<Image>("level/patience-fill");
    patienceBar_->fill = Image::Fill::FromBottom;
    frame.setActive(false);
    node().setScale(closedScale);
    node().setActive(false);
}

Tween OrderBubble::open(std::size_t dishes) {
    const Layout& layout = layoutFor(dishes);
    node().get<Image>()->show(sprite(layout.picture));
    patienceBar_->node().parent()->scale.y = layout.barStretch;
    node().setActive(true);
    return tween(node()).scaleTo(1, 0.1f).punchScale(uniform(0.2f), 0.4f);
}

void OrderBubble::show(const Order& order) {
    const Layout& layout = layoutFor(order.size());
    // Centres the column of slots: three dishes 75 apart stand at 75, 0 and -75, two dishes 90
    // apart at 45 and -45.
    const float top = layout.slotSpacing * static_cast<float>(order.size() - 1) / 2;
    for (std::size_t i = 0; i < order.size(); ++i) {
        Node& slot = *orders_[i];
        slot.position = {slotX, top - layout.slotSpacing * static_cast<float>(i)};
        slot.graphic()->visible = false;
        drawDish(slot, order[i], layout.dishScale);
        slot.setScale(0.5f);
        slot.setActive(true);
        tween(slot).scaleTo(1, 0.15f);
    }
}

void OrderBubble::drawDish(Node& slot, const std::string& product, float scale) {
    const ProductsGame& catalogue = *ProductsGame::instance;
    for (const std::string& ingredient : catalogue.getIngridientsList(product)) {
        Node& layer = slot.addChild(ingredient);
        layer.add<Image>(catalogue.getSprite(ingredient));
        layer.setScale(scale);
    }
}

void OrderBubble::shake() {
    tween(node()).punchScale(uniform(0.1f), 0.5f);
}

Tween OrderBubble::close() {
    for (const Handle<Node>& slot : orders_) {
        // A tick-off that is still running would otherwise hide the slot later, when it may hold a
        // new dish.
        killTweens(*slot);
        slot->destroyChildren();
        slot->setActive(false);
    }
    // The drain has to stop before the fill goes back to 1, or it would go on lowering it.
    holdPatience();
    patienceBar_->node().parent()->setActive(false);
    patienceBar_->fillAmount = 1;
    killTweens(node());
    return tween(node()).scaleTo(1.4f, 0.2f).scaleTo(closedScale, 0.2f).then([this] {
        node().setActive(false);
    });
}

Vec2 OrderBubble::placeOfSlot(std::size_t slot) const {
    return orders_[slot]->worldPosition();
}

Tween OrderBubble::tickOff(std::size_t slot) {
    Node& served = *orders_[slot];
    served.destroyChildren();
    Image& tick = *served.get<Image>();
    tick.fillAmount = 0;
    tick.visible = true;
    tween(served).punchScale(uniform(0.2f), 0.5f, 5);
    return tween(served).fillTo(1, 0.5f).scaleTo(0.5f, 0.2f).then([&served] {
        served.setActive(false);
    });
}

bool OrderBubble::hasOpenSlot() const {
    // A slot that is being ticked off counts as open until its animation ends, 0.7 seconds later.
    return std::ranges::any_of(orders_, [](const Handle<Node>& slot) { return slot->isActive(); });
}

void OrderBubble::showPatience() {
    patienceBar_->node().parent()->setActive(true);
    tintPatience();
}

void OrderBubble::drainPatience(float seconds) {
    // Starts from the present fill, so `seconds` is the time for what is left of the bar.
    tween(*patienceBar_).fillTo(0, seconds).onUpdate([this](float) { tintPatience(); });
}

Tween OrderBubble::refillPatience() {
    holdPatience();
    return tween(*patienceBar_).fillTo(1, 0.2f).onUpdate([this](float) { tintPatience(); });
}

void OrderBubble::holdPatience() {
    killTweens(*patienceBar_);
}

void OrderBubble::tintPatience() {
    patienceBar_->color = colorOfPatience(patienceBar_->fillAmount);
}

} // namespace ladle
