/*
 * Sends analytics events to the device's service as single lines of text. Initialize picks the
 * keys by edition. LogEvent appends the parameters to the event name and consults EventMap to see
 * whether the event is limited to one of them.
 */
#include "app/rules/GameAnalyticsManager.h"

#include "app/rules/APIManager.h"
#include "device/GameAnalytics.h"
#include "device/Settings.h"
#include "engine/core/Log.h"

namespace Tavrelo::Game::GameAnalyticsManager {

namespace {

// Of these events the service gets one parameter only.
const std::map<std::string_view, std::string_view> EventMap{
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

} // namespace

void Initialize() {
    const Device::Settings& settings = Device::Settings::Current();
    // The edition is the last part of both configuration names, so the two values belong to the
    // same pair.
    const std::string edition = APIManager::IsChinaModify() ? "china" : "world";
    Device::Service<Device::GameAnalytics>().Initialize(settings.Key("analytics.game." + edition),
                                                        settings.Key("analytics.secret." + edition));
}

void LogEvent(const std::string& eventName, const Analytics::Parameters& parameters) {
    // An event that is not in the map keeps all its parameters.
    const auto onlyKey = EventMap.find(eventName);
    std::string text = eventName;
    for (const auto& [key, value] : parameters) {
        // For "ad_played_first" with type=ruby and level=3 the line is
        // "ad_played_first:type:ruby"; an unlisted "example" with a=1 and b=2 gives
        // "example:a:1:b:2". A listed event without its parameter is sent as the bare name.
        if (onlyKey == EventMap.end() || onlyKey->second == key) {
            text += fmt::format(":{}:{}", key, value);
        }
    }
    Log::Info(">>> GameAnalytics stringify log event {}", text);
    Device::Service<Device::GameAnalytics>().LogEvent(text);
}

} // namespace Tavrelo::Game::GameAnalyticsManager
