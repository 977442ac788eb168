#pragma once

#include <string>

namespace ladle {

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    [[nodiscard]] virtual std::string platformName() const = 0;
    virtual void keepScreenAwake() = 0;
    /// Hands a web or mail address to the program that the player has chosen for it.
    virtual void openLink(const std::string& address) = 0;
};

/// The platform's watch over the game's health.
class QualityControl {
public:
    virtual ~QualityControl() = default;

    virtual void create() = 0;
    virtual void start() = 0;
};

} // namespace ladle
