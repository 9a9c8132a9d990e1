#pragma once

#include "worlds/rules/VillagerConfig.h"

#include <array>
#include <string_view>
#include <vector>

namespace Tavrelo::Game {

// What a villager's trip may bring back. The weights of a table add up to 1000.
struct VillagerTripRow {
    int weight;
    int seedBagLevel;
    int purpleGems;
    int rubies;
};

struct VillagerTripTime {
    int minSeconds;
    int maxSeconds;
};

// What an explorer's visit may bring back. The weights of a table add up to 100.
struct ExplorerTripRow {
    int weight;
    int seedBagLevel;
    int minSeconds;
    int maxSeconds;
};

// The villagers, the residents that friends' explorers visit, and the tables behind their trips.
class VillagerConfigDatabase {
public:
    using TripTable = std::array<VillagerTripRow, 7>;
    // Indexed by world order minus 1.
    using ByWorld = std::array<int, 10>;

    VillagerConfigDatabase();

    const std::vector<VillagerConfig>& VillagerConfigs() const { return m_villagers; }
    const std::vector<VillagerConfig>& SocialVillagerConfigs() const { return m_socialVillagers; }

    // Null when there is no such villager. Social villagers are not found by id.
    const VillagerConfig* GetVillagerConfigByID(std::string_view id) const;
    const VillagerConfig* GetSocialVillagerConfigByWorldOrder(int worldOrder) const;

    // Trips in the first three worlds, trips in the later ones, and how long each row of either lasts.
    static const TripTable ingrediantMaps;
    static const TripTable ingrediantMaps_2;
    static const std::array<VillagerTripTime, 7> returnTimeRange;

    // A trip's price starts at the constant, grows by the coefficient with each trip and stops at maxRepeat.
    static const ByWorld worldCoefient;
    static const ByWorld worldConst;
    static const ByWorld worldConst_china;
    static const ByWorld maxRepeat;

    // Energy for each surplus chip.
    static const ByWorld baseRecyclePrices;

    // Explorers sent to a friend and to the built-in friend: their draws, their prices, and the host's pay.
    static const std::vector<ExplorerTripRow> socialIngrediantMaps;
    static const std::vector<ExplorerTripRow> systemIngrediantMaps;
    static const ByWorld friendCoefient;
    static const ByWorld systemCoefient;
    static const ByWorld socialSendTimesRewardPrices;

private:
    std::vector<VillagerConfig> m_villagers;
    std::vector<VillagerConfig> m_socialVillagers;
};

} // namespace Tavrelo::Game
