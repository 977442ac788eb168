#pragma once

#include "engine/component.hpp"
#include "engine/sprite.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace ladle {

/// Beside a label whose text is written at run time: translates it when asked to.
class LocalizedTextAssets : public Component {
public:
    /// Writes `english` into the label and translates it.
    void show(std::string_view english);
    /// Takes the label's text as the English key and replaces it by its translation.
    void showText();
    void updateText();

    std::string key; ///< The text last looked up.
};

/// Beside a label: keeps it in the player's language, shrinks it to fit and lets taps through.
/// `node.add<LocalizedText>()` is all that a label with a fixed text needs.
class LocalizedText : public LocalizedTextAssets {
public:
    /// Translates the label anew, after a change of language.
    void changeText();

    std::string Defaltkey; ///< The label's English text.
};

/// Beside a curved label: translates it and makes it small enough for its badge.
class LocalizedTextRecommended : public Component {
public:
    void showText();

    std::string key;
};

/// Beside an image: shows the picture of the player's language.
class LocalizedTextRecommend : public Component {
public:
    std::vector<Sprite> recommended; ///< In the order of `languageFiles`.
};

} // namespace ladle
