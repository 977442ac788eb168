#pragma once

#include "scenes/tables/station_plan.hpp"

namespace ladle {

/// A topping, by the name of its row in `kitchen/toppings/topping_kinds.hpp`. For "art": "salad"
/// its pictures are the levels of salad-tray and salad (on the plate). Where the levels of
/// salad-on-1 or salad-on-2 exist, they lie on a dish of that upgrade level. A pair of buns has
/// <art>-bottom and <art>-top in place of <art>. `FadeToCooked` needs <art>-cooked-0.
///
///     "body": "fries-fryer"     other levels for the counter
///     "byDefaultUnlock": true   shown though no level has unlocked it
///     "beside": "lettuce"       a picture that is shown together with it, at "besideAt"
///
/// The kinds that need more:
/// - the cutters: the run <art>-cutting, or one for each level as <art>-cutting-<level>, and the
///   levels of <art>-cut (on the side plate). With "blade": [0, -20] the run plays there, over the
///   tray, and not in its place.
/// - `AdOn4_3`: the levels of <art>-mixed and <art>-whisk, in the tray's frame, and of <art>-bowl
///   where the bowl changes with the first mix.
/// - `AdOn4_1`: the levels of <art>-raw, <art>-cooked and <art>-burnt at "item", and of
///   <art>-portion (in a holder); "ring", "ringSize", and "seconds" for a batch to cook.
/// - `PattyBun`: the levels of <art>-upgraded, where they exist.
bool buildTopping(const StationPlan& plan);

/// A `FriesHolderNew`, whose picture is <art>-holder. Its "tapSize" should take in the portion.
bool buildToppingHolder(const StationPlan& plan);

} // namespace ladle
