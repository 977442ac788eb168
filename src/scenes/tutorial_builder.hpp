#pragma once

#include "engine/json.hpp"

namespace ladle {

class Kitchen;
class NewTutorial;
class Node;

/// The hand, the pointer and the dialogue panel of a kitchen, and what the "lessons" of its layout
/// say. Stations are given by their kind's name; a holder stands for what is parked on it.
///
///     "lessons": {
///       "objects": {"0": "BurgerBunRaw"},   what the numbers in `tutorial_steps.cpp` stand for
///       "pointers": {                       for each lesson, its stations from last to first
///         "FR": ["FriesPlateNew", "FriesFryer", "Friess"]
///       }
///     }
///
/// A step points at the first of its lesson's stations that awaits a tap.
void buildLessons(Node& parent, Kitchen& kitchen, const Json& layout);

/// The hand and the pointer of the menus. `positions` lists, for each pointer position, the names
/// of nodes of `scene`; the pointer rests on the first of them that a tap would reach. Gives the
/// pointer.
NewTutorial& buildGuide(Node& scene, const Json& positions);

} // namespace ladle
