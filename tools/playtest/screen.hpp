#pragma once

#include "engine/node.hpp"

#include <string>
#include <vector>

/// What the running game shows, as its player would see it.
namespace ladle::playtest {

/// In drawing order. They last until the next step.
std::vector<Node*> shownNodes();
/// The `index`-th shown node of that name, or null.
Node* findShown(std::string_view name, int index = 0);
/// The text of every shown label.
std::vector<std::string> shownTexts();

bool isOnCanvas(Vec2 point);
/// The node that would take a tap at `point` now, or null.
Node* takerAt(Vec2 point);
/// Whether the node itself would take a tap on its centre now.
bool isTappable(const Node& node);
/// The same for the `index`-th shown node of that name.
bool canTap(std::string_view name, int index = 0);

} // namespace ladle::playtest
