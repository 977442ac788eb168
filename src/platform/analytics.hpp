#pragma once

#include "platform/completion.hpp"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace ladle {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters{};

    bool operator==(const AnalyticsEvent&) const = default;
};

/// The service that collects the game's events.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// Finds out whether this device has all that the service needs.
    virtual void checkDependencies(Completion done) = 0;
    /// May throw when the service fails.
    virtual void logEvent(const AnalyticsEvent& event) = 0;
};

} // namespace ladle
