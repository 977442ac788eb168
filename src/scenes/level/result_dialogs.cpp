/*
 * Builds the won, failed and rate dialogs under one node that carries both GameComplete and
 * RatePrompt. The won and failed dialogs fill separate views of the same GameComplete, and their
 * buttons call its handlers, while RatePrompt keeps a handle to it. Texts start empty or at "0"
 * and are kept as handles for the result to fill in. The foot of both result panels comes from one
 * function, and a small component there closes the gaps when buttons come or go.
 */
#include "data/game_constants.hpp"
#include "gameplay/level/game_complete.hpp"
#include "gameplay/level/game_manager.hpp"
#include "gameplay/level/rate_prompt.hpp"
#include "scenes/kit.hpp"
#include "scenes/level/level_parts.hpp"
#include "services/tallyvane.hpp"

#include <algorithm>
#include <iterator>

namespace ladle {
namespace {

constexpr Dialog::Pop resultPop{.peak = 1.2f, .seconds = 0.3f};
constexpr Dialog::Pop ratePop{.peak = 1.1f, .seconds = 0.3f};

// Both results have the chef in a column on the left and their figures on the right.
constexpr float chefX = -210;
constexpr float figuresX = 122;
constexpr float figuresWidth = 380;
constexpr float buttonHeight = 76;

/// Sets buttons that were made at the origin side by side, along the panel's foot.
void lineUp(const Node& panel, const std::vector<Handle<Node>>& buttons) {
    constexpr float gap = 10;
    // Starts one gap short because n buttons have n - 1 gaps between them. Buttons 76 and 240 wide
    // give -10 + 86 + 250 = 326, so the row begins at -163 and the centres fall at -125 and 43. An
    // empty list places nothing.
    float width = -gap;
    for (const Handle<Node>& button : buttons)
        width += gap + button->size.x;
    for (float left = -width / 2; const Handle<Node>& button : buttons) {
        // Measured up from the lower edge: in a panel 490 high the buttons' centres are at 84 -
        // 245 = -161.
        button->position = {left + button->size.x / 2, 84 - panel.size.y / 2};
        left += button->size.x + gap;
    }
}

/// Keeps the shown buttons of a panel's foot lined up, so that none leaves a gap when it goes, as
/// the video button does once its reward is paid.
class ButtonRow : public Component {
public:
    // Has to be added to the panel itself, since lineUp measures the node that this component sits
    // on. The order given here is the order on screen, from left to right.
    explicit ButtonRow(std::vector<Handle<Node>> buttons) : buttons_(std::move(buttons)) {}

private:
    void onUpdate(float /*seconds*/) override {
        std::vector<Handle<Node>> shown;
        std::ranges::copy_if(buttons_, std::back_inserter(shown),
                             [](const Handle<Node>& button) { return button->isActive(); });
        // Compares the buttons themselves and not their number, so swapping one for another also
        // sets the row anew. Nothing is moved while the same ones stay shown.
        if (shown == shown_)
            return;
        shown_ = std::move(shown);
        lineUp(node(), shown_);
    }

