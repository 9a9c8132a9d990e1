#include "app/rules/Analytics.h"

#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "device/Firebase.h"
#include "device/GameAnalytics.h"
#include "device/Settings.h"

namespace Tavrelo::Game {
namespace {

// Of these events the game-analytics service gets one parameter only.
const std::map<std::string_view, std::string_view> ONLY_KEY_OF_EVENT{
    {"ad_played_first", "type"},
    {"world_order_waiting_accelerated", "spent_rubies"},
    {"earned_rubies_by_money", "total_inpurchase_times"},
    {"order_finished_with_rubies", "spent_rubies"},
    {"buy_missing_with_rubies", "type"},
    {"lab_flask_purchased", "spent_rubies"},
    {"lab_research_accelerated", "spent_rubies"},
    {"purchase_discount", "id"},
    {"synthesis_accelerated", "spent_rubies"},
    {"grow_accelerated", "spent_rubies"},
    {"ad_earn_ruby_watched", "played_ads"},
    {"db_error", "uid"},
};

std::string FlattenEvent(const std::string& eventName, const Analytics::Parameters& parameters) {
    const auto onlyKey = ONLY_KEY_OF_EVENT.find(eventName);
    std::string text = eventName;
    for (const auto& [key, value] : parameters) {
        if (onlyKey == ONLY_KEY_OF_EVENT.end() || onlyKey->second == key) {
            text += fmt::format(":{}:{}", key, value);
        }
    }
    return text;
}

} // namespace

Analytics& Analytics::Instance() {
    return Static<Analytics>();
}

void Analytics::InitTracking() {
    if (std::exchange(m_initialized, true)) {
        return;
    }
    const Device::Settings& settings = Device::Settings::Current();
    const std::string edition = APIManager::IsChinaModify() ? "china" : "world";
    Device::Service<Device::GameAnalytics>().Initialize(settings.Key("analytics.game." + edition),
                                                        settings.Key("analytics.secret." + edition));
}

void Analytics::LogEvent(const std::string& eventName, const Parameters& parameters) {
    if (!Instance().m_initialized) {
        return;
    }
    Device::Service<Device::GameAnalytics>().LogEvent(FlattenEvent(eventName, parameters));
    if (!APIManager::IsChinaModify() && AppContext::Instance().IsFirebaseAvaliable) {
        Device::Service<Device::Firebase>().LogEvent(eventName, parameters);
    }
}

} // namespace Tavrelo::Game
