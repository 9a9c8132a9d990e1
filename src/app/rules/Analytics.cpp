/*
 * Sends gameplay events to GameAnalyticsManager, and to Firebase as well outside the China
 * edition.
 */
#include "app/rules/Analytics.h"

#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "app/rules/GameAnalyticsManager.h"
#include "device/Firebase.h"

namespace Tavrelo::Game {

Analytics& Analytics::Instance() {
    return Static<Analytics>();
}

void Analytics::InitTracking() {
    // The exchange lets only the first call initialize, so later logins may call this again.
    if (!std::exchange(m_initialized, true)) {
        GameAnalyticsManager::Initialize();
    }
}

void Analytics::LogEvent(const std::string& eventName, const Parameters& parameters) {
    if (!Instance().m_initialized) {
        return;
    }
    GameAnalyticsManager::LogEvent(eventName, parameters);
    // The flag turns true only when AppContext's dependency check answers, so earlier events miss
    // Firebase.
    if (!APIManager::IsChinaModify() && AppContext::Instance().IsFirebaseAvaliable) {
        Device::Service<Device::Firebase>().LogEvent(eventName, parameters);
    }
}

} // namespace Tavrelo::Game