    std::vector<Handle<Node>> buttons_;
    std::vector<Handle<Node>> shown_;
};

Node& buildWatchButton(Node& panel, GameComplete& result) {
    Node& button = kit::button(
        panel, "clickOnWatch", {}, {230, buttonHeight}, [&result] { result.clickOnWatch(); },
        kit::Tone::Gold);
    kit::icon(button, "kit/video", {-76, kit::faceLift}, 48);
    // Both result dialogs add their label to this one list, so a change of the reward's text can
    // reach the two buttons.
    result.watchVideoText.emplace_back(
        kit::label(button, "", {26, kit::faceLift}, {150, 56}, kit::outlined(28)));
    return button;
}

Node& buildReplayButton(Node& panel, GameComplete& result) {
    Node& button = kit::iconButton(
        panel, "clickOnReplay", "kit/replay", {}, [&result] { result.clickOnReplay(); },
        kit::Tone::Gold, buttonHeight);
    kit::icon(button, "kit/video", {22, 34}, 36);
    return button;
}

// Both results offer home, the video and the way on. Only a failed level adds replay, and only a
// won one adds the social page, if a link to it is set. The returned list lets the caller hide or
// show the buttons.
std::vector<Handle<Node>> buildWayOut(Node& panel, GameComplete& result, bool hasWon) {
    std::vector<Handle<Node>> buttons{kit::iconButton(
        panel, "clickOnHome", "kit/home", {}, [&result] { result.clickOnHome(); }, kit::Tone::Blue,
        buttonHeight)};
    if (!hasWon)
        buttons.emplace_back(buildReplayButton(panel, result));
    buttons.emplace_back(buildWatchButton(panel, result));
    buttons.emplace_back(kit::iconTextButton(
        panel, "clickOnNext", "kit/play", hasWon ? "Next" : "Continue", {},
        [&result] { result.clickOnNext(); }, kit::Tone::Green, {240, buttonHeight}));
    if (hasWon && !Tallyvane::Instance().links.socialPage.empty())
        buttons.emplace_back(kit::iconButton(
            panel, "openFacebookPage", "kit/thumbs-up", {},
            [&result] { result.openFacebookPage(); }, kit::Tone::Blue, buttonHeight));
    // Every button was made at the origin, so the row is set once here instead of leaving them
    // piled up until ButtonRow's first update.
    lineUp(panel, buttons);
    panel.add<ButtonRow>(buttons);
    return buttons;
}

/// Gives the row's number.
Label& buildRewardRow(Node& panel, int index, std::string_view icon, std::string_view name) {
    // Rows 0 to 3 lie at 150, 82, 14 and -54. Each is 60 high, which leaves 8 between them.
    const float y = 150 - 68 * static_cast<float>(index);
    Node& row = kit::well(panel, {figuresX, y}, {figuresWidth, 60});
    kit::icon(row, icon, {-152, 0}, 48);
    kit::text(row, name, {-30, 0}, {176, 40}, kit::ink(25, kit::palette::softInk).left());
    return kit::label(row, "0", {116, 0}, {108, 44}, kit::ink(32).right());
}

std::vector<Handle<Node>> buildStars(Node& parent, Vec2 at) {
    std::vector<Handle<Node>> stars;
    for (const float side : {-1.f, 0.f, 1.f}) {
        // The outer stars stand 70 to each side and 10 higher than the middle one, and lean
        // outwards by 12 degrees. The list keeps them from left to right.
        const Vec2 place = at + Vec2{70 * side, 10 * std::abs(side)};
        Node& socket = kit::icon(parent, "kit/star-large-empty", place, 72).node();
        socket.rotation = 12 * side;
        // The full star is a child of its empty socket, so it takes over the place and tilt, and
        // the socket remains to be seen while the star is hidden.
        stars.emplace_back(kit::icon(socket, "kit/star-large", {}, 72).node());
    }
    return stars;
}

void buildWon(Node& parent, GameComplete& result) {
    GameComplete::WonView& view = result.won;
    Dialog& dialog =
        kit::dialog(parent, "LevelCompleteDialogue", "Level Complete!", {720, 490}, resultPop);
    Node& panel = dialog.panel();
    view.levelCompleteDialogue = dialog;
    // Moved to the front of the siblings, which puts the rays behind the panel.
    kit::sunburst(dialog.node(), {}, 1100).setSiblingIndex(0);
    kit::icon(panel, "level/chef-proud", {chefX, 90}, 200);
    view.stars = buildStars(panel, {chefX, -24});
    view.levelText = kit::label(panel, "", {chefX, -84}, {220, 40}, kit::ink(30));
    view.totalCoinsText = buildRewardRow(panel, 0, "kit/coin", "Coins");
    view.gemsText = buildRewardRow(panel, 1, "kit/gem", "Gems");
    view.keyText = buildRewardRow(panel, 2, "kit/key", "Keys");
    view.comboText = buildRewardRow(panel, 3, "level/combo-back", "Combo Bonus");
    view.nextButtons = buildWayOut(panel, result, true);
    // Hidden until the result shows them; ButtonRow then notices the change and lines up those
    // that are active.
    for (const Handle<Node>& button : view.nextButtons)
        button->setActive(false);
    buildCelebration(panel, view.stars);
}

Node& buildSideTargetRow(Node& panel, int number) {
    const std::string_view rule = GameConstants::sideTargetText[static_cast<std::size_t>(number)];
    // All side-target rows lie at this same place, so no more than one should be active at a time.
    Node& row = panel.addChild("SideTarget", {figuresX, -50});
    row.addChild("Icon", {-152, 0}).add<Image>(iconOfSideTarget(number));
    kit::text(row, rule, {40, 0}, {296, 68}, kit::ink(23).left());
    return row;
}

void buildFailed(Node& parent, GameComplete& result) {
    GameComplete::FailedView& view = result.failed;
    view.levelFailDialogue =
        kit::dialog(parent, "LevelFailDialogue", "Level Failed", {720, 450}, resultPop);
    Node& panel = view.levelFailDialogue->panel();
    kit::picture(panel, "level/chef-sad", {chefX, 46});
    view.levelText = kit::label(panel, "", {figuresX, 130}, {figuresWidth, 46}, kit::ink(34));
    Node& score = kit::well(panel, {figuresX, 46}, {figuresWidth, 96});
    view.targetImageOnLevelFail = kit::icon(score, "kit/coin", {-136, 0}, 70);
    // The score and the target read as one figure: the first ends at -30 + 62 = 32 and the second
    // begins at 105 - 70 = 35.
    view.progressText = kit::label(score, "", {-30, 0}, {124, 60}, kit::ink(44).right());
    view.targetText =
        kit::label(score, "", {105, 0}, {140, 60}, kit::ink(44, kit::palette::softInk).left());
    // Entry 0 gets no row, so the row of side target n is found at index n - 1.
    for (int number = 1; number < std::ssize(GameConstants::sideTargetText); ++number)
        view.sideTarget.emplace_back(buildSideTargetRow(panel, number));
    buildWayOut(panel, result, false);
}

void buildRate(Node& parent, RatePrompt& prompt) {
    constexpr Vec2 buttonSize{330, 72};
    prompt.rateDialogue = kit::dialog(parent, "RateDialogue", "Rate Us", {720, 460}, ratePop);
    Node& panel = prompt.rateDialogue->panel();
    kit::text(panel, "Do you like Ladle Lane?", {0, 136}, {620, 52}, kit::ink(32));
    kit::picture(panel, "level/chef-hopeful", {-190, -36});
    // The three buttons are 88 apart and 72 high, at 46, -42 and -130, which leaves 16 between
    // them.
    kit::iconTextButton(
        panel, "clickOnLikeButton", "kit/heart", "I like it!", {130, 46},
        [&prompt] { prompt.clickOnLikeButton(); }, kit::Tone::Green, buttonSize);
    kit::textButton(
        panel, "clickOnDontLikeButton", "Not really", {130, -42},
        [&prompt] { prompt.clickOnDontLikeButton(); }, kit::Tone::Blue, buttonSize);
    kit::textButton(
        panel, "clickOnNotNow", "Not now", {130, -130}, [&prompt] { prompt.clickOnNotNow(); },
        kit::Tone::Cream, buttonSize);
}

} // namespace

void buildResultDialogs(Node& parent, GameManager& game) {
    Node& results = parent.addChild("GameComplete");
    // Stored before any dialog is built, because the builders below work on the component through
    // this handle.
    game.gameComplete = results.add<GameComplete>();
    game.gameComplete->gameManager = game;
    game.ratePrompt = results.add<RatePrompt>();
    game.ratePrompt->gameComplete = game.gameComplete;
    buildWon(results, *game.gameComplete);
    buildFailed(results, *game.gameComplete);
    buildRate(results, *game.ratePrompt);
}

} // namespace ladle
