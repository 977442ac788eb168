/*
 * Ties the glass picture of a nozzle to the runs of its Maker base, and dresses the machine's body
 * for its level. The fill image rises over a run and drops to empty when the run ends.
 */
#include "kitchen/side_orders/dispenser.hpp"

namespace ladle {

Nozzle::Nozzle(const DispenserKind& dispenser, int unlockedNumber, Look look, Filling filling)
    : Maker(*dispenser.nozzle, std::move(look)), dispenser_(&dispenser),
      unlockedNumber_(unlockedNumber), filling_(filling) {}

void Nozzle::upgradeItems() {
    // With unlockedNumber_ 2, the nozzle stays hidden at dispenser level 1 and appears from level
    // 2 on.
    node().setActive(unlockedNumber_ <= static_cast<int>(dispenser_->level()));
    filling_.image->show(filling_.pictures[level()]);
    Maker::upgradeItems();
}

void Nozzle::onRunStarted(float seconds) {
    tween(*filling_.image).fillTo(1, seconds);
}

void Nozzle::onRunEnded(bool) {
    // The tween must die first, or it would go on raising the amount just reset.
    killTweens(*filling_.image);
    filling_.image->fillAmount = 0;
}

Sequence Nozzle::W8ForFill() {
    co_await waitRealTime(fullSeconds());
    // By now the last glass may be gone or on its way to a customer; neither is handed over again.
    if (SideOrder* glass = lastMade(); glass && !glass->isSentToCustomer)
        kind().sendOnPositions(*glass);
}

void Dispenser::onAttach() {
    Station::onAttach();
    node().takesTaps = false;
}

void Dispenser::upgradeItems() {
    const std::size_t level = kind_->showsLevel ? kind_->level() : 0;
    look_.body->show(look_.bodies[level]);
    if (look_.head)
        look_.head->show(look_.heads[level]);
}

void Dispenser::startPouingOfJuicer() {
    for (Nozzle* nozzle : node().getAll<Nozzle>())
        nozzle->startJuicer();
}

} // namespace ladle
