#pragma once

#include "frontend/shop.hpp"
#include "scenes/menu/map_layout.hpp"

namespace ladle {

class ActiveNewWorld;
class EnergyHandler;
class LevelManager;
class MainMenu;
class MainMenuUI;
class Node;

/// The controllers of a main-menu scene that is being built. Each screen's builder adds its nodes
/// to `parent`, and fills in the controllers' references to them.
struct MenuParts {
    const MapLayout& layout;
    MainMenuUI& ui;
    MainMenu& home;
    LevelManager& map;
    EnergyHandler& energy;
    ActiveNewWorld& worlds;
};

void buildHomeScreen(Node& parent, const MenuParts& menu);
/// The worlds, and the buttons that stay put while they scroll.
void buildMapScreen(Node& parent, const MenuParts& menu);
/// Leaves the middle of the top edge free for a banner.
void buildTopBar(Node& parent, const MenuParts& menu);
void buildTargetScreen(Node& parent, const MenuParts& menu);
/// Also puts its button on the target screen, which must be built by then.
void buildUpgradeScreen(Node& parent, const MenuParts& menu);
/// The upgrade button at a restaurant's door, for the restaurants that have one.
void buildUpgradeBoard(Node& building, const MenuParts& menu);
void buildMapDialogs(Node& parent, const MenuParts& menu);
void buildEnergyDialog(Node& parent, const MenuParts& menu);
/// The daily wheel and its prize. After the top bar, to which the prizes fly.
void buildSpinDialogs(Node& parent, const MenuParts& menu);
/// Puts the boosts on the target screen, and leads the screens built so far to the shop.
void buildBoostsAndShop(Node& parent, const MenuParts& menu);
/// For a button that opens the shop on that page.
std::function<void()> shopOpener(MainMenuUI& ui, Shop::Page page);
void buildExitDialog(Node& parent, const MenuParts& menu);
void buildLanguageDialog(Node& parent, const MenuParts& menu);

} // namespace ladle
