#include "data/game_constants.hpp"
#include "gameplay/level/game_complete.hpp"
#include "gameplay/level/game_manager.hpp"
#include "gameplay/level/rate_prompt.hpp"
#include "scenes/kit.hpp"
#include "scenes/level/level_parts.hpp"

namespace ladle {
namespace {

constexpr Dialog::Pop resultPop{.peak = 1.2f, .seconds = 0.3f};
constexpr Dialog::Pop ratePop{.peak = 1.1f, .seconds = 0.3f};

// Both results have the chef in a column on the left and their figures on the right.
constexpr float chefX = -210;
constexpr float figuresX = 122;
constexpr float figuresWidth = 380;

std::vector<Handle<Node>> buildWayOut(Node& panel, GameComplete& result, std::string_view onward) {
    const float y = 84 - panel.size.y / 2;
    return {kit::iconButton(
                panel, "clickOnHome", "kit/home", {-135, y}, [&result] { result.clickOnHome(); },
                kit::Tone::Blue, 76),
            kit::iconTextButton(panel, "clickOnNext", "kit/play", onward, {50, y},
                                [&result] { result.clickOnNext(); }, kit::Tone::Green, {250, 76})};
}

/// Gives the row's number.
Label& buildRewardRow(Node& panel, int index, std::string_view icon, std::string_view name) {
    const float y = 150 - 68 * static_cast<float>(index);
    Node& row = kit::well(panel, {figuresX, y}, {figuresWidth, 60});
    kit::icon(row, icon, {-152, 0}, 48);
    kit::text(row, name, {-30, 0}, {176, 40}, kit::ink(25, kit::palette::softInk).left());
    return kit::label(row, "0", {116, 0}, {108, 44}, kit::ink(32).right());
}

std::vector<Handle<Node>> buildStars(Node& parent, Vec2 at) {
    std::vector<Handle<Node>> stars;
    for (const float side : {-1.f, 0.f, 1.f}) {
        const Vec2 place = at + Vec2{70 * side, 10 * std::abs(side)};
        Node& socket = kit::icon(parent, "kit/star-large-empty", place, 72).node();
        socket.rotation = 12 * side;
        Node& star = kit::icon(socket, "kit/star-large", {}, 72).node();
        kit::sparkles(star);
        stars.emplace_back(star);
    }
    return stars;
}

void buildWon(Node& parent, GameComplete& result) {
    GameComplete::WonView& view = result.won;
    Dialog& dialog =
        kit::dialog(parent, "LevelCompleteDialogue", "Level Complete!", {720, 490}, resultPop);
    Node& panel = dialog.panel();
    view.levelCompleteDialogue = dialog;
    kit::sunburst(dialog.node(), {}, 1100).setSiblingIndex(0);
    kit::icon(panel, "level/chef-proud", {chefX, 90}, 200);
    view.stars = buildStars(panel, {chefX, -24});
    view.levelText = kit::label(panel, "", {chefX, -84}, {220, 40}, kit::ink(30));
    view.totalCoinsText = buildRewardRow(panel, 0, "kit/coin", "Coins");
    view.gemsText = buildRewardRow(panel, 1, "kit/gem", "Gems");
    view.keyText = buildRewardRow(panel, 2, "kit/key", "Keys");
    view.comboText = buildRewardRow(panel, 3, "level/combo-back", "Combo Bonus");
    view.nextButtons = buildWayOut(panel, result, "Next");
    for (const Handle<Node>& button : view.nextButtons)
        button->setActive(false);
    kit::confetti(dialog.node(), {0, 120});
}

Node& buildSideTargetRow(Node& panel, int number) {
    const std::string_view rule = GameConstants::sideTargetText[static_cast<std::size_t>(number)];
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
    view.progressText = kit::label(score, "", {-30, 0}, {124, 60}, kit::ink(44).right());
    view.targetText =
        kit::label(score, "", {105, 0}, {140, 60}, kit::ink(44, kit::palette::softInk).left());
    for (int number = 1; number < std::ssize(GameConstants::sideTargetText); ++number)
        view.sideTarget.emplace_back(buildSideTargetRow(panel, number));
    buildWayOut(panel, result, "Continue");
}

void buildRate(Node& parent, RatePrompt& prompt) {
    constexpr Vec2 buttonSize{330, 72};
    prompt.rateDialogue = kit::dialog(parent, "RateDialogue", "Rate Us", {720, 460}, ratePop);
    Node& panel = prompt.rateDialogue->panel();
    kit::text(panel, "Do you like Ladle Lane?", {0, 136}, {620, 52}, kit::ink(32));
    kit::picture(panel, "level/chef-hopeful", {-190, -36});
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
    game.gameComplete = results.add<GameComplete>();
    game.gameComplete->gameManager = game;
    game.ratePrompt = results.add<RatePrompt>();
    game.ratePrompt->gameComplete = game.gameComplete;
    buildWon(results, *game.gameComplete);
    buildFailed(results, *game.gameComplete);
    buildRate(results, *game.ratePrompt);
}

} // namespace ladle
