#pragma once

#include "state/rules/UserContextPart.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavrelo::Game {

class VillagerController;
struct VillagerSlotModel;

// What the player does with the villagers. Each action does nothing for a villager in the wrong state, and
// none tests whether the player can pay.
class VillagerRules : public UserContextPart {
public:
    // The controller lives from the context's Init to its Clean.
    void CreateVillagerController();
    void DisposeVillagerController();
    VillagerController& GetVillagerController() const;

    void CheckThenInitVillagerSlots();
    void SetupInitVillagerSlots();

    std::vector<std::shared_ptr<VillagerSlotModel>>
    GetVillagerSlotByWorldID(const std::string& worldConfigId) const;
    bool HasVillagerUnlockByWorldConfig(const std::string& worldConfigId) const;

    // The caller has taken the slot's researchPrice.
    void VillagerBeginResearchSeedBag(VillagerSlotModel& slot);
    void VillagerClickBoostTime(VillagerSlotModel& slot, bool free);
    void OpenResearchSeedBag(VillagerSlotModel& slot);
    void PurchaseVillagerSlot(VillagerSlotModel& slot);

private:
    std::shared_ptr<VillagerController> m_villagerController;
};

} // namespace Tavrelo::Game
