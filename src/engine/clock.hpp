#pragma once

#include <cstdint>
#include <string>

namespace ladle {

/// The date and time of day. It goes on while the app is in the background or closed.
class WallClock {
public:
    virtual ~WallClock() = default;

    /// Milliseconds since the start of 1970, in UTC.
    virtual std::int64_t unixMilliseconds() const = 0;
    /// How far local time is ahead of UTC.
    virtual std::int64_t utcOffsetMilliseconds() const = 0;

    /// Milliseconds of local time since the start of year 1: the form in which moments are saved.
    std::int64_t localMilliseconds() const;
    /// The local date and time in a `strftime` format such as "%m/%d/%Y".
    std::string format(const char* pattern) const;
};

class SystemClock final : public WallClock {
public:
    std::int64_t unixMilliseconds() const override;
    std::int64_t utcOffsetMilliseconds() const override;
};

/// A clock in UTC that moves only when told to.
class SimulatedClock final : public WallClock {
public:
    explicit SimulatedClock(std::int64_t unixMilliseconds) : start_(unixMilliseconds) {}

    void advance(double seconds) { elapsed_ += seconds; }
    std::int64_t unixMilliseconds() const override;
    std::int64_t utcOffsetMilliseconds() const override { return 0; }

private:
    std::int64_t start_;
    double elapsed_ = 0;
};

/// The running engine's clock.
const WallClock& wallClock();

} // namespace ladle
