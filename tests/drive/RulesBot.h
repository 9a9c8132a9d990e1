#pragma once

#include "energy/rules/EnergyProductionConfig.h"
#include "state/rules/PlantModel.h"

namespace Tavrelo::Game {

struct WorldModel;

// Plays the logged-in player with no screen, by the operations that the pages' buttons call. It walks, and
// merges by the nursery's hints. It buys nothing, watches no video, and ignores orders, villagers and the
// lab.
class RulesBot {
public:
    static constexpr int STEPS_EACH_DAY = 10000;

    // A walk, a look at every world unless it is still saving up, and the night.
    void PlayADay();
    int Days() const { return m_days; }

private:
    void TradeAWalk();
    void LookAfterWorlds();
    void UnlockFoundKinds(WorldModel& world);
    void MergeForDiscoveries(WorldModel& world);

    // Stores the lowest plants, except those given, and recycles a full warehouse. False when that is not
    // enough.
    bool MakeRoom(WorldModel& world, int spots, const PlantList& kept = {});
    PlantPtr PlantSeedling(WorldModel& world, const std::string& kind);

    int m_days = 0;
    CurrencyPriceModel m_savingFor;
    // As they stood at the last look.
    std::vector<EnergyProductionCellModel> m_offers;
};

} // namespace Tavrelo::Game
