/*
 * Translates labels in place while remembering the English behind them. `key` and the last
 * translation tell whether a label still shows what was written here or has received a new English
 * text. `LocalizedText` adds a default text, to which it returns when enabled or when the language
 * changes.
 */
#include "data/localized_text.hpp"

#include "data/localization_manager.hpp"
#include "engine/graphic.hpp"
#include "engine/node.hpp"

#include <stdexcept>

namespace ladle {

namespace {

constexpr float curvedFontSize = 10;

} // namespace

void LocalizedTextAssets::show(std::string_view english) {
    key = std::string(english);
    translation_ = translate(key);
    label().text = translation_;
}

void LocalizedTextAssets::showText() {
    // Not through an override: a text written by hand does not become the label's default.
    LocalizedTextAssets::show(englishText());
}

Label& LocalizedTextAssets::label() const {
    auto* found = node().get<Label>();
    if (!found)
        throw std::logic_error("The node '" + node().name + "' has no label to translate");
    return *found;
}

std::string LocalizedTextAssets::englishText() const {
    // Without this check a second pass would look up the translation as if it were English.
    return label().text == translation_ ? key : label().text;
}

void LocalizedText::show(std::string_view english) {
    LocalizedTextAssets::show(english);
    Defaltkey = key;
}

void LocalizedText::changeText() {
    if (wasShown_)
        show(Defaltkey);
}

void LocalizedText::onCreate() {
    // Reads the label, so the label must already be on the node; `label` throws otherwise.
    Defaltkey = englishText();
    label().style.bestFit = true;
}

void LocalizedText::onEnable() {
    node().takesTaps = false;
    wasShown_ = true;
    changeText();
}

void LocalizedText::onStart() {
    showText();
}

void LocalizedTextRecommended::showText() {
    LocalizedTextAssets::showText();
    label().style.size = curvedFontSize;
}

void LocalizedTextRecommend::onStart() {
    const auto* manager = LocalizationManager::instance;
    auto* image = node().get<Image>();
    // A list shorter than `languageFiles` leaves the image untouched for the languages it lacks.
    if (manager && image && manager->selectedLanguage < recommended.size())
        image->sprite = recommended[manager->selectedLanguage];
}

} // namespace ladle
