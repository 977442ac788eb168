/*
 * Appends each event to a file as one line of JSON, first moving a full file aside.
 */
#include "platform/local/event_file.hpp"

#include "engine/log.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <utility>

namespace ladle {

namespace {

std::string lineOf(const AnalyticsEvent& event) {
    using nlohmann::ordered_json;
    auto parameters = ordered_json::object();
    for (const AnalyticsParameter& parameter : event.parameters)
        std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
    const ordered_json record{{"name", event.name}, {"parameters", parameters}};
    // Bytes that are not valid UTF-8 are replaced; the default error handler would throw.
    return record.dump(-1, ' ', false, ordered_json::error_handler_t::replace) + '\n';
}

} // namespace

EventFile::EventFile(std::filesystem::path path, std::uintmax_t capacityBytes)
    : path_(std::move(path)), capacityBytes_(capacityBytes) {}

void EventFile::append(const AnalyticsEvent& event) {
    const std::string line = lineOf(event);
    makeRoomFor(line.size());
    std::ofstream file(path_, std::ios::app | std::ios::binary);
    if (!(file << line << std::flush))
        log::debug("Could not write the event {} to {}", event.name, path_.string());
}

void EventFile::makeRoomFor(std::uintmax_t bytes) const {
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(path_, failure);
    // A missing file has no size, so the failure skips the rename and append creates the file.
    // With the default capacity of 262144 bytes, a file of 262100 and a line of 50 make 262150, so
    // the file is renamed first.
    if (!failure && size + bytes > capacityBytes_)
        std::filesystem::rename(path_, path_.string() + ".old", failure);
}

} // namespace ladle
