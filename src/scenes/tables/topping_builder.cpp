/*
 * Builds toppings and the fries holder from layout entries. A topping first gets the look that all
 * kinds share, then the extra pictures and nodes of its build, and then the behaviour that
 * receives both. Several picture sets are optional and fall back to one already loaded, so plain
 * art needs few files. A kind that neither builder knows yields false and leaves the node
 * untouched.
 */
#include "scenes/tables/topping_builder.hpp"

#include "engine/graphic.hpp"
#include "kitchen/toppings/timed_toppings.hpp"
#include "kitchen/toppings/topping_fryer.hpp"
#include "kitchen/toppings/topping_kinds.hpp"

namespace ladle {

namespace {

LevelPictures levelsOr(const StationPlan& plan, const std::string& base,
                       const LevelPictures& fallback) {
    return plan.hasLevels(base) ? plan.levels(base) : fallback;
}

// The outer index is the level of the dish, the inner one the topping's own. For "cheese", a dish
// at level 1 uses "cheese-on-1-0" to "cheese-on-1-2", or "cheese-on-1" for all three, or the plain
// set if neither exists.
std::array<LevelPictures, 3> setsByDishLevel(const StationPlan& plan, const std::string& base) {
    const LevelPictures plain = plan.levels(base);
    return {plain, levelsOr(plan, base + "-on-1", plain), levelsOr(plan, base + "-on-2", plain)};
}

Topping::Look lookOf(const StationPlan& plan, const ToppingKind& kind) {
    const std::string art = plan.art();
    // A kind with a top bun needs two sets on the plate: the art "bun" is read as "bun-bottom" and
    // "bun-top", and "bun" itself is not looked up for the plate.
    const bool isPair = !kind.topBun.empty();
    Topping::Look look{
        .onCounter = plan.levels(plan.entry.stringOr("body", art + "-tray")),
        .onPlate = setsByDishLevel(plan, isPair ? art + "-bottom" : art),
        .Upgraded0CookedImages = plan.findSprite(art + "-cooked-0"),
    };
    if (isPair)
        look.topBun = setsByDishLevel(plan, art + "-top");
    // The lock and the picture beside the topping hang on the place, not on the station's node, so
    // they stay put when the station moves or scales itself. They still take the layout's scale.
    Node& place = *plan.node.parent();
    if (kind.showsLock)
        look.Lock = addLock(place, {});
    if (plan.entry.find("beside")) {
        look.Openlatis = place.addChild("Openlatis", plan.offset("besideAt"));
        look.Openlatis->add<Image>(plan.sprite(plan.art("beside")));
    }
    return look;
}

Cutter::Cut cutOf(const StationPlan& plan) {
    Cutter::Cut cut{
        .cutAnimation = plan.framesByLevel(plan.art() + "-cutting"),
        .onionCutInPlate = plan.levels(plan.art() + "-cut"),
    };
    // The blade is optional and starts as an image without a picture. Without the member,
    // cut.blade stays unset.
    if (plan.entry.find("blade"))
        cut.blade = plan.node.addChild("Blade", plan.offset("blade")).add<Image>();
    return cut;
}

Mixer::Mix mixOf(const StationPlan& plan, const Topping::Look& look) {
    // A mixer without bowl art shows its counter pictures as the bowl, which is why the look must
    // be complete before this runs. The sauce and the whisk have no such fallback.
    return {
        .bowl = levelsOr(plan, plan.art() + "-bowl", look.onCounter),
        .sauce = plan.levels(plan.art() + "-mixed"),
        .whisk = plan.levels(plan.art() + "-whisk"),
    };
}

ToppingFryer::Basket basketOf(const StationPlan& plan) {
    const std::string art = plan.art();
    return {
        .raw = plan.levels(art + "-raw"),
        .cooked = plan.levels(art + "-cooked"),
        .burnt = plan.levels(art + "-burnt"),
        .TableSprites = plan.levels(art + "-portion"),
        .timeOfStoveForCook = plan.entry["seconds"].asSeconds(),
        .positionOfItem = plan.node.addChild("positionOfItem", plan.offset("item")),
        .timer = plan.addRing(plan.node),
    };
}

Topping& addTopping(const StationPlan& plan, const ToppingKind& kind) {
    const Topping::Look look = lookOf(plan, kind);
    switch (kind.build) {
    case ToppingKind::Build::Bun:
        // Without "-upgraded" art, the bun reuses its pictures for a dish at level 0.
        return plan.add<Bun>(kind, look, levelsOr(plan, plan.art() + "-upgraded", look.onPlate[0]));
    case ToppingKind::Build::Cutter: return plan.add<Cutter>(kind, look, cutOf(plan));
    case ToppingKind::Build::Mixer: return plan.add<Mixer>(kind, look, mixOf(plan, look));
    case ToppingKind::Build::Fryer: return plan.add<ToppingFryer>(kind, look, basketOf(plan));
    // Plain leaves the switch for the return below, which builds a topping from the shared look
    // alone.
    case ToppingKind::Build::Plain: break;
    }
    return plan.add<Topping>(kind, look);
}

} // namespace

bool buildTopping(const StationPlan& plan) {
    const ToppingKind* kind = plan.rowIn(toppingKinds);
    if (kind)
        addTopping(plan, *kind).byDefaultUnlock = plan.entry.boolOr("byDefaultUnlock", false);
    return kind;
}

bool buildToppingHolder(const StationPlan& plan) {
    // This holder has no row in toppingKinds, so its name is compared directly, and before
    // anything is added to the node.
    if (plan.kind != "FriesHolderNew")
        return false;
    plan.node.add<Image>(plan.sprite(plan.art() + "-holder"));
    plan.add<FriesHolderNew>(plan.number);
    return true;
}

} // namespace ladle
