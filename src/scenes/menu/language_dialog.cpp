/*
 * Builds the language choice as a full screen of its own, with a street and a chef behind a panel
 * of buttons. An index into `languageFiles` ties everything together: it gives a button its place,
 * its caption and the file that a tap passes to `SetLanguge`. The holder, the panel and the
 * panel's position are left in `MainMenuUI`.
 */
#include "data/sound_effects.hpp"
#include "frontend/main_menu_ui.hpp"
#include "scenes/kit.hpp"
#include "scenes/menu/menu_screens.hpp"
#include "scenes/menu/street.hpp"

namespace ladle {
namespace {

/// Each in its own words, in the order of `languageFiles`.
constexpr std::array<std::string_view, languageFiles.size()> languageNames{
    "English", "日本語", "한국어", "Indonesia", "ไทย", "Türkçe", "Русский"};

constexpr Vec2 buttonSize{260, 78};

/// The first stands alone above two columns.
Vec2 placeOf(std::size_t language) {
    // Language 0 gets row 0 and the middle, (0, 132). Languages 1 and 2 both get row 1, at (-140,
    // 42) and (140, 42), and language 6 gets row 3, at (140, -138).
    const std::size_t row = (language + 1) / 2;
    const float side = language % 2 == 1 ? -1 : 1;
    return {language == 0 ? 0 : side * 140, 132 - 90 * float(row)};
}

void addChoice(Node& panel, MainMenuUI& ui, std::size_t language) {
    // The index is captured by value because the action outlives this call.
    const auto choose = [&ui, language] {
        buttonSound.play();
        ui.SetLanguge(languageFiles[language]);
    };
    Node& button =
        kit::button(panel, "SetLanguge", placeOf(language), buttonSize, choose, kit::Tone::Blue);
    // The names array takes its size from `languageFiles`, so a language added there without a
    // name here compiles and shows an empty caption.
    kit::label(button, languageNames[language], {0, kit::faceLift}, {230, 56}, kit::outlined(32));
}

} // namespace

void buildLanguageDialog(Node& parent, const MenuParts& menu) {
    MainMenuUI& ui = menu.ui;
    Node& holder = parent.addChild("LanguageDialog");
    street::addView(holder, menu.layout.worlds.front());
    kit::picture(holder, "menu/chef", {-372, -62});

    ui.Objectsforchqange[LanguageMenu::DialogHolder] = holder;
    ui.PositionOfDialogue = {230, -20};
    Node& panel = kit::panel(holder, ui.PositionOfDialogue, {640, 470});
    ui.selectLanguage = panel;
    kit::title(panel, "Language", {0, 230});
    for (std::size_t language = 0; language < languageFiles.size(); ++language)
        addChoice(panel, ui, language);
}

} // namespace ladle
