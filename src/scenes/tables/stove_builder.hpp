#pragma once

#include "scenes/tables/station_plan.hpp"

namespace ladle {

/// A raw item, by the name of its row in `kitchen/stoves/raw_items.hpp`. For "art": "patty" its
/// pictures are the levels of patty-tray, patty-raw, patty-cooked, patty-burnt (not needed where
/// nothing burns) and patty (on the plate).
///
///     "tray": "dough"           another base name for the tray
///     "byDefaultUnlock": true   fries and yogurt: shown though no level has unlocked them
bool buildRawItem(const StationPlan& plan);

/// A stove, by the name of its row in `kitchen/stoves/stove_kinds.hpp`. For "art": "patty" its
/// picture is patty-stove.
///
///     "body": "fries-fryer"     another picture, or the levels of the fryer and the yogurt machine
///     "item": [0, -2]           where the item lies, and with it the lid and the smoke
///     "itemScale": 1
///     "ring": [-66, -8]
///     "ringSize": 1
///     "lid": "patty-lid"        shown over the item; "lidAt" moves it
///     "cover": "rice-cover"     always on, tilted as an item goes in; "coverAt" moves it
///     "flame": "fish-flame"     shown under the item once the stove is open; "flameAt" moves it
///
/// The kinds that need more:
/// - the frame stoves: the runs <art>-placing, <art>-cooking and <art>-burning; <art>-floating is
///   looped where it exists, and <art>-cooking otherwise.
/// - `DosaStove`: the run <art>-placing.
/// - `WaffoleMaker`: <art>-stove-closed.
/// - `PizzaStove`: <art>-shadow, and <art>-stove-light at "light".
/// - `FrozenYougurtMachine`: five offsets from the item in "cups", and the run <art>-pour, or one
///   for each level as <art>-pour-<level>, at "stream" from a cup.
bool buildStove(const StationPlan& plan);

} // namespace ladle
