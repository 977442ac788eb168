/*
 * Turns a station's plan into a plate or side plate with its pictures, offsets and tap area. A
 * kind that is not a plate returns false before anything is added, so the caller can try something
 * else.
 */
#include "scenes/tables/plate_builder.hpp"

#include "kitchen/plates/plate_kinds.hpp"
#include "kitchen/plates/side_plate.hpp"
#include "scenes/kit.hpp"

#include <algorithm>

namespace ladle {

namespace {

/// How far above the middle of its frame a dish is taken to reach.
constexpr float dishHeight = 48;

Plate::Look lookOf(const StationPlan& plan) {
    const Sprite picture = plan.sprite(plan.art());
    // Asks whether the member exists, so that a lock put at [0, 0] on purpose is not taken for a
    // missing one.
    const bool placesLock = plan.entry.find("lockOffset").has_value();
    return {
        .picture = picture,
        .longPicture = plan.findSprite(plan.art() + "-long"),
        .positionOfItems = plan.offset("itemOffset"),
        .positionOfLock = placesLock ? plan.offset("lockOffset") : picture->trimmed.center,
        .TopBunStartPosition = plan.offset("topBunStart"),
        .TopBunWithPattyPosition = plan.offset("topBunWithPatty"),
    };
}

Rect tapAreaOf(const Plate::Look& look, float scale) {
    const Rect paint = look.picture->trimmed;
    // Raises the top to make room for the dish: an item offset of 10 puts it at 58 or higher.
    const float top = std::max(paint.high().y, look.positionOfItems.y + dishHeight);
    Rect area = Rect::between(paint.low(), {paint.high().x, top});
    // The least size is meant after scaling, so it is divided by the scale: at 0.5 the side
    // doubles. The area grows about its centre.
    const float leastSide = kit::leastTapSize / scale;
    area.size = {std::max(area.size.x, leastSide), std::max(area.size.y, leastSide)};
    return area;
}

} // namespace

bool buildPlate(const StationPlan& plan) {
    const PlateKind* kind = findPlateKind(plan.kind);
    if (!kind)
        return false;
    const Plate::Look look = lookOf(plan);
    if (kind->isSidePlate)
        plan.add<SidePlate>(*kind, plan.number, look);
    else
        plan.add<Plate>(*kind, plan.number, look);
    plan.node.tapArea = tapAreaOf(look, plan.node.parent()->scale.x);
    return true;
}

} // namespace ladle
