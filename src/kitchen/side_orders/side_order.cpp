/*
 * Takes a side order from where it was made to a holder and on to a customer. `parkOn` hangs it on
 * the holder and starts the hop, `arrive` opens it to taps and may offer it at once, and every way
 * of serving it ends in `offer`. The host answers through `isSentToCustomer`: while that is unset,
 * the piece stays where it is. Once served, it frees its holder, tells its maker and destroys
 * itself, in that order.
 */
#include "kitchen/side_orders/side_order.hpp"

#include "data/products_game.hpp"
#include "engine/store.hpp"
#include "gameplay/stations/kitchen.hpp"
#include "kitchen/side_orders/holder.hpp"
#include "kitchen/side_orders/maker.hpp"

#include <algorithm>

namespace ladle {

namespace {

constexpr float hopSeconds = 0.2f;
constexpr float leastTapSize = 56;

// The length of the x axis stands for both directions, so it takes the scale to be even.
float scaleOnScreen(const Node& node) {
    return node.worldTransform().xAxis.length();
}

} // namespace

Sprite Product::picture(const SideOrderKind& kind) const {
    return pictures.at(kind.lookLevel());
}

void Product::showInOrders(const SideOrderKind& kind) const {
    ProductsGame& catalogue = *ProductsGame::instance;
    catalogue.setSprite(catalogue.getIngridientsList(id).front(), picture(kind));
}

SideOrder::SideOrder(const SideOrderKind& kind, Product product, Maker* maker)
    : kind_(&kind), product_(std::move(product)), maker_(maker) {}

void SideOrder::onAttach() {
    OrderServingScript::onAttach();
    node().add<Image>(product_.picture(*kind_));
    node().takesTaps = false;
}

// The tweens of the way to the holder belong to this component, so that serving can stop them
// and leave the flight to the customer alone.
void SideOrder::parkOn(Holder& holder) {
    leaveHolder();
    holder_ = holder;
    moveUnder(holder.node());
    // Has to follow `moveUnder`, since it measures by the new parent.
    fitTapArea();
    const Parking& parking = holder.kind().parking;
    node().takesTaps = parking.isServableOnTheWay;
    parking.sound.play();

    tween(*this).scaleTo(1, parking.growSeconds);
    // What can be served on the way arrives at the top of the hop and drops from there; anything
    // else arrives after the drop.
    const Tween hop = tween(*this).moveLocalTo(holder.approach().movePosition, hopSeconds);
    if (!parking.isServableOnTheWay)
        hop.moveLocalTo({}, holder.approach().timeToReach);
    hop.then([this] { arrive(); });
}

void SideOrder::arrive() {
    const HolderKind& place = holder_->kind();
    if (place.parking.isServableOnTheWay)
        tween(*this).moveLocalTo({}, holder_->approach().timeToReach);
    node().takesTaps = true;
    if (isAutoServeOn || store().isSet(place.servesOnArrivalKey))
        offer();
}

void SideOrder::moveUnder(Node& parent) {
    // Keeps its size on screen: at 0.5 there, under a parent at 2, it gets 0.25. Its own scale
    // must be read while it still hangs under the old parent.
    node().setScale(scaleOnScreen(node()) / scaleOnScreen(parent));
    node().setParent(parent);
}

void SideOrder::fitTapArea() {
    // Under a parent at half scale, the least side is 112 in local units.
    const float least = leastTapSize / scaleOnScreen(*node().parent());
    const Rect painted = product_.picture(*kind_)->trimmed;
    node().tapArea =
        Rect{painted.center, {std::max(painted.size.x, least), std::max(painted.size.y, least)}};
}

void SideOrder::switchOnAutoServe(bool stillTakesTaps) {
    switchToAutoServe();
    isClickable = stillTakesTaps;
}

bool SideOrder::awaitsTap() const {
    return isReady() && isClickable && kitchen().host().isWanted(product_.id);
}

void SideOrder::onTap() {
    if (isReady() && isClickable)
        endHint();
    ClickBehaviour();
}

void SideOrder::endHint() const {
    if (store().isSet(kind_->tutorialKey))
        kitchen().offTutorial();
}

void SideOrder::ClickBehaviour() {
    if (isClickable)
        offer();
}

void SideOrder::serveItemAuto() {
    if (isAutoServeOn)
        offer();
}

void SideOrder::offer() {
    if (!isReady())
        return;
    // Both are set before the host is handed the piece.
    idOfProduct = product_.id;
    priceOfServingItem = kind_->price();
    kitchen().host().clickedOnItemForServing(*this);
    if (!isSentToCustomer)
        return;
    killTweens(*this);
    node().takesTaps = false;
    moveUnder(kitchen().node());
}

void SideOrder::onServingAction() {
    leaveHolder();
    if (maker_)
        maker_->itemWasServed();
    // Comes last, as it destroys the node that owns this component.
    deleteObject();
}

void SideOrder::leaveHolder() {
    if (holder_)
        holder_->release();
    holder_ = nullptr;
}

} // namespace ladle
