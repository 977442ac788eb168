#pragma once

#include "platform/analytics.hpp"

#include <cstdint>
#include <filesystem>

namespace ladle {

/// Events as lines of JSON in a file of bounded size. A full file is renamed to `<name>.old`,
/// replacing the one before it.
class EventFile {
public:
    static constexpr std::uintmax_t defaultCapacity = 256 * 1024;

    explicit EventFile(std::filesystem::path path, std::uintmax_t capacityBytes = defaultCapacity);

    /// An event that cannot be written is dropped: the game goes on without its statistics.
    void append(const AnalyticsEvent& event);

private:
    void makeRoomFor(std::uintmax_t bytes) const;

    std::filesystem::path path_;
    std::uintmax_t capacityBytes_;
};

} // namespace ladle
