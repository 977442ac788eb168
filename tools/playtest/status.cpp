/*
 * Finds the level in play and reports on it. levelInPlay searches the scene for its controller,
 * and describeLevel turns that controller and its seated customers into one answer, which the
 * status command passes on. Outside a level the first gives null and the second throws.
 */
#include "playtest/status.hpp"

#include "engine/stage.hpp"
#include "gameplay/customers/customer_manager.hpp"
#include "gameplay/level/game_manager.hpp"

#include <nlohmann/json.hpp>

namespace ladle::playtest {
namespace {

Answer describe(GameManager::Phase phase) {
    switch (phase) {
    case GameManager::Phase::Offer: return "offer";
    case GameManager::Phase::Won: return "won";
    case GameManager::Phase::Failed: return "failed";
    // Any other phase has no result to tell, and answers null.
    default: return nullptr;
    }
}

Answer describe(const Customer& customer) {
    // Patience keeps two decimals: 0.456 becomes 0.46.
    return {{"orders", customer.orderID},
            {"waiting", customer.isWaiting()},
            {"angry", customer.isAngery},
            {"patience", std::round(double{customer.timeOfCustomer} * 100) / 100}};
}

Answer status(Driver&, const Arguments&) {
    return describeLevel();
}

constexpr Command commands[] = {
    {"status", "Describe the level in play and its seated customers", status},
};

} // namespace

GameManager* levelInPlay() {
    // Looks at the scene's direct children alone, not deeper.
    for (const Node* part : stage().scene().children())
        if (auto* game = part->get<GameManager>())
            return game;
    return nullptr;
}

Answer describeLevel() {
    const GameManager* game = levelInPlay();
    if (!game)
        throw CommandError("no level is in play");
    Answer customers = Answer::array();
    for (const Handle<Customer>& customer : game->customerManager->customerOnTableList)
        customers.push_back(describe(*customer));
    // The game counts sub-levels from 0, the answer from 1.
    return {{"level", game->levelNumber},
            {"sub", game->subLevelNumber + 1},
            {"table", game->gpNumber},
            {"goal", game->progress.goal},
            {"progress", game->progress.reached()},
            {"result", describe(game->phase())},
            {"customers", customers}};
}

std::span<const Command> statusCommands() {
    return commands;
}

} // namespace ladle::playtest
