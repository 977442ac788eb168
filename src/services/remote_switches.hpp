#pragma once

#include "platform/remote_config.hpp"

namespace ladle {

struct AdSettings;

/// What the ads' remote switches are when no remote value says otherwise.
RemoteDefaults defaultsOfSwitches(const AdSettings& current);
void readSwitches(RemoteConfig& remote, AdSettings& settings);
/// For the log.
std::string summaryOfSwitches(const AdSettings& settings);

} // namespace ladle
