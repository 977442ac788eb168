/*
 * Decides what the cook taps next by going through a fixed list of wishes and returning the first
 * that can be tapped now. Each nextTap reads the open orders afresh and builds a Plating from
 * them, which tells the other steps what an item would be worth on a plate and how many more are
 * needed. The stations are gathered once, in the constructor, so they must live as long as the
 * Cook is used. Nothing is tapped here: the caller gets a node, or null to wait.
 */
#include "playtest/cook/cook.hpp"

#include "data/items_economy.hpp"
#include "gameplay/customers/customer_manager.hpp"
#include "gameplay/level/game_manager.hpp"
#include "gameplay/stations/plate_manager.hpp"
#include "gameplay/stations/stove_manager.hpp"
#include "kitchen/side_orders/maker.hpp"
#include "kitchen/toppings/timed_toppings.hpp"
#include "kitchen/toppings/topping_fryer.hpp"
#include "playtest/screen.hpp"

#include <algorithm>
#include <limits>

namespace ladle::playtest {

namespace {

/// A customer with this little patience left is served before anything else is done.
constexpr float urgentSeconds = 4;
/// Less than any gain that an item brings, and more than rounding.
constexpr float noGain = 0.001f;

/// Its node, when a tap there would reach it: a lesson may have locked it.
Node* ifReachable(const Component& station) {
    Node& node = station.node();
    // Tests the centre of the node, where something lying on top may take the tap instead. A taker
    // inside the station's own node still counts as the station.
    const Node* taker = node.isShown() ? takerAt(node.worldBounds().center) : nullptr;
    return taker && taker->isWithin(node) ? &node : nullptr;
}

bool isSlow(const TappingItems* source) {
    return dynamic_cast<const CookingItem*>(source) || dynamic_cast<const Cutter*>(source) ||
           dynamic_cast<const ToppingFryer*>(source);
}

} // namespace

Cook::Cook(GameManager& level)
    : level_(level), kitchen_(*level.kitchen), menu_(kitchen_), plates_(kitchen_.all<Plate>()),
      stoves_(kitchen_.all<Stove>()), makers_(kitchen_.all<Maker>()),
      friesHolders_(kitchen_.all<FriesHolderNew>()), slowSources_(kitchen_.all<TappingItems>()),
      toppings_(kitchen_.all<Topping>()) {
    std::erase_if(slowSources_, std::not_fn(isSlow));
    std::erase_if(toppings_, isSlow);
    for (const TappingItems* source : slowSources_)
        slowItems_.add(source->item);
}

Node* Cook::nextTap() {
    readOrders();
    std::vector<const Dish*> dishes;
    // Keeps the order of wants_, so a dish's index in Plating is its rank of urgency. Products
    // that need no plate are left out, and two orders for one product give two entries.
    for (const Want& want : wants_)
        if (const Dish* dish = menu_.dishFor(want.product))
            dishes.push_back(dish);
    const Plating plating(plates_, std::move(dishes));

    // Customers about to leave come first, then food that could burn, then the other customers.
    Node* tap = serve(urgentSeconds);
    tap = tap ? tap : emptyStove(plating);
    tap = tap ? tap : serve(std::numeric_limits<float>::max());
    // Starting more than one can plate only burns it.
    if (std::ranges::count(stoves_, Stove::State::Ready, &Stove::state) > 0)
        tap = tap ? tap : addToDish(plating);
    // Slow work starts before quick items are added, because its result takes time; addToDish goes
    // ahead of it only while a ready stove could not be emptied. Makers run for open orders first,
    // and for stock when nothing else is left to do.
    tap = tap ? tap : startSlowItem(plating);
    tap = tap ? tap : startMaker(true);
    tap = tap ? tap : addToDish(plating);
    return tap ? tap : startMaker(false);
}

void Cook::readOrders() {
    wants_.clear();
    for (const Handle<Customer>& customer : level_.customerManager->customerOnTableList)
        for (const std::string& product : customer->orderID)
            if (product != Customer::servedSlot)
                wants_.push_back({customer.get(), product});
    // A stable sort keeps equally patient customers, and the dishes of one customer, in the order
    // they were read.
    std::ranges::stable_sort(wants_, {}, [](auto& want) { return want.customer->timeOfCustomer; });
}

std::vector<OrderServingScript*> Cook::readyToServe() const {
    std::vector<OrderServingScript*> ready;
    for (Plate* plate : plates_)
        if (plate->isReady())
            ready.push_back(plate);
    for (SideOrder* side : kitchen_.node().getAll<SideOrder>())
        if (side->isReady())
            ready.push_back(side);
    // Two taps on a plate that serves itself would bin it.
    std::erase_if(ready, std::not_fn(&OrderServingScript::isClickable));
    return ready;
}

Node* Cook::serve(float withinSeconds) const {
    // wants_ is sorted, so if the first customer has more time than this, all have.
    if (wants_.empty() || wants_.front().customer->timeOfCustomer > withinSeconds)
        return nullptr;
    const auto productOf = [](const OrderServingScript* served) -> const std::string& {
        const auto* side = dynamic_cast<const SideOrder*>(served);
        return side ? side->product().id : served->idOfProduct;
    };
    const auto ready = readyToServe();
    for (const Want& want : wants_)
        for (const OrderServingScript* served : ready)
            if (want.customer->isWaiting() && want.customer->timeOfCustomer <= withinSeconds &&
                productOf(served) == want.product)
                if (Node* tap = ifReachable(*served))
                    return tap;
    return nullptr;
}

// Asked only about burnt food. When sideTarget equals binStatusNumber, burnt food is left where it
// is and keeps its place taken.
bool Cook::mayBin() const {
    return level_.sideTarget != ItemsEconomy::instance->binStatusNumber;
}

bool Cook::hasRoomForFries() const {
    return std::ranges::any_of(friesHolders_, &FriesHolderNew::IsFree);
}

bool Cook::shouldEmpty(const Stove& stove, const Plating& plating) const {
    if (stove.state() != Stove::State::Ready)
        return stove.state() == Stove::State::Burnt && mayBin();
    const Item item = stove.kind().cooks;
    // Without a plate that takes the item, the food stays on the stove. A side plate will do in
    // any case; on another plate the item must not make the best assignment worse.
    const Plate* plate = kitchen_.manager<PlateManager>().plateFor(item);
    // Even what nobody has ordered is better off on a plate than burnt.
    return plate && (plate->kind().isSidePlate || plating.gainOf(*plate, item) > -noGain);
}

bool Cook::shouldEmpty(const ToppingFryer& fryer) const {
    if (fryer.state() != ToppingFryer::State::Ready)
        return fryer.state() == ToppingFryer::State::Burnt && mayBin();
    return hasRoomForFries();
}

Node* Cook::emptyStove(const Plating& plating) const {
    for (const Stove* stove : stoves_)
        if (Node* tap = shouldEmpty(*stove, plating) ? ifReachable(*stove) : nullptr)
            return tap;
    for (const TappingItems* source : slowSources_)
        if (const auto* fryer = dynamic_cast<const ToppingFryer*>(source);
            fryer && shouldEmpty(*fryer))
            return ifReachable(*fryer);
    return nullptr;
}

bool Cook::canStart(const TappingItems& source) const {
    if (!source.isClickable || !source.node().isShown())
        return false;
    // Each kind of source needs somewhere for its work or result to go: a fryer a free holder, a
    // cutter a plate for the item, a raw item a stove.
    if (const auto* fryer = dynamic_cast<const ToppingFryer*>(&source))
        return fryer->state() == ToppingFryer::State::Free && hasRoomForFries();
    if (const auto* cutter = dynamic_cast<const Cutter*>(&source))
        return !cutter->isWorking() && kitchen_.manager<PlateManager>().plateFor(source.item);
    return kitchen_.manager<StoveManager>().stoveFor(source.item) != nullptr;
}

int Cook::underWay(Item item) const {
    int count = 0;
    // A burnt item is not counted, since it is no use to a dish and a new one has to be started.
    for (const Stove* stove : stoves_)
        count +=
            stove->kind().cooks == item && stove->itemOnStove() && !stove->itemOnStove()->isBurnt;
    for (const Plate* plate : plates_)
        count += plate->kind().isSidePlate && plate->holds(item);
    for (const FriesHolderNew* holder : friesHolders_)
        count += holder->fries() && holder->fries()->item == item;
    return count;
}

Node* Cook::startSlowItem(const Plating& plating) const {
    // Starts another only while demand exceeds what is on the way: with 2 needed and 1 on a stove
    // it starts one, with 2 on stoves it does not.
    for (const TappingItems* source : slowSources_)
        if (canStart(*source) &&
            plating.demandFor(source->item, slowItems_) > underWay(source->item))
            if (Node* tap = ifReachable(*source))
                return tap;
    return nullptr;
}

Node* Cook::startMaker(bool onlyWhenOrdered) const {
    for (const Maker* maker : makers_) {
        if (maker->kind().start != MakerKind::Start::OnTap || !maker->canStart())
            continue;
        const std::string& product = maker->product().id;
        if (onlyWhenOrdered && std::ranges::count(wants_, product, &Want::product) == 0)
            continue;
        // A side order of this product already in the kitchen, ready or not, holds the maker back,
        // so stock does not pile up.
        const auto isStock = [&](const SideOrder* side) { return side->product().id == product; };
        if (std::ranges::none_of(kitchen_.node().getAll<SideOrder>(), isStock))
            if (Node* tap = ifReachable(*maker))
                return tap;
    }
    return nullptr;
}

bool Cook::improvesADish(const Plating& plating, Item item, Arrival arrival) const {
    const Plate* plate = kitchen_.manager<PlateManager>().plateFor(item, arrival);
    return plate && plating.gainOf(*plate, item) > noGain;
}

Node* Cook::addToDish(const Plating& plating) const {
    std::vector<const Station*> useful;
    for (const Plate* side : plates_)
        if (const Item item = side->kind().slots.front().takes;
            side->kind().isSidePlate && side->holds(item) &&
            improvesADish(plating, item, Arrival::FromSidePlate))
            useful.push_back(side);
    for (const FriesHolderNew* holder : friesHolders_)
        if (holder->fries() && improvesADish(plating, holder->fries()->item))
            useful.push_back(holder);
    for (const Topping* topping : toppings_)
        if (topping->isClickable && !topping->isWorking() && improvesADish(plating, topping->item))
            useful.push_back(topping);
    // Side plates come first, then fries, then toppings, and the first that a tap can reach is
    // taken.
    for (const Station* station : useful)
        if (Node* tap = ifReachable(*station))
            return tap;
    return nullptr;
}

} // namespace ladle::playtest
