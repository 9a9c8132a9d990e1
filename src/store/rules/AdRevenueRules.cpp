/*
 * Reports advertisement revenue to Firebase in three ways: each impression, each daily threshold
 * passed, and a running total sent in portions of at least a cent. The thresholds come from the
 * remote config and live in memory, so no threshold event is sent until UpdateThresholdConfig has
 * filled them. The day's sum, its date and the unreported total are kept in Preferences and
 * survive a restart.
 */
#include "store/rules/AdRevenueRules.h"

#include "app/rules/AppContext.h"
#include "device/Firebase.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"

namespace Tavrelo::Game {

namespace {

// These keys name values already stored on phones; renaming one would drop the sum kept under it.
constexpr const char* DAY_START_KEY = "TaichitCPAOnedayAdRevenueCacheTime";
constexpr const char* DAY_REVENUE_KEY = "TaichitCPAOnedayAdRevenueCache";
constexpr const char* UNREPORTED_REVENUE_KEY = "TaichiTroasCache";

void LogRevenueEvent(const std::string& name, std::string dollars,
                     Device::Firebase::Parameters parameters = {}) {
    // Firebase needs the currency beside the value to count it as revenue, so every event sent
    // through here carries both.
    parameters.insert(parameters.begin(), {{"value", std::move(dollars)}, {"currency", "USD"}});
    Device::Service<Device::Firebase>().LogEvent(name, parameters);
}

void ResetRevenueOnNewDay() {
    Preferences& preferences = Preferences::Instance();
    const DateTime now = AppContext::UtcNow().ToLocalTime();
    // A date that is missing or cannot be parsed leaves this empty, which starts a new day below.
    const std::optional<DateTime> dayStart = DateTime::Parse(preferences.GetString(DAY_START_KEY));
    // The same day of another month counts as the same day.
    if (dayStart && dayStart->Day() == now.Day()) {
        return;
    }
    Log::Info(">>> to reset cache date: {}", now.ToString());
    preferences.SetString(DAY_START_KEY, now.ToString());
    preferences.SetFloat(DAY_REVENUE_KEY, 0);
}

} // namespace

void AdRevenueRules::FetchFirebaseRemoteConfig() {
    if (AppContext::Instance().IsFirebaseAvaliable) {
        Device::Service<Device::Firebase>().FetchRemoteConfig(
            Guard(this, &AdRevenueRules::UpdateThresholdConfig));
    }
}

void AdRevenueRules::UpdateThresholdConfig() {
    const std::string text = Device::Service<Device::Firebase>().RemoteValue("adsTopThreshold");
    Log::Info(">>>>> remote config data: {}", text);
    const Json byCountry = Json::TryParse(text).value_or(Json());
    const std::string& country = AppContext::Instance().UserCountry;
    // A country without an entry of its own uses the one under "ANY".
    const Json& thresholds = byCountry[byCountry.Has(country) ? country : "ANY"];
    // Without a usable entry, the thresholds loaded earlier stay in force. The "-" stands in for
    // an entry that is not text, so an object is not taken for an empty string.
    if (thresholds.IsNull() || thresholds.StringOr("-").empty()) {
        return;
    }
    Log::Info(">>> to set threshold config");
    m_adThresholdConfig.clear();
    // Text in place of an object has already cleared the map, which turns the threshold events
    // off.
    if (!thresholds.IsObject()) {
        return;
    }
    for (const auto& [eventName, value] : thresholds.GetMembers()) {
        const std::optional<double> dollars =
            value.IsNumber() ? value.AsDouble() : ParseDouble(value.StringOr());
        // The first value that is no number ends the reading; the thresholds set before it stay.
        if (!dollars) {
            return;
        }
        m_adThresholdConfig[eventName] = static_cast<float>(*dollars);
        Log::Info(">> ad threshold key: {} value: {}", eventName, *dollars);
    }
}

void AdRevenueRules::TrackAdImpressionRevenue(double revenue, const std::string& adNetwork,
                                              const std::string& precision) {
    LogRevenueEvent("Ad_Impression_Revenue", fmt::to_string(revenue),
                    {{"precisionType", precision}, {"adNetwork", adNetwork}});
}

void AdRevenueRules::TrackAdsRevenueThreshold(double revenue) {
    // The reset must come before the sum is read, or an earlier day's revenue would count towards
    // today's thresholds.
    ResetRevenueOnNewDay();
    const float previous = Preferences::Instance().GetFloat(DAY_REVENUE_KEY);
    const float current = previous + static_cast<float>(revenue);
    Preferences::Instance().SetFloat(DAY_REVENUE_KEY, current);
    Log::Info(">>> curOnedayAdRevenueCache: {}", current);
    for (const auto& [eventName, threshold] : m_adThresholdConfig) {
        // For a threshold of 0.5, a step from 0.4 to 0.6 sends the event, and the next step from
        // 0.6 to 0.7 does not. One large step can pass several thresholds and sends an event for
        // each.
        if (previous < threshold && threshold <= current) {
            LogRevenueEvent(eventName, fmt::to_string(threshold));
        }
    }
}

void AdRevenueRules::TrackTotalAdsRevenue(double revenue) {
    constexpr float ONE_CENT = 0.01f;
    float total = Preferences::Instance().GetFloat(UNREPORTED_REVENUE_KEY) + static_cast<float>(revenue);
    Log::Info(">>> curTaichiTroasCache: {}", total);
    // Two impressions of 0.004 leave 0.008 stored. A third makes 0.012, which is reported whole,
    // and gathering starts again from 0.
    if (total >= ONE_CENT) {
        LogRevenueEvent("Total_Ads_Revenue_001", fmt::to_string(total));
        total = 0;
    }
    Preferences::Instance().SetFloat(UNREPORTED_REVENUE_KEY, total);
}

} // namespace Tavrelo::Game
