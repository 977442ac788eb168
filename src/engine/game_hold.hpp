#pragma once

#include "engine/component.hpp"
#include "engine/timeline.hpp"

namespace ladle {

/// Stops game time while its node is shown, whatever the game does with its time scale meanwhile.
class GameHold : public Component {
protected:
    void onEnable() override { ++timeline().holds; }
    void onDisable() override { --timeline().holds; }
};

} // namespace ladle
