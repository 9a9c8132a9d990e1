#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/FieldsFwd.h"
#include "state/rules/CurrencyPriceModel.h"

#include <memory>
#include <string>

namespace Tavrelo::Game {

struct SeedBagIngrediantConfig;
struct SeedBagModel;
struct VillagerConfig;

LUMFERN_ENUM(VillagersSlotStatus, None, Lock, Idle, Researching, ReseachingCompleted);

// The state of one villager: at home, on a trip, or back with a seed bag.
struct VillagerSlotModel {
    VillagersSlotStatus slotStatus = VillagersSlotStatus::Idle;
    std::shared_ptr<SeedBagModel> seedBagModel;
    std::string villagerConfigID;
    // The villager may work: it is free or has been bought.
    bool isOpened = false;
    std::string seedBagIngrediantConfigID;
    // The number of trips whose bag was collected.
    int researchFinishTime = 0;
    double activeSeconds = 0;
    DateTime CheckPointTime;
    int NeedSeconds = 0;
    CurrencyPriceModel unlockPrice;
    // What the current trip brings besides its bag, and what the next one costs.
    CurrencyPriceModel rewardPrice;
    CurrencyPriceModel researchPrice;

    static const FieldTable<VillagerSlotModel>& Fields();

    double remainSeconds() const;
    int NeedRubyToBoostComplete() const;

    // Null for an id that the table does not hold; there is no bag before the first trip.
    const VillagerConfig* GetVillagerConfig() const;
    const SeedBagIngrediantConfig* GetIngrediantConfig() const;

    // Every change of status starts the clock afresh.
    void EnterStatus(VillagersSlotStatus status);
};

} // namespace Tavrelo::Game
