/*
 * Drives translation lookup, the language menu and the translating label components with small
 * language files written over the real ones. The Localization constructor writes Japanese and
 * Turkish texts and restarts the data, so each of its tests begins with them loaded. A test then
 * picks a language with choose(), adds labels or a menu to the scene, steps the engine and reads
 * back the text or the shown state. The chosen file name lives in the store, which is how it
 * survives restartData(). The last test leaves those small files out and compares the shipped
 * languages with each other.
 */
#include "data/localized_text.hpp"
#include "engine/graphic.hpp"
#include "engine/json.hpp"
#include "support/data_fixture.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace ladle {
namespace {

using testing::ElementsAre;

// The positions count as well as the names: position 1 must hold localizedText_japanes.json, and a
// later test expects selectedLanguage to be 5 once Turkish is chosen.
constexpr std::string_view japanese = languageFiles[1];
constexpr std::string_view turkish = languageFiles[5];

class Localization : public DataFixture {
protected:
    // The files are written before restartData(), which loads them. Japanese holds "Play" twice,
    // and the tests expect the first value, プレイ, so a repeated key must not overwrite the earlier
    // one.
    Localization() {
        writeLanguage(japanese,
                      R"({"key": "Play", "value": "プレイ"}, {"key": "Shop", "value": "店"},
                                   {"key": "Play", "value": "repeated"})");
        writeLanguage(turkish,
                      R"({"key": "Play", "value": "Oyna"}, {"key": "Shop", "value": "Dükkân"})");
        restartData();
    }

    // Doubled braces come out of fmt as single ones, so items X gives {"items": [X]}. Braces
    // inside the items are left alone, because they arrive as an argument and not as part of the
    // format; the Russian test relies on this.
    void writeLanguage(std::string_view file, std::string_view items) {
        replaceAsset(fmt::format("text/{}", file), fmt::format(R"({{"items": [{}]}})", items));
    }

    void choose(std::string_view file) { data_->localization.LoadLocalizedText(file); }

    // The handles and the dialogue position are filled in before attachMenu(), since the tests
    // read the shown state straight afterwards, without a step.
    LanguageMenu& buildMenu() {
        auto& menu = scene().addChild("Menu").add<LanguageMenu>();
        for (Handle<Node>& object : menu.Objectsforchqange)
            object = menu.node().addChild("Object");
        // The dialog hangs below the fourth object, so it can be seen only while that object is
        // shown.
        menu.selectLanguage = menu.Objectsforchqange[3]->addChild("Dialog");
        menu.PositionOfDialogue = {0, 20};
        data_->localization.attachMenu(menu);
        return menu;
    }

    static std::vector<bool> shownObjects(const LanguageMenu& menu) {
        std::vector<bool> shown;
        for (const Handle<Node>& object : menu.Objectsforchqange)
            shown.push_back(object->isShown());
        return shown;
    }

