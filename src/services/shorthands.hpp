#pragma once

#include "engine/clock.hpp"
#include "platform/platform.hpp"
#include "services/tallyvane.hpp"

// For the services' own sources.
namespace ladle {

inline Tallyvane& ads() {
    return Tallyvane::Instance();
}

inline RemoteConfig& remote() {
    return *Platform::instance->remoteConfig;
}

inline void callIfSet(const Tallyvane::Action& callback) {
    if (callback)
        callback();
}

/// By the wall clock.
inline double secondsSince(std::int64_t unixMilliseconds) {
    return double(wallClock().unixMilliseconds() - unixMilliseconds) / 1000;
}

} // namespace ladle
