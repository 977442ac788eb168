#pragma once

#include "engine/json.hpp"
#include "gameplay/stations/kitchen.hpp"

namespace ladle {

/// The layout `tables/<restaurant>.json` of a table number. Places are pixels from the top left
/// of the 1280x720 screen, as in the art; offsets are [right, down].
///
///     {
///       "art": "burger_house",             the group that holds "room", "counter" and the rest
///       "music": "audio/music/grill.ogg",  optional: a track of its own
///       "bin": [312, 662],
///       "things": [                        in drawing order
///         {"picture": "burger-board", "at": [[532, 490]]},
///         {"kind": "BurgerPlate", "art": "burger-plate", "at": [[372, 474], [532, 474]],
///          "scale": 0.9, "numbers": [0, 1], "tapSize": [140, 110]}
///       ],
///       "unlockable": ["BurgerSaladNew"]   the stations that "Unlock Items" numbers stand for
///     }
///
/// An entry gives one thing for each of its places, numbered from 0 unless "numbers" says
/// otherwise. Each family's builder tells which further members it reads.
Json loadTableLayout(int gpNumber);

/// Draws the room under `behindCustomers`, and the counter and its stations under
/// `beforeCustomers`. Throws `AssetError` at the first mistake in the layout.
Kitchen& buildTable(const Json& layout, Node& behindCustomers, Node& beforeCustomers,
                    KitchenHost& host);

} // namespace ladle
