/*
 * Keeps the tables of all languages in memory and points `localizedText_` at the chosen one, so
 * switching language reads no file. A choice is written to the store, the menu is given back, and
 * the labels on the stage look their texts up again. The constructor may already apply a saved
 * language, so the store, the stage and the platform's busy indicator must exist before it runs.
 * Menus attach later, and until then the calls that show or hide menu parts do nothing.
 */
#include "data/localization_manager.hpp"

#include "data/game_constants.hpp"
#include "data/localized_text.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "engine/tween.hpp"
#include "platform/platform.hpp"

#include <algorithm>
#include <optional>
#include <utility>

namespace ladle {

namespace {

constexpr std::string_view missingTextString = "Localized text not found";
constexpr Vec2 dialogStart{-1600, 0};
constexpr float dialogSlideSeconds = 0.5f;
/// The "ConsentValue" under which the menu's consent content stays away.
constexpr int consentSettled = 2;

std::optional<std::size_t> languageIndex(std::string_view fileName) {
    const auto* found = std::ranges::find(languageFiles, fileName);
    if (found == languageFiles.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - languageFiles.begin());
}

/// Which of a noun's three forms Russian puts after `number`: that for 1, for 2 or for 5.
std::size_t formAfter(int number) {
    // A tens digit of 1 overrides the last digit, so 11 and 112 take the third form, while 21
    // takes the first and 3 the second.
    const int lastDigit = number % 100 / 10 == 1 ? 0 : number % 10;
    return lastDigit == 1 ? 0 : lastDigit >= 2 && lastDigit <= 4 ? 1 : 2;
}

// Replaces the first braced list by the form that suits `number`; a sentence without braces comes
// back unchanged. For 5, "{a/b/c}" loses "a/" and "b/" and leaves "c". When forms run out, `find`
// gives npos, npos + 1 is 0 and nothing is erased, so the last form stays.
std::string agreeWith(const std::string& sentence, int number) {
    const std::size_t open = sentence.find('{'), close = sentence.find('}', open);
    if (close == std::string::npos)
        return sentence;
    std::string forms = sentence.substr(open + 1, close - open - 1);
    for (std::size_t skipped = 0; skipped < formAfter(number); ++skipped)
        forms.erase(0, forms.find('/') + 1);
    return sentence.substr(0, open) + forms.substr(0, forms.find('/')) + sentence.substr(close + 1);
}

} // namespace

LocalizationManager::LocalizationManager() {
    // Tables land at the same index as their file in `languageFiles`, which lets
    // `selectedLanguage` serve for both.
    std::ranges::transform(languageFiles, tables_.begin(), readTable);
    instance = this;
    if (store().isSet(GameConstants::isLanguageSelected))
        CallingWithSavedLanguage();
}

LocalizationManager::~LocalizationManager() {
    instance = nullptr;
}

LocalizationManager::Table LocalizationManager::readTable(std::string_view fileName) {
    const Json file = Json::load(fmt::format("text/{}", fileName));
    if (!file.isObject())
        file.fail("an object");
    Table table;
    // A file without "items" is accepted and gives an empty table.
    const auto items = file.find("items");
    for (const Json& item : items ? items->items() : std::vector<Json>{}) {
        const std::string key = item["key"].asString();
        if (!table.emplace(key, item["value"].asString()).second)
            log::warning("{} repeats the key \"{}\"; the first one holds", fileName, key);
    }
    return table;
}

void LocalizationManager::CallingWithSavedLanguage() {
    const std::string saved = store().getString(GameConstants::isSeletedLanguage);
    // With no table at all the player could not even find the way to the language dialog.
    LoadLocalizedText(languageIndex(saved) ? saved : languageFiles.front());
}

void LocalizationManager::attachMenu(LanguageMenu& menu) {
    menu_ = menu;
    // A language loaded by the constructor had no menu to give back, so the first menu gets that
    // here. Later menus just have the dialog hidden and otherwise stay as their scene built them.
    const bool isFirstMenu = !std::exchange(hadMenu_, true);
    if (store().getInt(GameConstants::isLanguageSelected) == 0)
        chandobject();
    else if (isFirstMenu)
        giveMenuBack();
    else
        showMenuObject(LanguageMenu::DialogHolder, false);
}

void LocalizationManager::LoadLocalizedText(std::string_view fileName) {
    BusyIndicator& busy = *Platform::instance->busyIndicator;
    busy.start();
    store().setInt(GameConstants::isLanguageSelected, 1);
    isReady_ = true;
    if (const auto index = languageIndex(fileName)) {
        // The index and the table must be in place before `waitForLoadingData`, because the labels
        // it refreshes look their texts up at once.
        selectedLanguage = *index;
        localizedText_ = &tables_[*index];
        store().setString(GameConstants::isSeletedLanguage, fileName);
        waitForLoadingData();
    } else {
        // An unknown name leaves no table, so lookups answer with the missing text, while
        // `selectedLanguage` and the stored file name keep their earlier values.
        localizedText_ = nullptr;
        log::error("Cannot find file!");
    }
    busy.stop();
}

void LocalizationManager::waitForLoadingData() {
    isLoad = true;
    giveMenuBack();
    for (LocalizedText* label : stage().root().getAll<LocalizedText>())
        label->changeText();
}

void LocalizationManager::giveMenuBack() const {
    showMenuObject(LanguageMenu::FirstContent, true);
    showMenuObject(LanguageMenu::SecondContent, true);
    // A settled consent is left as it is, not hidden.
    if (store().getInt("ConsentValue") != consentSettled)
        showMenuObject(LanguageMenu::ConsentContent, true);
    showMenuObject(LanguageMenu::DialogHolder, false);
}

void LocalizationManager::chandobject() {
    showMenuObject(LanguageMenu::FirstContent, false);
    showMenuObject(LanguageMenu::SecondContent, false);
    showMenuObject(LanguageMenu::ConsentContent, false);
    showMenuObject(LanguageMenu::DialogHolder, true);
    if (!menu_ || !menu_->selectLanguage)
        return;
    Node& dialog = *menu_->selectLanguage;
    // A slide still running from an earlier opening would go on moving the dialog after it is put
    // back at its start.
    killTweens(dialog);
    dialog.position = dialogStart;
    tween(dialog).moveLocalTo(menu_->PositionOfDialogue, dialogSlideSeconds);
}

void LocalizationManager::showMenuObject(LanguageMenu::Object object, bool shown) const {
    if (menu_ && menu_->Objectsforchqange[object])
        menu_->Objectsforchqange[object]->setActive(shown);
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
    if (!isReady_ || key.empty())
        return std::string(key);
    if (localizedText_)
        if (const auto found = localizedText_->find(key); found != localizedText_->end())
            return found->second;
    // The set is shared by all languages, so a missing key is logged once, whatever language is
    // chosen afterwards.
    if (reportedKeys_.emplace(key).second)
        log::warning("{} has no text for \"{}\"", languageFiles[selectedLanguage], key);
    return std::string(missingTextString);
}

std::string translate(std::string_view english) {
    const auto* manager = LocalizationManager::instance;
    return manager ? manager->GetLocalizedValue(english) : std::string(english);
}

std::string translateWith(std::string_view sentence, int number) {
    std::string translated = translate(sentence);
    // The number goes in first, because `agreeWith` takes the first pair of braces and would treat
    // "{}" as an empty list of forms. With 21, "{} {монета/монеты/монет}" becomes "21 монета".
    if (const auto gap = translated.find("{}"); gap != std::string::npos)
        translated.replace(gap, 2, std::to_string(number));
    return agreeWith(translated, number);
}

} // namespace ladle
