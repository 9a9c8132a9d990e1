#pragma once

#include "app/rules/Analytics.h"
#include "device/GameAnalytics.h"

#include <string>
#include <vector>

namespace Tavrelo::Game {

// Takes the place of the analytics service, and keeps the events as "name:key:value".
class AnalyticsLog : public Device::GameAnalytics {
public:
    static AnalyticsLog& Install() {
        auto& log = Device::Install<Device::GameAnalytics, AnalyticsLog>();
        Analytics::Instance().InitTracking();
        return log;
    }

    // Those whose name begins like this, oldest first.
    std::vector<std::string> Events(std::string_view prefix) const {
        std::vector<std::string> events;
        for (const std::string& event : m_events) {
            if (event.starts_with(prefix)) {
                events.push_back(event);
            }
        }
        return events;
    }

    void Initialize(const std::string&, const std::string&) override {}
    void LogEvent(const std::string& event) override { m_events.push_back(event); }

private:
    std::vector<std::string> m_events;
};

} // namespace Tavrelo::Game
