#pragma once

#include "app/rules/Analytics.h"

// Speaks to the game-analytics service, which takes each event as one line: "name:key:value:key:value".
namespace Tavrelo::Game::GameAnalyticsManager {

// With the edition's pair of keys from the configuration.
void Initialize();
void LogEvent(const std::string& eventName, const Analytics::Parameters& parameters);

} // namespace Tavrelo::Game::GameAnalyticsManager
