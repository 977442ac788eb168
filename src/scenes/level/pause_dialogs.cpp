/*
 * Builds the pause dialog and the question about leaving, and stores both in the UiMAnager, which
 * also handles their buttons. Going on is one handler for both dialogs, told by its argument which
 * of them it was called from.
 */
#include "frontend/ui_manager.hpp"
#include "scenes/kit.hpp"
#include "scenes/level/level_parts.hpp"

namespace ladle {
namespace {

// Two of these at -140 and 140 cover -265 to -15 and 15 to 265, leaving a gap of 30 and fitting a
// panel 620 wide.
constexpr Vec2 buttonSize{250, 76};

Dialog& buildPause(Node& parent, UiMAnager& interface) {
    Dialog& pause = kit::dialog(parent, "PauseDialogue", "Paused", {620, 440});
    Node& panel = pause.panel();
    kit::picture(panel, "level/chef-resting", {0, 40});
    kit::iconTextButton(
        panel, "clickOnExitButton", "kit/home", "Exit", {-140, -138},
        [&interface] { interface.clickOnExitButton(); }, kit::Tone::Red, buttonSize);
    // Capturing `pause` by reference binds the dialog itself and not the local name, so the action
    // works after this function returns, for as long as the dialog lives.
    kit::iconTextButton(
        panel, "clickOnContineuButton", "kit/play", "Continue", {140, -138},
        [&] { interface.clickOnContineuButton(pause); }, kit::Tone::Green, buttonSize);
    return pause;
}

Dialog& buildExitQuestion(Node& parent, UiMAnager& interface) {
    Dialog& question = kit::dialog(parent, "EnergyDialogue", "Leave the level?", {620, 440});
    Node& panel = question.panel();
    kit::icon(panel, "kit/glow", {0, 84}, 230);
    kit::icon(panel, "kit/energy", {-34, 84}, 116);
    kit::label(panel, "-1", {56, 76}, {100, 72}, kit::outlined(58, kit::palette::red));
    kit::text(panel, "You will lose one energy.", {0, -34}, {520, 84}, kit::ink(30));
    kit::textButton(
        panel, "clickOnYesEnergyButton", "Leave", {-140, -138},
        [&interface] { interface.clickOnYesEnergyButton(); }, kit::Tone::Red, buttonSize);
    kit::textButton(
        panel, "clickOnContineuButton", "Stay", {140, -138},
        [&] { interface.clickOnContineuButton(question); }, kit::Tone::Green, buttonSize);
    return question;
}

} // namespace

void buildPauseDialogs(Node& parent, UiMAnager& interface) {
    interface.pauseDialogue = buildPause(parent, interface);
    interface.energyDialogue = buildExitQuestion(parent, interface);
}

} // namespace ladle
