#pragma once

#include "engine/geometry.hpp"

namespace ladle {

class Node;
class UpgradeItems;
class UpgradeItemsManager;

/// Makes a bare card a button with a face. Throws `AssetError` when its pictures lack a sprite.
void buildCardFace(UpgradeItems& card);
/// The detail dialog, which becomes the screen's `details`.
void buildCardDetails(Node& parent, Vec2 at, UpgradeItemsManager& screen);

} // namespace ladle
