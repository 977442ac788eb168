/*
 * Switches the map between worlds behind a loading screen and hides decorations outside their
 * range of levels. `loadWorld` checks the keys and starts the timed sequence, which fills the bar,
 * leaves one world active and then has `unlockWorld` pay its single reward.
 */
#include "frontend/worlds.hpp"

#include "data/sound_effects.hpp"
#include "data/stocks.hpp"
#include "engine/graphic.hpp"
#include "engine/node.hpp"
#include "engine/store.hpp"
#include "frontend/main_menu_ui.hpp"
#include "gameplay/map/progress.hpp"

namespace ladle {
namespace {

constexpr int loadingSteps = 10;
constexpr float secondsPerStep = 0.5f;
constexpr int gemsForNewWorld = 5;

} // namespace

void ActiveNewWorld::loadWorld(NewWorld world) {
    // Holding exactly `needKeys` is enough.
    if (GET_KEYS.get() < world.needKeys)
        return mainMenuUI->ShowWhyWorldCantOpen(world.needKeys);
    mainMenuUI->loading->setActive(true);
    start(loadSelectedWorld(world.worldNumber));
}

Sequence ActiveNewWorld::loadSelectedWorld(std::size_t worldNumber) {
    for (int step = 1; step <= loadingSteps; ++step) {
        mainMenuUI->fillLoadingImage->fillAmount = float(step) / loadingSteps;
        // The bar follows a fixed time, not real loading: ten steps of 0.5 seconds, so step 3
        // shows 0.3 and the whole takes 5 seconds.
        co_await wait(secondsPerStep);
    }
    for (std::size_t world = 0; world < worlds.size(); ++world)
        worlds[world]->setActive(world == worldNumber);
    mainMenuUI->loading->setActive(false);
    mainMenuUI->fillLoadingImage->fillAmount = 0;
    sparckleSound.play();
    // World 0 never pays the reward.
    if (worldNumber > 0)
        unlockWorld();
}

void ActiveNewWorld::unlockWorld() {
    if (store().getInt(GameConstants::unlockNewWorld) != 0)
        return;
    // The stored flag covers all further worlds together, so reaching a second one pays nothing.
    store().setInt(GameConstants::unlockNewWorld, 1);
    SET_GET_TOTAL_GEMS_OF_GAME.add(gemsForNewWorld);
    mainMenuUI->showGems();
}

void BuildingOnOff::onStart() {
    // The low level is included and the high one is not: with 10 and 20 it goes as soon as 20 is
    // reached.
    node().setActive(isLevelReached(levelNumberLow) && !isLevelReached(levelNumberHigh));
}

} // namespace ladle
