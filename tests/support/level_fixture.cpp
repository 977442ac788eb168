/*
 * Plays made-up levels in the gameplay scene and drives them step by step. `play` writes the
 * design into the shared `ItemsEconomy` and loads the scene, whose builder sets `game_`, so it has
 * to come before the helpers that use the game. `runUntil` is the loop under the serving and
 * waiting helpers, and it alone notes arrivals, after each step.
 */
#include "support/level_fixture.hpp"

#include "data/items_economy.hpp"
#include "engine/graphic.hpp"
#include "engine/timeline.hpp"
#include "frontend/scene_loading.hpp"
#include "scenes/level/gameplay_scene.hpp"
#include "services/tallyvane.hpp"

namespace ladle {
namespace {

constexpr std::string_view bareCounter =
    R"({"art": "burger_house", "bin": [312, 662], "things": [], "unlockable": []})";

void select(const SubLevel& design, int level, int sub) {
    ItemsEconomy& selected = *ItemsEconomy::instance;
    selected.levelNumber = level;
    // The sub-level is stored from 0, so `sub` 1 becomes 0, while the level number keeps counting
    // from 1.
    selected.subLevelNumber = sub - 1;
    selected.targetTime = design.time;
    selected.targetDishes = design.dishes;
    selected.targetThumbsUp = design.thumbsUp;
    selected.targetCoins = design.coins;
    selected.targetKeys = design.keys;
    selected.targetCustomerTime = design.customerTime;
    selected.sideTarget = design.sideTarget;
    selected.levelDataList = design.customers;
    selected.totalCustomerOfLevel = static_cast<int>(design.customers.size());
}

} // namespace

LevelFixture::LevelFixture() {
    // Or a late level would stand still for the free offer.
    store().setInt(GameConstants::autoServeBoostFirstUse, 1);
    addServices().initTallyvane(true, AdPosition::Top, AdPosition::Top);
    stage().defineScene(std::string(SceneName::mainMenu), [](Node&) {});
    stage().defineScene(std::string(SceneName::gamePlay), [this](Node& root) {
        game_ = buildLevel(root, Json::parse(bareCounter, "the bare counter"));
    });
}

std::vector<Order> LevelFixture::numberedOrders(int count) {
    std::vector<Order> orders;
    for (int number = 1; number <= count; ++number)
        orders.push_back({std::to_string(number)});
    return orders;
}

void LevelFixture::play(const SubLevel& design, int level, int sub) {
    store().setInt(GameConstants::totalEnergy, startingEnergy);
    timeline().scale = 1;
    arrivals_.clear();
    // The keys are addresses, which a customer of the new level may be given again; an old visit
    // number left under one could hide an arrival.
    lastVisits_.clear();
    events_.clear();
    select(design, level, sub);
    stage().loadScene(SceneName::gamePlay);
    step();
    step();
}

ReadyDish& LevelFixture::serve(const std::string& product, int price) {
    auto& dish = game().kitchen->node().addChild("Dish").add<ReadyDish>();
    dish.idOfProduct = product;
    dish.priceOfServingItem = price;
    game().clickedOnItemForServing(dish);
    return dish;
}

// The condition does the serving, so dishes go out once before the first step and again after each
// one. Every order is walked as a copy, because serving may change the customer's own list.
// `isWaiting` is asked anew for each dish, as the dish before may have completed the order.
void LevelFixture::serveEveryone() {
    runUntil([this] {
        for (const Handle<Customer>& customer : seated())
            for (const std::string& product : Order(customer->orderID))
                if (customer->isWaiting() && product != Customer::servedSlot)
                    serve(product);
        return game().isGameCompleted();
    });
}

// The condition is asked before each step, so one that already holds returns 0 and no time passes.
// Running out of time records a failure but still returns to the caller.
double LevelFixture::runUntil(const std::function<bool()>& done) {
    constexpr double longest = 600;
    double seconds = 0;
    for (; !done() && seconds < longest; seconds += stepSeconds) {
        step();
        noteArrivals();
    }
    EXPECT_LT(seconds, longest) << "what the test waited for never came about";
    return seconds;
}

// Compares visit numbers and not just customers, so the same object sent in again counts again. An
// unseen customer starts at 0 in the map: visit 1 differs and is noted, the exchange stores 1, and
// the next step finds no change.
void LevelFixture::noteArrivals() {
    if (!game_)
        return;
    for (const Handle<Customer>& customer : seated())
        if (std::exchange(lastVisits_[customer.get()], customer->visit()) != customer->visit())
            arrivals_.push_back(customer->orderID.front());
}

double LevelFixture::runUntilEnd() {
    return runUntil([this] { return game().isGameCompleted(); });
}

Customer& LevelFixture::firstWaiting() {
    runUntil([this] { return !seated().empty() && seated().front()->isWaiting(); });
    // If nobody was ever seated, `at` throws here, where `front` would be undefined.
    return *seated().at(0);
}

// Finds nodes by way of their components, so a node that carries none is not found.
Node* LevelFixture::shown(std::string_view name) {
    for (const Component* component : scene().getAll<Component>())
        if (component->node().name == name && component->node().isShown())
            return &component->node();
    return nullptr;
}

void LevelFixture::tap(std::string_view name) {
    const Node* target = shown(name);
    // Leaves only this method; the calling test goes on after the failure.
    ASSERT_NE(target, nullptr) << name << " is not shown";
    tapAt(target->worldPosition());
}

std::vector<std::string> LevelFixture::shownTexts() {
    std::vector<std::string> texts;
    for (const Label* label : scene().getAll<Label>())
        if (label->node().isShown())
            texts.push_back(label->text);
    return texts;
}

int LevelFixture::countEvents(std::string_view name) const {
    return static_cast<int>(std::ranges::count(events_, name, &AnalyticsEvent::name));
}

} // namespace ladle
