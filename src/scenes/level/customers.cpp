/*
 * Fills the level with seats and a pool of hidden customers, both read from `customers.json`. The
 * customer manager and the game are linked to each other first, then each seat entry becomes a
 * position with its own times for coming and going. The customers follow in an order that shifts
 * with the selected level and sub-level. Each one is built with its figure, order bubble, happy
 * picture and payment effects, and is then given the manager and the entrance and exit that all of
 * them share.
 */
#include "data/items_economy.hpp"
#include "engine/json.hpp"
#include "engine/stage.hpp"
#include "gameplay/customers/customer_figure.hpp"
#include "gameplay/customers/customer_manager.hpp"
#include "gameplay/customers/order_bubble.hpp"
#include "gameplay/customers/payment_effects.hpp"
#include "gameplay/level/game_manager.hpp"
#include "gameplay/map/progress.hpp"
#include "scenes/kit.hpp"
#include "scenes/level/level_parts.hpp"

#include <algorithm>

namespace ladle {
namespace {

/// The fixed arrivals each need a seat and a figure.
constexpr std::size_t leastSeats = 4;

// From the centre of a customer's head.
constexpr Vec2 bubblePlace{-136, 4};
constexpr Vec2 happyBubblePlace{66, 56};

// Checks both lists, seats and people. With at least four entries, the remainder taken in
// inPoolOrder also has a divisor above zero.
std::vector<Json> atLeastOnePerSeat(const Json& list) {
    if (list.size() < leastSeats)
        list.fail("at least four entries");
    return list.items();
}

CustomerStayPosition& buildSeat(Node& parent, const Json& entry) {
    Node& node = parent.addChild("Seat", fromPixel(entry["at"].asVec2()));
    auto& seat = node.add<CustomerStayPosition>();
    seat.timeToReachPosition = entry["secondsIn"].asSeconds();
    seat.timeToOutPosition = entry["secondsOut"].asSeconds();
    return seat;
}

Node& buildCoinShower(Node& parent) {
    // Stands where the order bubble does, so the coins burst from the place of the order that was
    // paid for.
    Node& shower = parent.addChild("CoinShower", bubblePlace);
    shower.add<Particles>(ParticleStyle{.sprites = {sprite("kit/coin")},
                                        .count = 9,
                                        .spread = 110,
                                        .speed = 420,
                                        .gravity = 760,
                                        .startScale = 0.5f,
                                        .endScale = 0.35f,
                                        .spin = 200});
    return shower;
}

PaymentEffects& buildPaymentEffects(Node& parent, Node& targetDisplay) {
    auto& effects = parent.add<PaymentEffects>();
    effects.coinsParticles = buildCoinShower(parent);
    effects.coinsText = kit::label(parent, "", {}, {140, 56}, kit::outlined(42));
    effects.targetedImage = kit::icon(parent, "kit/coin", {}, 52);
    // Hangs on the coin's own node, so the sparkle travels with it.
    kit::icon(effects.targetedImage->node(), "kit/particle-sparkle", {18, 18}, 34);
    effects.targetDisplay = targetDisplay;
    effects.clear();
    return effects;
}

Customer& buildCustomer(Node& parent, const Json& entry, Node& targetDisplay) {
    Node& node = parent.addChild("Customer");
    // Starts hidden, so the whole pool can be built at once without anybody standing in the room.
    node.setActive(false);
    auto& customer = node.add<Customer>();
    customer.body = node.addChild("Body").add<CustomerFigure>(Person{
        entry["name"].asString(), entry["isMan"].asBool(), entry["blinksEvery"].asSeconds()});
    customer.orderBox = node.addChild("OrderBox", bubblePlace).add<OrderBubble>();
    customer.paymentEffects = buildPaymentEffects(node, targetDisplay);
    for (const char* picture : {"level/happy-0", "level/happy-1", "level/happy-2", "level/happy-3"})
        customer.HappyDialogues.push_back(sprite(picture));
    customer.PostionOfText = kit::picture(node, "level/happy-0", happyBubblePlace).node();
    customer.PostionOfText->setActive(false);
    return customer;
}

/// A play mostly sees the first half of the pool, so each sub-level starts it at another person.
std::vector<Json> inPoolOrder(std::vector<Json> people) {
    const ItemsEconomy& selected = *ItemsEconomy::instance;
    // The max keeps a level number of 0 from making this count, and so the shift below, negative.
    const int playsBefore =
        subLevelsPerLevel * std::max(selected.levelNumber - 1, 0) + selected.subLevelNumber;
    // The shift is (3 * playsBefore) % size, as `*` and `%` group from the left and bind before
    // `+`. With 8 people and 5 plays before, 15 % 8 = 7: the eighth person comes first and the
    // other seven follow in their old order.
    std::ranges::rotate(people, people.begin() + 3 * playsBefore % std::ssize(people));
    return people;
}

} // namespace

void buildCustomers(Node& parent, GameManager& game, Node& targetDisplay) {
    stage().holdArt("customers");
    const Json design = Json::load("customers.json");
    auto& manager = parent.add<CustomerManager>();
    manager.gameManager = game;
    game.customerManager = manager;
    for (const Json& entry : atLeastOnePerSeat(design["seats"]))
        manager.customerStayPosition.emplace_back(buildSeat(parent, entry));
    for (const Json& entry : inPoolOrder(atLeastOnePerSeat(design["people"]))) {
        // The return type is spelled out because the lambda would otherwise deduce a plain
        // Customer and hand back a copy, not the one in the scene.
        Customer& customer = entry.answerFor(
            [&]() -> Customer& { return buildCustomer(parent, entry, targetDisplay); });
        customer.customerManager = manager;
        customer.entrance = fromPixel(design["entrance"].asVec2());
        customer.exit = fromPixel(design["exit"].asVec2());
        manager.customer.emplace_back(customer);
    }
}

} // namespace ladle
