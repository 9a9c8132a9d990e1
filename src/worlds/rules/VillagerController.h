#pragma once

#include "engine/core/Object.h"
#include "state/rules/CurrencyPriceModel.h"

#include <memory>

namespace Tavrelo::Game {

class UserContext;
struct PlantConfig;
struct VillagerSlotModel;

// Wakes villagers as the collection grows, prices their trips and brings them home on time.
class VillagerController : public Object {
public:
    explicit VillagerController(UserContext& user);
    void Dispose();

    // Prices
    static void SetResearchPrices(VillagerSlotModel& slot);
    // What a number of chips is worth that its super plant cannot use.
    static CurrencyPriceModel GetVariationPlantRecyclePrice(const PlantConfig& plantConfig, int quality);

    // Counts
    int GetVillageStateIdleNum() const;
    int GetResearchCompleteCount() const;

    // Trips
    void CheckThenStartResearch();
    void OnResearchTimedEvent();
    // Draws the bag of the slot's current trip into the slot.
    void GenerateSeedBag(VillagerSlotModel& slot);

private:
    void OnNewPlantUnlock();
    void OnCollectNewPlant();
    void CompleteResearch(const std::shared_ptr<VillagerSlotModel>& slot);

    UserContext& m_user;
    // The villager that the latest new kind has woken, announced when that kind's popup closes.
    std::shared_ptr<VillagerSlotModel> m_unlockOne;
};

} // namespace Tavrelo::Game
