#pragma once

#include "engine/core/OrderedMap.h"
#include "state/rules/UserContextPart.h"

#include <string>

namespace Tavrelo::Game {

// Reports advertisement revenue, in US dollars, to the world edition's analytics. An adapter that learns
// what an impression paid calls the three Track operations. The totals belong to the phone, not the player.
class AdRevenueRules : public UserContextPart {
public:
    // The thresholds for the player's country
    void FetchFirebaseRemoteConfig();
    void UpdateThresholdConfig();

    void TrackAdImpressionRevenue(double revenue, const std::string& adNetwork, const std::string& precision);
    // Sends the event of each threshold that the local day's revenue crosses.
    void TrackAdsRevenueThreshold(double revenue);
    // Reports what has gathered each time it reaches a cent.
    void TrackTotalAdsRevenue(double revenue);

private:
    // By event name.
    OrderedMap<std::string, float> m_adThresholdConfig;
};

} // namespace Tavrelo::Game
