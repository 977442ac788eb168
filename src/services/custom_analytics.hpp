#pragma once

#include <string_view>

/// The game's own events. Each goes to the analytics service and to the social service, whatever
/// the ads manager's switches say. A failure is logged and never reaches the caller.
namespace ladle::CustomAnalytics {

void logLevelStarted(std::string_view level, std::string_view levelNo);
void logLevelFailed(std::string_view level, std::string_view levelNo);
void logLevelCompleted(std::string_view level, std::string_view levelNo);

// The same for a level's and a sub-level's number.
void logLevelStarted(int level, int levelNo);
void logLevelFailed(int level, int levelNo);
void logLevelCompleted(int level, int levelNo);

// The same again: the world takes no part in the events.
void logLevelStarted(std::string_view world, std::string_view level, std::string_view levelNo);
void logLevelFailed(std::string_view world, std::string_view level, std::string_view levelNo);
void logLevelCompleted(std::string_view world, std::string_view level, std::string_view levelNo);

/// Sends `eventName` with its spaces turned into underscores.
void logDesignEvent(std::string_view eventName);

void spent_virtual_currency(std::string_view currency, int amount);
void earn_virtual_currency(std::string_view currency, int amount);
void upgrade_item(std::string_view name, std::string_view details);

/// The stored consent choice; 0 when none was made.
[[nodiscard]] int getConsentValue();

} // namespace ladle::CustomAnalytics
