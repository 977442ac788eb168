/*
 * Builds the side order stations of a kitchen from their plans. buildSideOrder first looks for a
 * kind with a builder of its own, then tries makers, dispensers, holders and jug glasses in turn.
 * Those four return false before they add anything when the kind is not theirs, which is what
 * makes trying them in a row possible. A builder gathers pictures, offsets and layer images into a
 * look and hands it to the component together with its kind.
 */
#include "scenes/tables/side_order_builder.hpp"

#include "engine/store.hpp"
#include "kitchen/side_orders/check_for_fries.hpp"
#include "kitchen/side_orders/cup_cakes.hpp"
#include "kitchen/side_orders/dispenser.hpp"
#include "kitchen/side_orders/jug.hpp"
#include "kitchen/side_orders/side_order_kinds.hpp"
#include "scenes/kit.hpp"

#include <algorithm>

namespace ladle {

namespace {

// Used with the time below when a holder's entry gives no approach of its own.
constexpr Vec2 usualHop{0, -30};
constexpr float usualTimeToReach = 0.15f;
/// Enough for every holder that can be bought.
constexpr int usualBatch = 3;
constexpr int largestBatch = 20;

// Pieces that several kinds share

bool poursItalianSoda(const StationPlan& plan) {
    // The last level of the first soda still pours the first one, and the change comes with the
    // level after it. Dispenser and glass holder both ask here, so they change together.
    return plan.kitchen.levelNumber() > sideOrders::lastLevelOfFirstSoda;
}

Product productOf(const StationPlan& plan, const SideOrderKind& kind) {
    // The entry may name another product than the kind's usual one. Either way the id is checked,
    // and a bad one is reported against the entry's "product".
    const std::string id = plan.entry.stringOr("product", kind.idOfProduct);
    if (!ProductsGame::isProduct(id))
        plan.entry["product"].fail("a product id");
    return {id, plan.levels(plan.art())};
}

Image& addLayer(Node& parent, std::string_view name, Vec2 at = {}, float scale = 1) {
    Node& layer = parent.addChild(name, at);
    layer.setScale(scale);
    return layer.add<Image>();
}

// Starts empty and is uncovered from the bottom up as `fillAmount` rises from 0.
Image& addFill(Node& parent, Vec2 at = {}, float scale = 1) {
    Image& fill = addLayer(parent, "Fill", at, scale);
    fill.fill = Image::Fill::FromBottom;
    fill.fillAmount = 0;
    return fill;
}

void addCoaster(const StationPlan& plan) {
    Node& place = *plan.node.parent();
    // The coaster belongs to the place around the station, whose scale would also apply to it.
    // Multiplying offset and size by the inverse cancels that: at a scale of 0.5, an offset of -10
    // becomes -20 and lands at -10 again.
    const float unscaled = 1 / place.scale.x;
    Image& coaster = addLayer(place, "Coaster", plan.offset("holder") * unscaled, unscaled);
    coaster.show(plan.sprite(plan.art() + "-holder"));
    // First among the children, so it lies beneath the station.
    coaster.node().setSiblingIndex(0);
}

// Makers and dispensers

LevelFrames framesOfMaker(const StationPlan& plan, const MakerKind& kind) {
    if (kind.animation.pace == MakerAnimation::Pace::None)
        return {};
    // A maker that is animated on its own body and goes back to idle has no working frames. Its
    // closed picture serves instead, as a single frame for each of the three levels.
    const bool shutsItsDoor =
        !kind.animation.isOverlay && kind.animation.after == MakerAnimation::After::Idle;
    if (!shutsItsDoor)
        return plan.framesByLevel(plan.entry.stringOr("frames", plan.art() + "-working"));
    const LevelPictures closed = plan.levels(plan.art() + "-machine-closed");
    return {{{closed[0]}, {closed[1]}, {closed[2]}}};
}

Maker::Look drawMaker(const StationPlan& plan, const MakerKind& kind) {
    const auto batch = plan.entry.find("batch");
    // A batch in the entry has to lie from 1 to 20. Without one, the usual batch of 3 is taken.
    Maker::Look look{.product = productOf(plan, *kind.makes),
                     .outlet = plan.offset("outlet"),
                     .batch = batch ? batch->asInt(1, largestBatch) : usualBatch,
                     .idle = plan.levels(plan.art() + "-machine"),
                     .frames = framesOfMaker(plan, kind)};
    // The body comes first, because the working frames play either on a layer above it or, for a
    // maker without an overlay, on the body itself.
    look.body = plan.node.add<Image>(look.idle[0]);
    look.stage = kind.animation.isOverlay ? addLayer(plan.node, "Working") : *look.body;
    // The glow is optional: without pictures for it, `glow` and `glows` stay empty.
    if (const std::string glow = plan.art() + "-glow"; plan.hasLevels(glow)) {
        look.glow = addLayer(plan.node, "Glow");
        look.glows = plan.levels(glow);
    }
    if (plan.entry.find("steam"))
        look.steam = addSmoke(plan.node, plan.offset("steam"));
    look.ring = plan.addRing(plan.node);
    return look;
}

bool buildMaker(const StationPlan& plan) {
    const MakerKind* kind = plan.rowIn(sideOrders::makers);
    if (!kind)
        return false;
    const Maker::Look look = drawMaker(plan, *kind);
    // Compares addresses, not names, so the table of makers has to lead to these very objects. A
    // copy of the oven's row would be built as a plain Maker.
    Maker& maker = kind == &sideOrders::Oven    ? plan.add<BrownieOven>(*kind, look)
                   : kind == &sideOrders::Fryer ? plan.add<BatchFryer>(*kind, look)
                                                : plan.add<Maker>(*kind, look);
    maker.byDefaultUnlock = plan.entry.boolOr("byDefaultUnlock", false);
    return true;
}

// The ring goes into the shared `rings` node at the nozzle's offset and not under the nozzle, so
// that the rings can later be raised above the machine's head.
void addNozzle(const StationPlan& plan, const DispenserKind& kind, int number, Node& rings) {
    const std::string art = plan.art();
    const float glassScale = plan.entry["glassScale"].asFloat();
    const Vec2 at = plan.offsetAt("nozzles", static_cast<std::size_t>(number));
    Node& node = plan.node.addChild(kind.nozzle->name, at);
    Maker::Look look{
        .product = productOf(plan, *kind.nozzle->makes),
        .ring = plan.addRing(rings, at),
        .body = addLayer(node, "EmptyGlass", {}, glassScale),
        .idle = plan.levels(art + "-empty"),
        .stage = addLayer(node, "Stream", plan.offset("stream")),
        .frames = plan.framesByLevel(plan.entry.stringOr("frames", art + "-stream")),
    };
    // Has the same scale as the empty glass, so the drink fits its outline. It is made after the
    // glass and the stream and lies over them.
    const Nozzle::Filling filling{addFill(node, {}, glassScale), plan.levels(art + "-fill")};
    // With "head" in the entry each nozzle gets a head of its own. Without it, buildDispenser
    // draws one for the whole machine.
    if (plan.entry.find("head"))
        addLayer(node, "Head", plan.offset("head")).show(plan.sprite(art + "-head"));
    // Enlisted directly, as the nozzle sits on its own child node and not on the station's.
    plan.kitchen.enlist(node.add<Nozzle>(kind, number, std::move(look), filling));
}

bool buildDispenser(const StationPlan& plan) {
    const DispenserKind* kind = plan.rowIn(sideOrders::dispensers);
    if (!kind)
        return false;
    // The kind is exchanged after the lookup, so an entry names the same dispenser before and
    // after the change of soda.
    if (kind == &sideOrders::Jicer_Soda_Manager && poursItalianSoda(plan))
        kind = &sideOrders::italianJicer_Soda_Manager;
    Dispenser::Look look{.body = plan.node.add<Image>(),
                         .bodies = plan.levels(plan.art() + "-machine")};
    Node& rings = plan.node.addChild("Rings");
    // Makes one nozzle for each offset listed under "nozzles", numbered from 0.
    for (int number = 0; std::cmp_less(number, plan.entry["nozzles"].size()); ++number)
        addNozzle(plan, *kind, number, rings);
    if (!plan.entry.find("head")) {
        look.head = addLayer(plan.node, "Head");
        look.heads = plan.levels(plan.art() + "-head");
    }
    // Has to follow the heads, which would otherwise cover the rings.
    rings.bringToFront();
    plan.add<Dispenser>(*kind, look);
    return true;
}

bool buildHolder(const StationPlan& plan) {
    const HolderKind* kind = plan.rowIn(sideOrders::holders);
    if (!kind)
        return false;
    // The same exchange as for the dispenser, so the glasses match what it pours.
    if (kind == &sideOrders::GlassHolder_Soda && poursItalianSoda(plan))
        kind = &sideOrders::italianGlassHolder_Soda;
    // The result is dropped: the call is made for its effect on the kitchen, and for hummus alone.
    if (kind == &sideOrders::HummusHolder)
        plan.kitchen.manager<UnlockHummasHolder>();
    addCoaster(plan);
    plan.add<Holder>(*kind, plan.number,
                     Holder::Approach{plan.offset("hop", usualHop),
                                      plan.entry.floatOr("timeToReach", usualTimeToReach)});
    return true;
}

// Jugs and their glasses

bool buildJugGlass(const StationPlan& plan) {
    // The rows have no name of their own, so the search goes by the name of the drink they hold.
    const auto kind = std::ranges::find(sideOrders::jugGlasses, plan.kind,
                                        [](const JugGlassKind& row) { return row.drink->name; });
    if (kind == std::end(sideOrders::jugGlasses))
        return false;
    addCoaster(plan);
    JugGlass::Look look{.empty = plan.levels(plan.art() + "-empty"),
                        .fill = plan.levels(plan.art() + "-fill")};
    // Among the jug glasses the juice glass alone has a ring. It hangs on the place around the
    // glass, not on the glass itself.
    if (kind->drink == &sideOrders::JuiceGlass)
        look.ring = plan.addRing(*plan.node.parent());
    plan.add<JugGlass>(*kind, plan.number, productOf(plan, *kind->drink), look);
    return true;
}

Jug::Look drawJug(const StationPlan& plan) {
    // Made ahead of the list below, which adds the jug's layer, so that the stream lies behind the
    // jug.
    Image& stream = addLayer(plan.node, "Stream");
    return {
        .originalJuicer = addLayer(plan.node, "Jug"),
        .upright = plan.levels(plan.art()),
        .stream = stream,
        .streams = plan.framesByLevel(plan.art("juice") + "-stream"),
        .ring = plan.addRing(plan.node),
        .positionOfJug = plan.offset("pour"),
        .positionOfStream = plan.offset("stream"),
    };
}

void buildJuiceJug(const StationPlan& plan) {
    // This glass and its fill are added before drawJug runs, so they lie beneath the stream and
    // the jug.
    Image& glass =
        addLayer(plan.node, "GlassOfJug", plan.offset("glass"), plan.entry["glassScale"].asFloat());
    const JuiceJug::Extras extras{
        .TiltImages = plan.levels(plan.art() + "-tilted"),
        .GlassOfJug = glass,
        .glasses = plan.levels(plan.art("juice") + "-empty"),
        .GlassFill = addFill(glass.node()),
        .FillIMages = plan.levels(plan.art("juice") + "-fill"),
    };
    plan.add<JuiceJug>(drawJug(plan), extras);
}

// The kinds that are one of their own

void buildJuicer(const StationPlan& plan) {
    plan.add<Juicer>(drawJug(plan));
}

void buildGlassOneTouch(const StationPlan& plan) {
    plan.node.add<Image>(plan.sprite(plan.art()));
    plan.add<GlassOneTouch>();
}

void buildCheckForFries(const StationPlan& plan) {
    plan.node.add<CheckForFries>(addSmoke(plan.node, {}));
}

void buildCupCakes(const StationPlan& plan) {
    plan.node.add<Image>("level/cupcake");
    // Takes taps over the node's whole size, centred on it, including any clear margin of the
    // picture.
    plan.node.tapArea = Rect{{}, plan.node.size};
    Node& badge = kit::icon(plan.node, "kit/round-blue", {24, -24}, 32).node();
    Label& stock = kit::label(badge, "", {0, 1}, {28, 26}, kit::outlined(19));
    // Cupcakes are unlocked unless the entry says otherwise, the reverse of the makers' default.
    plan.add<CupCakes>(stock).byDefaultUnlock = plan.entry.boolOr("byDefaultUnlock", true);
}

// Kinds that need no row in a kind table, found by exact name.
constexpr std::pair<std::string_view, void (*)(const StationPlan&)> singles[] = {
    {"Juicer", buildJuicer},
    {"JuiceJug", buildJuiceJug},
    {"GlassOneTouch", buildGlassOneTouch},
    {"CheckForFries", buildCheckForFries},
    {"CupCakes", buildCupCakes},
};

} // namespace

bool buildSideOrder(const StationPlan& plan) {
    // Searched first, so a name listed here wins over the same name in a kind table.
    for (const auto& [kind, build] : singles) {
        if (kind == plan.kind) {
            build(plan);
            return true;
        }
    }
    // Stops at the first builder that succeeds, so a station is built once at most. False means
    // that no side order has this kind.
    return buildMaker(plan) || buildDispenser(plan) || buildHolder(plan) || buildJugGlass(plan);
}

} // namespace ladle
