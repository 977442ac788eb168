#pragma once

#include "engine/component.hpp"

#include <map>

namespace ladle {

class BaseTutorial : public Component {
public:
    /// The background overlays that the scene has, by index.
    std::map<int, Handle<Node>> BgsForTutorials;
};

/// Starts the very first pointer, when the main menu opens for the first time.
class MainMenuTutorial : public BaseTutorial {
public:
    static inline Handle<MainMenuTutorial> Instance;

    void CheckForTutorial();

protected:
    void onAttach() override;
    void onStart() override { CheckForTutorial(); }
};

/// The guide through the menus: to the first level, and later through the first two upgrades.
/// Each of its steps is stored, and so is shown once in the life of a save.
namespace guide {

enum class Event : std::uint8_t {
    MenuOpened,
    TargetScreenOpened,
    UpgradeButtonShown,
    /// Reported besides `UpgradeButtonShown`, on the level of the second upgrade.
    UpgradeButtonShownAgain,
    WindowOpened,
    CardSelected,
    OkPressed,
    SaladCardRefreshed,
    StoveCardRefreshed,
    WindowClosed,
};

/// The level on whose target screen the second upgrade begins.
constexpr int secondUpgradeLevel = 6;

/// Takes the step that waits for the event, if one does. Does nothing in a scene with no pointer.
void report(Event event);

} // namespace guide
} // namespace ladle
