/*
 * Builds the dialog that shows how long the energy takes to fill up and offers a refill for gems.
 * The parts that change at run time are stored in fields of `EnergyHandler`, while closing and
 * buying go through `MainMenuUI`. The "full" text and the refill row lie at the same place, (0,
 * -144), so they overlap if both are active.
 */
#include "frontend/energy_handler.hpp"
#include "frontend/main_menu_ui.hpp"
#include "scenes/kit.hpp"
#include "scenes/menu/menu_screens.hpp"

namespace ladle {
namespace {

void addCountdown(Node& panel, EnergyHandler& energy) {
    Node& well = kit::well(panel, {0, -30}, {500, 68});
    // Right-aligned text ends at -70 + 150 = 80, just where the left-aligned countdown starts, 160
    // - 80 = 80. Move or resize both together to keep the phrase in one piece.
    kit::text(well, "Full again in", {-70, 0}, {300, 50}, kit::ink(28).right());
    energy.textForEnergyRefillTimer =
        kit::label(well, "", {160, 0}, {160, 50}, kit::ink(28).left());

    energy.fullEnergyText = kit::text(panel, "Your energy is full!", {0, -144}, {500, 70},
                                      kit::ink(34, kit::palette::green));
}

void addRefill(Node& panel, EnergyHandler& energy, MainMenuUI& ui) {
    // One node holds both the words and the button, so the handler can switch the whole row
    // through a single field.
    energy.buyButtonOfBuyEnergy = panel.addChild("Refill", {0, -144});
    Node& refill = *energy.buyButtonOfBuyEnergy;
    kit::text(refill, "Refill now", {-125, 0}, {230, 70}, kit::ink(30).right());
    // The price is built as 0, and the caption is kept because it is the way to write the real
    // price later.
    energy.energyBuyInfo = kit::captionOf(
        kit::pricedButton(refill, "clickOnBuyEnergyButton", "kit/gem", 0, {125, 0},
                          [&ui] { ui.clickOnBuyEnergyButton(); }, kit::Tone::Green, {220, 80}));
}

} // namespace

void buildEnergyDialog(Node& parent, const MenuParts& menu) {
    MainMenuUI& ui = menu.ui;
    EnergyHandler& energy = menu.energy;
    energy.energyBuyDialogue =
        kit::dialog(parent, "EnergyDialog", "Energy", {620, 500}, {.peak = 1.1f, .seconds = 0.3f});
    // Stored before the close button is made, as that button is given the same action as the back
    // key.
    energy.energyBuyDialogue->backAction = [&ui] { ui.closeEnergyDialogue(); };
    Node& panel = energy.energyBuyDialogue->panel();
    kit::closeButton(panel, "closeEnergyDialogue", energy.energyBuyDialogue->backAction);
    kit::sunburst(panel, {-186, 100}, 170);
    kit::icon(panel, "kit/energy", {-186, 100}, 104);
    kit::text(panel, "Losing or leaving a level costs one energy.", {80, 100}, {340, 120},
              kit::ink(26));
    addCountdown(panel, energy);
    addRefill(panel, energy, ui);
}

} // namespace ladle
