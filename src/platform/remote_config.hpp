#pragma once

#include "platform/completion.hpp"

#include <cstdint>
#include <map>
#include <string_view>
#include <variant>

namespace ladle {

using RemoteValue = std::variant<bool, std::int64_t, double, std::string>;
using RemoteDefaults = std::map<std::string, RemoteValue, std::less<>>;

struct FetchResult {
    enum class Status : std::uint8_t { Success, Failed, Throttled, Cancelled, Pending };

    Status status;
    /// In Unix milliseconds: when the values were fetched, or when the throttling ends.
    std::int64_t moment = 0;
};

/// Values that can be changed without a new version of the game.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// Adds to the defaults published before. `done` may be empty.
    virtual void setDefaults(const RemoteDefaults& defaults, std::function<void()> done) = 0;
    /// Is content with an earlier answer that is at most `cacheSeconds` old.
    virtual void fetch(int cacheSeconds, std::function<void(FetchResult)> done) = 0;
    /// Puts the last fetched values in force. `done` may be empty.
    virtual void activate(Completion done) = 0;

    // The value in force, else the default, else false, 0 or "".

    [[nodiscard]] virtual bool getBool(std::string_view key) = 0;
    [[nodiscard]] virtual std::int64_t getLong(std::string_view key) = 0;
    [[nodiscard]] virtual double getDouble(std::string_view key) = 0;
    [[nodiscard]] virtual std::string getString(std::string_view key) = 0;
};

} // namespace ladle
