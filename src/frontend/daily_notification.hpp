#pragma once

#include "engine/component.hpp"

#include <string>

namespace ladle {

/// Reminds the player of the game `Hours` after its latest start, and as often again from then on.
/// It outlives the scenes, and so schedules once in a run.
class DailyNotification : public Component {
public:
    /// Reads its settings; throws `AssetError`.
    DailyNotification();

    int Hours = 0;
    std::string MessageText; ///< In English.

    void ScheduleCustom() const;

protected:
    void onStart() override;
};

} // namespace ladle
