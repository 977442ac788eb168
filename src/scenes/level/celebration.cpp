/*
 * Adds the effects of a won level to the dialog's panel: sparkles at the stars, confetti, and a
 * pile of coins that drops in and bursts. The nodes are built hidden and wired to their
 * controllers in advance. `Celebration` then starts both controllers, reading the level number at
 * that moment and not when the panel is built. Clip and particles run in real time, so they play
 * even if the game's time is stopped.
 */
#include "data/items_economy.hpp"
#include "engine/animator.hpp"
#include "frontend/effects/coins_animation.hpp"
#include "frontend/effects/star_effects.hpp"
#include "scenes/kit.hpp"
#include "scenes/level/level_parts.hpp"

namespace ladle {
namespace {

constexpr float secondsBetweenStars = 0.45f;
constexpr float dropSeconds = 1.1f;
constexpr float dropHeight = 700;

/// Sets the won dialog's effects off when the dialog is shown.
class Celebration : public Component {
public:
    Celebration(vfxController& stars, CoinsAnimation& takings) : stars_(stars), takings_(takings) {}

protected:
    void onStart() override {
        stars_->ChangedLevel(ItemsEconomy::instance->subLevelNumber + 1);
        takings_->giveCoins();
    }

private:
    Handle<vfxController> stars_;
    Handle<CoinsAnimation> takings_;
};

// `stars` needs an entry for each place in `starFX`, or `at` throws. The sparkles take the
// position of each star's parent, which fits as long as that parent stands directly on the panel,
// because the nodes in between have no offset.
vfxController& addStarEffects(Node& panel, const std::vector<Handle<Node>>& stars) {
    auto& effects = panel.addChild("StarEffects").add<vfxController>();
    Node& bursts = effects.node().addChild("Bursts");
    auto& lighter = bursts.add<starFxController>();
    lighter.delay = secondsBetweenStars;
    for (std::size_t star = 0; star < lighter.starFX.size(); ++star)
        lighter.starFX[star] = kit::sparkles(bursts, stars.at(star)->parent()->position);
    Node& confetti = kit::confetti(effects.node(), {0, 120});
    // A burst goes off when its node is shown, so these have to start hidden.
    bursts.setActive(false);
    confetti.setActive(false);

    effects.starFxPrefabs.front() = {bursts};
    effects.bgFxPrefabs = {nullptr, confetti};
    // Points at the confetti; entry 0 is empty.
    effects.currentBgFx = 1;
    return effects;
}

// Falls from 700 at phase 0 to 0 at phase 0.7, faster and faster: half of the fall's time leaves
// it at 525. The rest is one bounce, a parabola that peaks at 30 at phase 0.85 and ends at 0.
void dropAndBounce(Node& pile, float phase) {
    constexpr float landing = 0.7f;
    const float fall = phase / landing, bounce = (phase - landing) / (1 - landing);
    pile.position.y =
        phase < landing ? dropHeight * (1 - fall * fall) : 120 * bounce * (1 - bounce);
}

CoinsAnimation& addTakings(Node& panel) {
    // Measured from the panel's lower left corner, 4 to the right and 44 up.
    Node& spot = panel.addChild("Takings", Vec2{4, 44} - panel.size / 2);
    spot.size = {110, 100};
    auto& takings = spot.add<CoinsAnimation>();
    takings.coins = kit::picture(spot, "kit/coin-pile").node();
    std::vector<Clip> clips{
        {.name = "drop", .seconds = dropSeconds, .loops = false, .pose = dropAndBounce}};
    takings.coinAnimation = takings.coins->add<Animator>(std::move(clips), TimeBase::Real);
    takings.coinsParticles = spot.addChild("Burst");
    takings.coinsParticles->add<Particles>(ParticleStyle{.sprites = {sprite("kit/coin")},
                                                         .count = 16,
                                                         .lifetime = 1.1f,
                                                         .spread = 80,
                                                         .speed = 720,
                                                         .gravity = 1300,
                                                         .startScale = 0.7f,
                                                         .spin = 360,
                                                         .timeBase = TimeBase::Real});
    spot.setActive(false);
    return takings;
}

} // namespace

void buildCelebration(Node& panel, const std::vector<Handle<Node>>& stars) {
    // Built first, so that sparkles and confetti are drawn over the coins.
    CoinsAnimation& takings = addTakings(panel);
    panel.add<Celebration>(addStarEffects(panel, stars), takings);
}

} // namespace ladle
