/*
 * Draws one stone of the map from stored progress and turns a tap on it into a selected sub-level.
 * playAnimations starts from the locked look and lets showReached replace it if the level is
 * offered and reached, which is also what enables taps. On that path a newly won key is counted
 * and animated. A tap then has to pass the checks for keys, energy and remaining sub-levels, in
 * that order, before the choice is stored and the menu opens it.
 */
#include "gameplay/map/level.hpp"

#include "data/items_economy.hpp"
#include "data/sound_effects.hpp"
#include "engine/animator.hpp"
#include "engine/graphic.hpp"
#include "engine/node.hpp"
#include "engine/store.hpp"
#include "engine/tween.hpp"
#include "gameplay/map/level_manager.hpp"
#include "gameplay/map/progress.hpp"
#include "gameplay/tutorials/main_menu_tutorial.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace ladle {
namespace {

constexpr std::string_view isNotificationForEnergySet = "isNotificationForEnergySet";
constexpr Color reachedOutline{0.12f, 0.38f, 0.61f};
constexpr Color finishedOutline{0.37f, 0.39f, 0.301f};
constexpr float keyDelaySeconds = 1;
constexpr float keyFadeSeconds = 1;
constexpr float keyFlightSeconds = 5;

} // namespace

void Level::playAnimations() {
    selfImage->sprite = lockImage;
    if (GET_KEYS.get() >= requiredKeys)
        openKeyDoor();
    // Level 1 has no earlier level to unlock it, so it is marked here, before isLevelReached is
    // asked below.
    store().setInt(levelReachedKey(1), 1);
    subLevelNumbers_ = store().getInt(subLevelsWonKey(levelNumber), 1);
    checkIsLevelOpen();
    if (isOffered() && isLevelReached(levelNumber))
        showReached();
    else
        starParent->setActive(false);
    showKeyStatus();
    text->text = std::to_string(levelNumber);
}

void Level::CheckForFirstTutorial() {
    guide::report(guide::Event::TargetScreenOpened);
}

void Level::checkIsLevelOpen() {
    // A missing count reads as 1, so a new player can open stones that need one key.
    isOpen_ = store().getInt(GameConstants::keyValue, 1) >= requiredKeys;
}

// Levels beyond the campaign's size keep the locked look, even if the store has them as reached.
bool Level::isOffered() const {
    return levelNumber <= ItemsEconomy::instance->campaignSize.levels;
}

void Level::openKeyDoor() {
    pop(node(), 1.1f, 0.3f);
    // The pop is for any stone with enough keys, the swap only for one with a gate. Such a stone
    // needs both nodes set, since only the open one is tested.
    if (!nextKeyDoor)
        return;
    nextKeyDoor->setActive(true);
    shutKeyDoor->setActive(false);
}

void Level::showReached() {
    // A level counts as finished once the one after it has been reached.
    const bool finished = isLevelReached(levelNumber + 1);
    keyObject->node().setActive(false);
    proPic->setActive(!finished);
    particles->setActive(!finished);
    starParent->setActive(true);
    selfImage->sprite = finished ? completeLevelStone : unlockLevelStone;
    text->style.outlineColor = finished ? finishedOutline : reachedOutline;
    if (finished)
        showFinished();
    levelManager->changeScrollValue(*this);
    // After the world is shown, since a hidden stone starts no sequence.
    collectKey();
    // Asked after collectKey, which may just have marked the key as counted. The key then stays
    // hidden until its animation shows it; otherwise it remains visible as still to be given.
    if (finished)
        keyObject->node().setActive(!store().isSet(keyCountedKey(levelNumber)));
    node().takesTaps = true;
}

void Level::showFinished() {
    // The stored number lights that many stars and then moves on to the next sub-level: 2 lights
    // two stars and makes 3 the one to play. A number outside the range lights none and is left
    // alone.
    if (subLevelNumbers_ >= 1 && subLevelNumbers_ <= subLevelsPerLevel) {
        for (int star = 0; star < subLevelNumbers_; ++star)
            starParent->child(star).get<Image>()->sprite = wonStar;
        ++subLevelNumbers_;
    }
    if (newWorldButton)
        newWorldButton->setActive(true);
    levelManager->activeScrolView(scrolViewNumber);
}

void Level::collectKey() {
    // Goes on only for a key that was won but not yet counted. The mark set below makes it add to
    // the total once, however often the map opens.
    if (!store().isSet(keyWonKey(levelNumber)) || store().getInt(keyCountedKey(levelNumber)) != 0)
        return;
    store().setInt(keyCountedKey(levelNumber), 1);
    store().add(GameConstants::keyValue, 1);
    start(keyAddAnimation());
}

void Level::showKeyStatus() const {
    // Capped at the goal, so 7 keys against a goal of 5 read "5/5".
    if (keyStatus)
        keyStatus->text = fmt::format("{}/{}", std::min(GET_KEYS.get(), slotKeys), slotKeys);
}

Sequence Level::keyAddAnimation() {
    co_await wait(keyDelaySeconds);
    itemUnlockSound.play();
    Node& key = keyObject->node();
    key.get<Animator>()->stop();
    key.setActive(true);
    // Not awaited, so the fade runs alongside the flight.
    tween(key).fadeTo(0, keyFadeSeconds).ease(Ease::InQuad);
    co_await tween(key).moveLocalTo(keyMovePosition[0], keyFlightSeconds);
    keyObject->node().setActive(false);
    // Moved back after it is hidden, so the jump is not seen.
    keyObject->node().position = keyMovePosition[1];
}

void Level::selectLevel() {
    buttonSound.play();
    if (!isOpen_)
        return levelManager->ShowWhyLevelCantOpen(requiredKeys, true);
    const bool hasEnergy = SET_GET_TOTAL_ENERGY_OF_GAME.get() > 0;
    // Written in both cases, so a 1 from an earlier tap without energy is cleared once there is
    // some.
    store().setInt(isNotificationForEnergySet, hasEnergy ? 0 : 1);
    if (!hasEnergy)
        return levelManager->showEnergyLowMsg();
    if (subLevelNumbers_ > ItemsEconomy::instance->campaignSize.subLevels)
        return levelManager->showNoJobAvailableDialogue();

    // Sub-levels count from 1 here, so a stored 0 plays the first.
    const int subLevel = std::max(subLevelNumbers_, 1);
    ItemsEconomy::instance->initializeData(levelNumber, subLevel);
    store().setInt(GameConstants::levelNumber, levelNumber);
    store().setInt(GameConstants::subLevels, subLevel);
    levelManager->mainMenu->openSelectedLevel();
}

} // namespace ladle
