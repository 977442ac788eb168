#pragma once

#include "engine/component.hpp"
#include "engine/sprite.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace ladle {

class Label;

/// Beside a `Label` whose text is written at run time: translates it when asked to.
class LocalizedTextAssets : public Component {
public:
    /// Writes `english` into the label and translates it, whether the node is shown or not.
    virtual void show(std::string_view english);
    /// Takes the label's text as the English key and replaces it by its translation. A label that
    /// still shows its last translation keeps its key.
    virtual void showText();
    void updateText() { showText(); }

    std::string key; ///< The text last looked up.

protected:
    [[nodiscard]] Label& label() const;
    /// What the label says, in English.
    [[nodiscard]] std::string englishText() const;

private:
    std::string translation_;
};

/// Beside a `Label`: keeps it in the player's language, shrinks it to fit and lets taps through.
/// `node.add<LocalizedText>()`, after the label, is all that a fixed text needs.
class LocalizedText : public LocalizedTextAssets {
public:
    /// Also makes `english` the text that the label returns to.
    void show(std::string_view english) override;
    /// Translates `Defaltkey` anew; does nothing before the label was first shown.
    void changeText();

    /// The English text that the label returns to when it is shown again or the language changes.
    std::string Defaltkey;

protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;

private:
    bool wasShown_ = false;
};

/// Beside a curved `Label`: translates it and makes it small enough for its badge.
class LocalizedTextRecommended : public LocalizedTextAssets {
public:
    void showText() override;

protected:
    void onEnable() override { showText(); }
};

/// Beside an `Image`: shows the picture of the player's language.
class LocalizedTextRecommend : public Component {
public:
    std::vector<Sprite> recommended; ///< In the order of `languageFiles`.

protected:
    void onStart() override;
};

} // namespace ladle
