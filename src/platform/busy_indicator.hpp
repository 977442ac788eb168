#pragma once

namespace ladle {

/// The device's sign that the game is working and will answer in a moment.
class BusyIndicator {
public:
    virtual ~BusyIndicator() = default;

    virtual void start() = 0;
    virtual void stop() = 0;
};

} // namespace ladle
