/*
 * Builds stoves and raw items from layout entries whose kind is a row of the matching table. A
 * stove gets its body picture first, then the parts that stoves share, and last the behaviour that
 * the row's build value selects, which receives those parts. A raw item has its pictures regrouped
 * by upgrade level before its behaviour is added. Both builders return false for a kind outside
 * their table, so that another family can try it.
 */
#include "scenes/tables/stove_builder.hpp"

#include "engine/graphic.hpp"
#include "kitchen/stoves/batch_stoves.hpp"
#include "kitchen/stoves/frame_stoves.hpp"
#include "kitchen/stoves/ovens.hpp"
#include "kitchen/stoves/raw_items.hpp"
#include "kitchen/stoves/stove_kinds.hpp"

#include <algorithm>

namespace ladle {

namespace {

using Build = StoveKind::Build;

// Added to an offset that is already flipped, so the positive 22 lifts the smoke above the item.
constexpr Vec2 smokeAboveItem{0, 22};
// Passes through the flip in StationPlan::offset, so -16 puts the ring 16 above the stove's
// origin: the opposite sign convention to smokeAboveItem.
constexpr Vec2 usualRingOffset{-60, -16};

Node& addPart(Node& stove, std::string_view name, Vec2 at, Sprite picture, bool shown) {
    Node& part = stove.addChild(name, at);
    part.add<Image>(picture);
    part.setActive(shown);
    return part;
}

/// The picture that the entry's `member` names, or null when it names none.
Node* addOptionalPart(const StationPlan& plan, const std::string& member, bool shown) {
    if (!plan.entry.find(member))
        return nullptr;
    const Vec2 at = plan.offset("item");
    // A part without a place of its own lies on the item: "lid" is placed by "lidAt" if the entry
    // has it, else by "item", else at the origin.
    const std::string place = member + "At";
    return &addPart(plan.node, member, plan.entry.find(place) ? plan.offset(place) : at,
                    plan.sprite(plan.art(member)), shown);
}

void addSmokes(const StationPlan& plan, Stove::Parts& parts) {
    const Vec2 at = plan.offset("item") + smokeAboveItem;
    parts.cookingSmoke = addSmoke(plan.node, at);
    parts.burntSmoke = addSmoke(plan.node, at, "level/smoke");
    // Puffs rise for as long as their node is shown, so both kinds start switched off.
    parts.cookingSmoke->setActive(false);
    parts.burntSmoke->setActive(false);
}

Stove::Parts addParts(const StationPlan& plan, const StoveKind& kind) {
    Stove::Parts parts;
    parts.shownWhenUnlocked = addOptionalPart(plan, "flame", false);
    parts.positionOfItem = plan.node.addChild("positionOfItem", plan.offset("item"));
    parts.positionOfItem->setScale(plan.entry.floatOr("itemScale", 1));
    parts.LidForCooking = addOptionalPart(plan, "lid", false);
    parts.cover = addOptionalPart(plan, "cover", true);
    // A yogurt machine leaves both smoke parts unset, so code shared by the stoves must not count
    // on them.
    if (kind.build != Build::Yogurt)
        addSmokes(plan, parts);
    parts.lockOfStove = addLock(plan.node, plan.offset("item"));
    parts.lockOfStove->setActive(false);
    parts.timer = plan.addRing(plan.node, {}, usualRingOffset);
    return parts;
}

FrameStove::Frames framesOf(const StationPlan& plan) {
    const std::string art = plan.art();
    // Frame 0 of the floating run decides. Without it the cooking run fills both roles, so only
    // the placing, cooking and burning runs are required.
    const bool floats = plan.findSprite(art + "-floating-0");
    return {
        .rawToCookAnimation = plan.frames(art + "-placing"),
        .justCookAnimation = plan.frames(art + "-cooking"),
        .floatingAnimation = plan.frames(art + (floats ? "-floating" : "-cooking")),
        .cookToBurnAnimation = plan.frames(art + "-burning"),
    };
}

void addPizzaOven(const StationPlan& plan, const StoveKind& kind, const Stove::Parts& parts) {
    Node& shadow = addPart(plan.node, "ShadowOfPizza", plan.offset("item"),
                           plan.sprite(plan.art() + "-shadow"), false);
    // The shadow is created after the shared parts. Index 0 moves it ahead of them among the
    // children, which puts it beneath the item instead of over it.
    shadow.setSiblingIndex(0);
    const Node& light = addPart(plan.node, "PizzaStoveLight", plan.offset("light"),
                                plan.sprite(plan.art() + "-stove-light"), false);
    plan.add<PizzaStove>(kind, plan.number, parts, *light.get<Image>(), shadow);
}

FrozenYougurtMachine::Look yogurtLookOf(const StationPlan& plan, const std::string& body) {
    FrozenYougurtMachine::Look look{
        .FryerImage = plan.levels(body),
        .streamOffset = plan.offset("stream"),
        .AnimatedSpritesUpgrades = plan.framesByLevel(plan.art() + "-pour"),
    };
    for (std::size_t cup = 0; cup < look.PositionOfItem.size(); ++cup)
        look.PositionOfItem[cup] = plan.offsetAt("cups", cup);
    return look;
}

void addStove(const StationPlan& plan, const StoveKind& kind) {
    // The default is a base name, not yet a picture: "patty" gives "patty-stove", which may stand
    // for one picture or for three levels.
    const std::string body = plan.entry.stringOr("body", plan.art() + "-stove");
    // The node starts with the level 0 picture. The fryer and the yogurt machine are handed all
    // three levels below.
    plan.node.add<Image>(plan.levels(body).front());
    const Stove::Parts parts = addParts(plan, kind);
    switch (kind.build) {
    case Build::Plain: plan.add<Stove>(kind, plan.number, parts); break;
    case Build::Frames: plan.add<FrameStove>(kind, plan.number, parts, framesOf(plan)); break;
    case Build::Dosa:
        plan.add<DosaStove>(kind, plan.number, parts, plan.frames(plan.art() + "-placing"));
        break;
    case Build::Waffle:
        plan.add<WaffoleMaker>(kind, plan.number, parts, plan.sprite(body),
                               plan.sprite(body + "-closed"));
        break;
    case Build::PizzaOven: addPizzaOven(plan, kind, parts); break;
    case Build::Fryer: plan.add<FriesFryer>(kind, plan.number, parts, plan.levels(body)); break;
    case Build::Yogurt:
        plan.add<FrozenYougurtMachine>(kind, plan.number, parts, yogurtLookOf(plan, body));
        break;
    }
}

std::array<CookingItem::Pictures, 3> picturesOf(const StationPlan& plan, const RawItemKind& kind) {
    const std::string art = plan.art();
    // An item burns if at least one stove row cooks it and has a burning time. If none does, the
    // cooked pictures stand in for the burnt ones, and the art needs no "-burnt" picture.
    const bool burns = std::ranges::any_of(stoveKinds, [&](const StoveKind& stove) {
        return stove.cooks == kind.item && stove.burningTime;
    });
    const auto onCounter = plan.levels(plan.entry.stringOr("tray", art) + "-tray");
    const auto raw = plan.levels(art + "-raw");
    const auto cooked = plan.levels(art + "-cooked");
    const auto burnt = burns ? plan.levels(art + "-burnt") : cooked;
    const auto onPlate = plan.levels(art);
    std::array<CookingItem::Pictures, 3> pictures;
    // Turns five sets of three levels into three sets of five pictures, so that pictures[1] holds
    // all that an item shows at level 1. The order in the braces must follow the fields of
    // CookingItem::Pictures.
    for (std::size_t level = 0; level < pictures.size(); ++level)
        pictures[level] = {onCounter[level], raw[level], cooked[level], burnt[level],
                           onPlate[level]};
    return pictures;
}

} // namespace

bool buildRawItem(const StationPlan& plan) {
    const RawItemKind* kind = plan.rowIn(rawItemKinds);
    // The item is already listed in the kitchen when byDefaultUnlock is set, so enlisting it
    // cannot depend on that flag.
    if (kind)
        plan.add<CookingItem>(*kind, picturesOf(plan, *kind)).byDefaultUnlock =
            plan.entry.boolOr("byDefaultUnlock", false);
    return kind;
}

bool buildStove(const StationPlan& plan) {
    const StoveKind* kind = plan.rowIn(stoveKinds);
    if (kind)
        addStove(plan, *kind);
    return kind;
}

} // namespace ladle