    // The node is shown or hidden before its components are added. With shown = false the
    // translator therefore meets its first showing only when a test activates the node.
    template <class Translator = LocalizedText>
    Label& addLabel(std::string_view english, bool shown = true) {
        Node& node = scene().addChild("Label");
        node.setActive(shown);
        Label& label = node.add<Label>(english);
        node.add<Translator>();
        return label;
    }
};

// With nothing stored, only the fourth object shows, and its dialog slides from x = -1600 to
// PositionOfDialogue within half a second. Choosing a language swaps the four states at once.
TEST_F(Localization, TheFirstRunAsksForALanguageAndLaterRunsRememberIt) {
    const LanguageMenu& menu = buildMenu();
    const Label& label = addLabel("Play");
    EXPECT_THAT(shownObjects(menu), ElementsAre(false, false, false, true));
    EXPECT_EQ(menu.selectLanguage->position.x, -1600);
    run(0.5);
    EXPECT_EQ(menu.selectLanguage->position, menu.PositionOfDialogue);
    EXPECT_EQ(label.text, "Play");

    choose(japanese);
    EXPECT_THAT(shownObjects(menu), ElementsAre(true, true, true, false));
    EXPECT_EQ(label.text, "プレイ");
    EXPECT_EQ(store().getString("isSelectedSelected"), "localizedText_japanes.json");

    // Neither the menu nor the label built after the restart is told a language, so both must get
    // it from the stored file name.
    restartData();
    EXPECT_THAT(shownObjects(buildMenu()), ElementsAre(true, true, true, false));
    EXPECT_EQ(addLabel("Shop").text, "店");
}

TEST_F(Localization, SettledConsentKeepsItsObjectAway) {
    // The third object would be shown after a choice, as in the test above; a stored ConsentValue
    // of 2 keeps it hidden.
    store().setInt("ConsentValue", 2);
    const LanguageMenu& menu = buildMenu();
    choose(turkish);
    EXPECT_THAT(shownObjects(menu), ElementsAre(true, true, false, false));
}

TEST_F(Localization, AChangeOfLanguageReachesShownHiddenAndRewrittenLabels) {
    choose(japanese);
    const Label& shown = addLabel("Play");
    const Label& neverShown = addLabel("Play", false);
    const Label& rewritten = addLabel("Play", false);
    // The new key is given while the label is still hidden and has not been shown once. It must
    // outlast the first showing, or the label would end as "Oyna".
    rewritten.node().get<LocalizedText>()->show("Shop");
    step();

    choose(turkish);
    neverShown.node().setActive(true);
    rewritten.node().setActive(true);
    step();
    EXPECT_EQ(shown.text, "Oyna");
    EXPECT_EQ(neverShown.text, "Oyna");
    EXPECT_EQ(rewritten.text, "Dükkân");
}

TEST_F(Localization, ATextWrittenByHandLastsUntilTheLabelIsShownAgain) {
    choose(turkish);
    Label& label = addLabel("Play");
    auto& localized = *label.node().get<LocalizedText>();
    label.text = "Shop";
    // updateText() takes the label's present text, "Shop", as the key. The key from the label's
    // creation is still kept, so hiding and showing the label brings back "Play" as "Oyna".
    localized.updateText();
    step();
    EXPECT_EQ(label.text, "Dükkân");

    label.node().setActive(false);
    label.node().setActive(true);
    EXPECT_EQ(label.text, "Oyna");
}

TEST_F(Localization, TheRecommendationBadgesFollowTheLanguage) {
    choose(japanese);
    const SpriteInfo englishPicture, japanesePicture;
    auto& image = scene().addChild("Badge").add<Image>(&englishPicture);
    // The pictures stand in the order of languageFiles, so Japanese, at position 1, takes the
    // second one. Only their addresses are compared.
    image.node().add<LocalizedTextRecommend>().recommended = {&englishPicture, &japanesePicture};
    const Label& curved = addLabel<LocalizedTextRecommended>("Shop");
    step();
    EXPECT_EQ(image.sprite, &japanesePicture);
    EXPECT_EQ(curved.text, "店");
    EXPECT_EQ(curved.style.size, 10);
}

// The three forms are for one, few and many. The last digit decides, so 21 goes with 1 and 102
// with 4, except that numbers ending in 11 to 14 take the third form, as 11 and 112 do.
TEST_F(Localization, ARussianNounAgreesWithItsNumber) {
    const std::string_view russian = languageFiles[6];
    writeLanguage(russian, R"({"key": "{} Coins", "value": "+{} {монета/монеты/монет}!"})");
    restartData();
    choose(russian);
    // Each expected text also supplies its number: std::stoi accepts the plus sign and stops at
    // the space, so "+21 монета!" gives 21.
    for (const std::string said : {"+1 монета!", "+4 монеты!", "+5 монет!", "+11 монет!",
                                   "+21 монета!", "+40 монет!", "+102 монеты!", "+112 монет!"})
        EXPECT_EQ(translateWith("{} Coins", std::stoi(said)), said);
}

TEST_F(Localization, AMissingKeyOrFileShowsTheStandInText) {
    choose(turkish);
    // Keys are case-sensitive: "play" does not find "Play".
    EXPECT_EQ(translate("play"), "Localized text not found");

    // A file that can't be found leaves no translations in use, not even the Turkish ones, while
    // the selected position and the stored name stay as they were.
    choose("localizedText_latin.json");
    EXPECT_EQ(translate("Play"), "Localized text not found");
    EXPECT_EQ(data_->localization.selectedLanguage, 5);
    EXPECT_EQ(store().getString("isSelectedSelected"), turkish);
}

// The stored name is not in languageFiles, so it must not be followed as a path. English is used
// and its file name is written back to the store.
TEST_F(Localization, ASaveThatNamesNoKnownLanguageGetsEnglish) {
    store().setInt("isLanguageSelected", 1);
    store().setString("isSelectedSelected", "../economy.json");
    restartData();
    EXPECT_EQ(translate(GameConstants::sideTargetText[1]), GameConstants::sideTargetText[1]);
    EXPECT_EQ(store().getString("isSelectedSelected"), languageFiles[0]);
}

// Nothing chooses Turkish here, yet its item without a "value" stops the load, so a mistake shows
// up whichever language is in use.
TEST_F(Localization, AMalformedFileStopsTheLoadWhateverTheLanguage) {
    writeLanguage(turkish, R"({"key": "Play"})");
    EXPECT_THAT(loadError(), testing::ContainsRegex("localizedText_turkish.json.*value"));
}

using ShippedTexts = EngineFixture;

TEST_F(ShippedTexts, EveryLanguageTranslatesTheSameKeysOnce) {
    const auto keysOf = [](std::string_view file) {
        std::vector<std::string> keys;
        for (const Json& item : Json::load(fmt::format("text/{}", file))["items"].items()) {
            keys.push_back(item["key"].asString());
            EXPECT_NE(item["value"].asString(), "") << file << ": " << keys.back();
        }
        // Sorting lets files list their keys in different orders and still compare equal. It also
        // puts repeated keys side by side, where adjacent_find can see them.
        std::ranges::sort(keys);
        EXPECT_EQ(std::ranges::adjacent_find(keys), keys.end()) << file;
        return keys;
    };
    const auto english = keysOf(languageFiles[0]);
    for (const std::string_view file : languageFiles)
        EXPECT_EQ(keysOf(file), english) << file;
}

} // namespace
} // namespace ladle
