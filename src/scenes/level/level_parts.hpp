#pragma once

#include "engine/handle.hpp"

#include <vector>

namespace ladle {

class GameManager;
class Node;
class UiMAnager;

// The parts of the gameplay scene. Each is added to `parent` and wired to the level's controller.

/// The seats and the pool of customers, as `customers.json` describes them. Payments fly to
/// `targetDisplay`.
void buildCustomers(Node& parent, GameManager& game, Node& targetDisplay);

/// The clock, the target, the combo and the pause button.
void buildHeadUpDisplay(Node& parent, GameManager& game, UiMAnager& interface);
/// The player's coins and gems.
void buildWallet(Node& parent, GameManager& game);

/// The pause dialog and the question before leaving.
void buildPauseDialogs(Node& parent, UiMAnager& interface);
/// The boosts' icons and the auto-serve button, on the head-up display, and that button's dialogs.
void buildPowerUps(Node& parent, GameManager& game);
/// The offer of more time or customers, and the shop that it and auto-serve lead to.
void buildOfferDialogs(Node& parent, GameManager& game);
/// The won and the failed dialog, and the rate dialog that may come before a win.
void buildResultDialogs(Node& parent, GameManager& game);
/// Confetti, a burst on each of the `stars` won and a pile of coins, when `panel` is first shown.
void buildCelebration(Node& panel, const std::vector<Handle<Node>>& stars);

} // namespace ladle
