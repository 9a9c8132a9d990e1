#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Tavrelo::Game {

// The one front for gameplay events. Whatever is logged before the first login of the process is dropped.
class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static Analytics& Instance();

    void InitTracking();
    static void LogEvent(const std::string& eventName, const Parameters& parameters = {});

    // Hooks for an attribution service. This build has none, so they send nothing.
    static void LogEventWithAppsFlyer(const std::string& /*eventName*/, const Parameters& = {}) {}
    static void LogAfPlantUnlockEvent(int /*plantCount*/) {}
    static void LogAfPurchaseEvent(float /*revenue*/, const std::string& /*currency*/, int /*quantity*/,
                                   const std::string& /*contentId*/) {}

private:
    bool m_initialized = false;
};

} // namespace Tavrelo::Game
