/*
 * Keeps the changing state of one villager and finds its fixed facts by id in the config
 * databases. The time left, and from it the ruby price, comes from NeedSeconds and activeSeconds.
 */
#include "worlds/rules/VillagerSlotModel.h"

#include "app/rules/AppContext.h"
#include "engine/core/FieldTable.h"
#include "worlds/rules/SeedBagIngrediantConfigDatabase.h"
#include "worlds/rules/SeedBagModel.h"
#include "worlds/rules/VillagerConfigDatabase.h"

namespace Tavrelo::Game {

const FieldTable<VillagerSlotModel>& VillagerSlotModel::Fields() {
    // Built once, on the first call. A new member stays unknown to users of this table until it is
    // listed here.
    static const FieldTable<VillagerSlotModel> fields{
        {"slotStatus", &VillagerSlotModel::slotStatus},
        {"seedBagModel", &VillagerSlotModel::seedBagModel},
        {"villagerConfigID", &VillagerSlotModel::villagerConfigID},
        {"isOpened", &VillagerSlotModel::isOpened},
        {"seedBagIngrediantConfigID", &VillagerSlotModel::seedBagIngrediantConfigID},
        {"researchFinishTime", &VillagerSlotModel::researchFinishTime},
        {"activeSeconds", &VillagerSlotModel::activeSeconds},
        {"CheckPointTime", &VillagerSlotModel::CheckPointTime},
        {"NeedSeconds", &VillagerSlotModel::NeedSeconds},
        {"unlockPrice", &VillagerSlotModel::unlockPrice},
        {"rewardPrice", &VillagerSlotModel::rewardPrice},
        {"researchPrice", &VillagerSlotModel::researchPrice},
    };
    return fields;
}

double VillagerSlotModel::remainSeconds() const {
    // The last timer step can overshoot: with 600 needed, 450 counted leaves 150, while 610 gives
    // 0 and not -10.
    return std::max(NeedSeconds - activeSeconds, 0.0);
}

int VillagerSlotModel::NeedRubyToBoostComplete() const {
    return AppContext::GetNeededRubyForTime(remainSeconds());
}

const VillagerConfig* VillagerSlotModel::GetVillagerConfig() const {
    return AppContext::Instance().GetVillagerConfigDatabase().GetVillagerConfigByID(villagerConfigID);
}

const SeedBagIngrediantConfig* VillagerSlotModel::GetIngrediantConfig() const {
    const auto& seedBags = AppContext::Instance().GetSeedBagIngrediantConfigDatabase();
    return seedBags.GetSeedBagIngrediantConfigByID(seedBagIngrediantConfigID);
}

// An old checkpoint would let a trip's first timer event count the time spent at home. NeedSeconds
// is left alone, so DrawTrip can set it beforehand.
void VillagerSlotModel::EnterStatus(VillagersSlotStatus status) {
    slotStatus = status;
    activeSeconds = 0;
    CheckPointTime = AppContext::UtcNow();
}

} // namespace Tavrelo::Game
