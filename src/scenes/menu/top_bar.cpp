/*
 * Lays out the strip along the top: coins, gems, keys, energy and the settings that fan out below
 * the gear. The counters' labels go to the controllers that keep them up to date, and taps go back
 * to those controllers. The gems' counter has to exist before the video button, whose flying gem
 * takes its target from it. The settings are built hidden, along with the list of places they move
 * to.
 */
#include "frontend/effects/moving.hpp"
#include "frontend/energy_handler.hpp"
#include "frontend/main_menu_ui.hpp"
#include "gameplay/map/level_manager.hpp"
#include "scenes/kit.hpp"
#include "scenes/menu/menu_screens.hpp"
#include "services/tallyvane.hpp"

namespace ladle {
namespace {

constexpr float barY = 322;
constexpr Vec2 settingsPlace{598, barY - 2};
constexpr float settingsSize = 64;
constexpr float settingsStep = 72;

/// Holds a counter that can be tapped for more.
Node& addMeter(Node& parent, std::string_view operation, float x, float width, kit::Action action) {
    Node& meter = parent.addChild(operation, {x, barY});
    // The tap area is a little wider than the counter and at least as tall as a finger needs,
    // whatever the picture's height.
    meter.size = {width + 8, kit::leastTapSize};
    meter.add<Button>(std::move(action));
    return meter;
}

void addPlus(Node& meter) {
    // Placed from the meter's size, which must be set by now: a counter 186 wide has a meter of
    // 194, so the plus sits at 81.
    Node& plus = kit::icon(meter, "kit/round-green", {meter.size.x / 2 - 16, -16}, 34).node();
    kit::icon(plus, "kit/plus", {0, 2}, 20);
}

Label& addCurrency(Node& parent, std::string_view name, std::string_view icon, float x, float width,
                   kit::Action openShop) {
    Node& meter = addMeter(parent, "clickOnAboutUsOrShop", x, width, std::move(openShop));
    Label& amount = kit::counter(meter, name, icon, {}, width);
    addPlus(meter);
    return amount;
}

void addEnergyMeter(Node& parent, const MenuParts& menu) {
    constexpr float width = 156;
    Node& meter = addMeter(parent, "clickOnBuyEnergyDialogue", 474, width,
                           [&ui = menu.ui] { ui.clickOnBuyEnergyDialogue(); });
    menu.energy.textForEnergy = kit::counter(meter, "Energy", "kit/energy", {}, width);
    // Lies exactly on the counter above, with the same icon and width; the energy handler gets
    // both labels.
    menu.energy.textForEnergyTimer = kit::counter(meter, "EnergyTimer", "kit/energy", {}, width);
    menu.energy.textForEnergyTimer->color = kit::palette::red;
    addPlus(meter);
}

/// On the map, under the gems that it adds to.
void addGemsVideo(Node& parent, const MenuParts& menu) {
    MainMenuUI& ui = menu.ui;
    constexpr Vec2 place{-330, barY - 64};
    // The button hangs on the map's node, so it comes and goes with the map, whereas the flying
    // gem below belongs to the bar's parent.
    Node& button = kit::button(
        menu.map.node(), "ClickOnRewardedAdForGems", place, {140, kit::leastTapSize},
        [&ui] { ui.ClickOnRewardedAdForGems(); }, kit::Tone::Gold);
    kit::icon(button, "kit/video", {-40, kit::faceLift}, 36);
    // Written from the constant, so the button's promise follows when the number of gems changes.
    kit::label(button, "+" + std::to_string(MainMenuUI::gemsForVideo), {2, kit::faceLift}, {44, 34},
               kit::outlined(24));
    kit::icon(button, "kit/gem", {42, kit::faceLift}, 32);
    ui.AdButtonForGems = button;
    ui.EffectObjectForGems = parent.addChild("EffectObjectForGems");
    ui.EffectObjectForGems->setActive(false);
    auto& flight = kit::icon(*ui.EffectObjectForGems, "kit/gem", {}, 96)
                       .node()
                       .add<MoveToGiveObjectPosition>();
    // Looks up the pill's icon by its name, "gem", and dereferences `textForGems`, so the gems'
    // counter must be built first.
    flight.TargetObject = ui.textForGems->node().parent()->find("gem");
    flight._mainMenu = ui;
    flight.Gems = true;
}

/// Adds the next button of the fan, and gives its icon.
Image& addSetting(MainMenuUI& ui, std::string_view operation, std::string_view icon,
                  kit::Action action) {
    Node& button = kit::iconButton(*ui.settingsButtons, operation, icon, {}, std::move(action),
                                   kit::Tone::Green, settingsSize);
    // Starts out hidden at the fan's origin, which is the gear's place.
    button.setActive(false);
    // The new button is already counted, so the first goes to -72, the second to -144. Places are
    // stored in the order of the children; keep other nodes out of `settingsButtons`, or the two
    // lists drift apart.
    ui.buttonsPosition.push_back({0, -settingsStep * float(ui.settingsButtons->childCount())});
    // Takes the last Image on the button to be its icon, after the ones that draw the button
    // itself.
    return *button.getAll<Image>().back();
}

void addSettings(Node& parent, MainMenuUI& ui) {
    // Must come before the first `addSetting`, which dereferences it.
    ui.settingsButtons = parent.addChild("Settings", settingsPlace);
    ui.sound =
        addSetting(ui, "clickOnToggleSound", "kit/sound-on", [&ui] { ui.clickOnToggleSound(); });
    ui.music =
        addSetting(ui, "clickOnToggleMusic", "kit/music-on", [&ui] { ui.clickOnToggleMusic(); });
    addSetting(ui, "btnChangeLanguage", "kit/globe", [&ui] {
        // Folds the fan away before the language dialog opens.
        ui.moveButtonsBack();
        ui.btnChangeLanguage();
    });
    addSetting(ui, "clickOnPrivacyButton", "kit/shield", [&ui] { ui.clickOnPrivacyButton(); });
    // A reference into the service's own settings, not a copy, so the action below still has
    // something to refer to after this function returns.
    const LinkSettings& links = Tallyvane::Instance().links;
    // A link that is not set gets no button. That leaves no gap, since places are counted from the
    // buttons actually added.
    if (!links.developerPage.empty())
        addSetting(ui, "clickOnMoreApp", "kit/shop", [&ui] { ui.clickOnMoreApp(); });
    if (!links.socialPage.empty())
        addSetting(ui, "clickOnLinkButtons", "kit/thumbs-up",
                   [&ui, &links] { ui.clickOnLinkButtons(links.socialPage); });
    // A child of the bar's parent and not of the fan, so it does not count as one of the fan's
    // places.
    kit::iconButton(
        parent, "clickOnSettingsButton", "kit/gear", settingsPlace,
        [&ui] { ui.clickOnSettingsButton(); }, kit::Tone::Blue, settingsSize);
}

} // namespace

void buildTopBar(Node& parent, const MenuParts& menu) {
    menu.ui.textForCoins =
        addCurrency(parent, "Coins", "kit/coin", -526, 186, shopOpener(menu.ui, Shop::Coins));
    menu.ui.textForGems =
        addCurrency(parent, "Gems", "kit/gem", -330, 160, shopOpener(menu.ui, Shop::Gems));
    // Appended, because the map keeps a list of labels for the keys and this is just one of them.
    menu.map.newEateryText.emplace_back(kit::counter(parent, "Keys", "kit/key", {314, barY}, 124));
    addGemsVideo(parent, menu);
    addEnergyMeter(parent, menu);
    addSettings(parent, menu.ui);
}

} // namespace ladle
