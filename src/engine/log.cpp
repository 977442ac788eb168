/*
 * Sends log lines to standard error through a single spdlog logger, whose level decides what is
 * shown.
 */
#include "engine/log.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace ladle::log {
namespace {

spdlog::logger& logger() {
    // Built by the lambda on the first call, so a line can be logged even while other statics are
    // being initialised. Until `setLevel` is called, debug lines are dropped.
    static spdlog::logger standardError = [] {
        spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%^%l%$: %v");
        made.set_level(spdlog::level::warn);
        return made;
    }();
    return standardError;
}

spdlog::level::level_enum severity(Level level) {
    if (level == Level::Debug)
        return spdlog::level::debug;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

} // namespace

void setLevel(Level least) {
    logger().set_level(severity(least));
}

bool isShown(Level level) {
    return logger().should_log(severity(level));
}

void write(Level level, std::string_view line) {
    logger().log(severity(level), spdlog::string_view_t(line.data(), line.size()));
}

} // namespace ladle::log
