/*
 * Answers which kinds and plants the player has by walking the worlds and the warehouse, and
 * changes plants in both. Kinds are read from each world's list of possessed ids, while plants are
 * filtered by state and growth. No result is cached here, so an answer holds only until the model
 * next changes. The lists of plants hold pointers to the model's own plants, and the two changing
 * methods at the end go through the warehouse as well as every world.
 */
#include "state/rules/PossessionRules.h"

#include "app/rules/AppContext.h"
#include "collection/rules/WarehouseModel.h"
#include "framework/MessageCenter.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldModel.h"

#include <algorithm>
#include <iterator>

namespace Tavrelo::Game {
namespace {

// Any negative quantity switches off the cut in GetMaxGrowthedPlantModeInAllWorldsWithQuantity.
constexpr int ALL_PLANTS = -1;

bool IsWitheredKind(const std::string& plantConfigId) {
    return AppContext::Instance().GetPlantConfigDatabase().IsWitheredPlant(plantConfigId);
}

bool WorldPossesses(const WorldModel& world, const std::string& plantConfigId) {
    return std::ranges::count(world.PossessedPlantConfigIds, plantConfigId) > 0;
}

} // namespace

// Adds up the entries of the worlds' lists without comparing them, so an id listed in two worlds
// counts twice.
int PossessionRules::GetAllPossessedPlantsCount(bool containsWathered) const {
    int count = 0;
    for (const auto& world : Model().Worlds()) {
        for (const std::string& id : world->PossessedPlantConfigIds) {
            if (containsWathered || !IsWitheredKind(id)) {
                ++count;
            }
        }
    }
    return count;
}

bool PossessionRules::IsPossessedPlantsEnoughToUnlockWorld(const std::string& worldId) const {
    const WorldConfig* world = AppContext::Instance().GetWorldConfigByID(worldId);
    // An unknown world id counts as not enough. Reaching the needed number exactly is enough, and
    // withered kinds do not help.
    return world && GetAllPossessedPlantsCount(false) >= world->NeededUnlockedPlantsCount;
}

bool PossessionRules::HasPossessedThisPlant(const std::string& plantConfigId) const {
    return std::ranges::any_of(Model().Worlds(),
                               [&](const auto& world) { return WorldPossesses(*world, plantConfigId); });
}

bool PossessionRules::HasSynthesisedButLockedThisPlant(const std::string& plantConfigId) const {
    return std::ranges::any_of(
        Model().Worlds(), [&](const auto& world) { return world->IsProcessedPlantsLocked(plantConfigId); });
}

bool PossessionRules::HasSynthesisedButUnlockedThisPlant(const std::string& plantConfigId) const {
    return std::ranges::any_of(Model().Worlds(), [&](const auto& world) {
        // Both conditions must hold in the same world: an id possessed in one world but locked
        // there is not made good by another world that merely lacks the lock.
        return WorldPossesses(*world, plantConfigId) && !world->IsProcessedPlantsLocked(plantConfigId);
    });
}

std::vector<std::string> PossessionRules::GetAllPossessedPlantConfigIds() const {
    return Model().AllPossessedPlantConfigs();
}

std::vector<const PlantConfig*> PossessionRules::GetAllPossessedPlantConfigs() const {
    std::vector<const PlantConfig*> kinds;
    for (const std::string& id : GetAllPossessedPlantConfigIds()) {
        if (const PlantConfig* kind = AppContext::Instance().GetPlantConfigForConfigId(id)) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

std::vector<std::string> PossessionRules::GetAllPossessedAndLockedPossessedPlantConfigIds() const {
    // The unlocked ids come first and the locked ones follow. Duplicates are not removed.
    std::vector<std::string> ids = GetAllPossessedPlantConfigIds();
    std::ranges::copy(Model().AllLockedPossessedPlantConfigs(), std::back_inserter(ids));
    return ids;
}

std::vector<std::string> PossessionRules::GetAllPossessedWitheredPlantConfigIds() const {
    std::vector<std::string> ids = GetAllPossessedAndLockedPossessedPlantConfigIds();
    // The predicate is negated, so what remains are the withered kinds, locked or not.
    std::erase_if(ids, std::not_fn(&IsWitheredKind));
    return ids;
}

// Gives one id for each world the player has, in the order of the worlds, whether or not that
// withered kind is possessed yet.
std::vector<std::string> PossessionRules::GetAllWitheredPlantConfigIdsWithUnlockWorld() const {
    PlantConfigDatabase& table = AppContext::Instance().GetPlantConfigDatabase();
    std::vector<std::string> ids;
    for (const auto& world : Model().Worlds()) {
        ids.push_back(table.GetWithererPlantConfigIdInWorld(world->ConfigId));
    }
    return ids;
}

std::vector<std::string> PossessionRules::GetAllPossessedPlantConfigIdsInWorldLevel(int worldLevel) const {
    std::vector<std::string> ids;
    for (const PlantConfig* kind : GetAllPossessedPlantConfigs()) {
        if (kind->WorldLevel == worldLevel) {
            ids.push_back(kind->ConfigId);
        }
    }
    return ids;
}

const PlantConfig* PossessionRules::GetLastOrderPlantModel() const {
    const auto& worlds = Model().Worlds();
    if (worlds.empty()) {
        return nullptr;
    }
    const PlantConfig* last = nullptr;
    // Only the newest world is searched, so the result is null while it has no kind but withered
    // or unknown ones, even if earlier worlds have some. On equal orders the first one found
    // stays.
    for (const std::string& id : worlds.back()->PossessedPlantConfigIds) {
        const PlantConfig* kind = AppContext::Instance().GetPlantConfigForConfigId(id);
        if (kind && kind->PlantType != PlantType::WitheredPlant && (!last || kind->Order > last->Order)) {
            last = kind;
        }
    }
    return last;
}

PlantList PossessionRules::GrowablePlants() const {
    PlantList plants;
    for (const auto& world : Model().Worlds()) {
        std::ranges::copy(GetGrowablePlantsInWorld(*world), std::back_inserter(plants));
    }
    return plants;
}

PlantList PossessionRules::GetGrowablePlantsInWorld(const WorldModel& world) const {
    PlantList plants;
    std::ranges::copy_if(world.Plants, std::back_inserter(plants), [&](const PlantPtr& plant) {
        const PlantConfig* kind = plant->GetPlantConfig();
        // A plant standing in a world other than its kind's own is left out, as is one that is
        // merging or fully grown.
        return kind && kind->WorldId == world.Id && plant->State == EnumPlantState::Normal &&
               !plant->IsFullGrowth();
    });
    return plants;
}

PlantList PossessionRules::SynthesisingPlants() const {
    PlantList plants = Model().GetAllPlantsInWorlds();
    std::erase_if(plants, [](const PlantPtr& plant) { return plant->State != EnumPlantState::Synthesising; });
    return plants;
}

PlantList PossessionRules::GetMaxGrowthedPlantModeInAllWorldsWithQuantity(const std::string& plantConfigId,
                                                                          int quantity) const {
    PlantList plants;
    for (const auto& world : Model().Worlds()) {
        std::ranges::copy(
            User().GetPlantModelsInWorld(*world, plantConfigId, PlantModel::MAX_GROWTH_STAGE_FOR_GROWN_UP),
            std::back_inserter(plants));
    }
    // The plants of earlier worlds win. If two worlds hold 2 and 3 of them, a quantity of 4 keeps
    // both from the first and two from the second. When fewer exist, the shorter list is returned,
    // so the caller must check its size; 0 gives an empty list.
    if (quantity >= 0 && std::ssize(plants) > quantity) {
        plants.resize(quantity);
    }
    return plants;
}

PlantList
PossessionRules::GetMaxGrowthedPlantModelsFromAllPossessedPlants(const std::string& plantConfigId) const {
    PlantList plants =
        User().GetPlantModelsInWarehouse(plantConfigId, PlantModel::MAX_GROWTH_STAGE_FOR_GROWN_UP);
    std::ranges::copy(GetMaxGrowthedPlantModeInAllWorldsWithQuantity(plantConfigId, ALL_PLANTS),
                      std::back_inserter(plants));
    return plants;
}

// The whole list goes to the warehouse and to every world, so the caller need not know where each
// plant is. The task message waits until all of them have been handled, so that its listeners see
// the final holdings.
void PossessionRules::RemovePlantsFromAllPossessedPlants(const PlantList& plants) {
    User().RemovePlantModelsFromWarehouse(plants);
    for (const auto& world : Model().Worlds()) {
        User().RemovePlantsFromWorld(*world, plants);
        // Only the current world needs its page refreshed, and the message follows the removal
        // there. Worlds later in the list may still hold their plants at this point.
        if (world == Model().CurrentWorld()) {
            Send(MessageType::SetHomePageActive, {{"UpdateContents", true}});
        }
    }
    Send(MessageType::Model_Task_OrderSubmited);
}

void PossessionRules::FindAllPlantModelsWithConfigIdThenUnlockThemAndChangePlantStateTo(
    const std::string& plantConfigId, EnumPlantState from, EnumPlantState to, bool justHandleUserModel) {
    // The worlds leave the change to the user context, which gets justHandleUserModel. The
    // warehouse plants below are changed directly, so the flag makes no difference to them.
    for (const auto& world : Model().Worlds()) {
        User().FindAndChangePlantStateInWorld(plantConfigId, *world, from, to, justHandleUserModel);
    }
    for (const PlantPtr& plant : Model().GetWarehouseModel().Plants) {
        // Plants of this kind in any state other than from keep their state and their timing.
        if (plant->ConfigId == plantConfigId && plant->State == from) {
            plant->State = to;
            // The new state starts from zero: without a fresh checkpoint and cleared seconds, time
            // spent in the old state would count towards the new one.
            plant->CheckPointTime = AppContext::UtcNow();
            plant->ResetActiveSeconds();
        }
    }
}

} // namespace Tavrelo::Game
