#pragma once

#include "engine/component.hpp"
#include "engine/geometry.hpp"

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace ladle {

/// The languages' files under `text/`, in the order of `LocalizationManager::selectedLanguage`.
inline constexpr std::array<std::string_view, 7> languageFiles{
    "localizedText_en.json",        "localizedText_japanes.json", "localizedText_korean.json",
    "localizedText_indonesia.json", "localizedText_thai.json",    "localizedText_turkish.json",
    "localizedText_russia.json"};

/// What localization needs of a main menu. The menu's controller derives from this and calls
/// `LocalizationManager::attachMenu` once its scene is built.
class LanguageMenu : public Component {
public:
    /// Positions in `Objectsforchqange`. The first three make way for the language dialog.
    enum Object : std::size_t { FirstContent, SecondContent, ConsentContent, DialogHolder };

    std::array<Handle<Node>, 4> Objectsforchqange;
    Handle<Node> selectLanguage; ///< The language dialog, inside its holder.
    Vec2 PositionOfDialogue;     ///< Where the dialog comes to rest, in its parent's space.
};

/// The chosen language's table from English text to translation. The App owns it.
class LocalizationManager {
public:
    static inline LocalizationManager* instance = nullptr;

    /// Reads all seven files, throwing at the first mistake, and loads the saved language.
    LocalizationManager();
    ~LocalizationManager();
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    /// Takes the menu of the scene just built, and asks for a language when none was chosen.
    void attachMenu(LanguageMenu& menu);
    /// Loads one of `languageFiles`, remembers it, gives the menu back and translates the labels.
    void LoadLocalizedText(std::string_view fileName);
    /// Opens the language dialog again.
    void chandobject();

    /// The translation of an English text: "Localized text not found" when the table has none,
    /// and the text itself before the first load.
    [[nodiscard]] std::string GetLocalizedValue(std::string_view key) const;
    /// Whether a load was tried.
    [[nodiscard]] bool GetIsReady() const { return isReady_; }

    std::size_t selectedLanguage = 0;
    bool isLoad = false; ///< A language has been applied.

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    static Table readTable(std::string_view fileName);
    void CallingWithSavedLanguage();
    void waitForLoadingData();
    void giveMenuBack() const;
    void showMenuObject(LanguageMenu::Object object, bool shown) const;

    std::array<Table, languageFiles.size()> tables_;
    const Table* localizedText_ = nullptr; ///< Null when the last load found no file.
    Handle<LanguageMenu> menu_;
    bool hadMenu_ = false;
    bool isReady_ = false;
    mutable std::set<std::string, std::less<>> reportedKeys_;
};

/// `GetLocalizedValue`, for a text that is put together from translated pieces.
[[nodiscard]] std::string translate(std::string_view english);
/// The same, with `number` in place of the translation's "{}". A Russian one may also hold a noun
/// in its forms after 1, 2 and 5, of which the right one stays: "{} {монета/монеты/монет}".
[[nodiscard]] std::string translateWith(std::string_view sentence, int number);

} // namespace ladle
