/*
 * Applies the rules for the player's worlds: which positions are open, how plants enter, move and
 * leave, and how worlds are unlocked and switched. Nearly all planting goes through one method,
 * which stores the plant, sets its state, starts its growth or synthesis and reports a change in
 * the current world. Removal likewise pairs the world's lists with the growth controller, so a
 * move is a removal followed by a planting. Buying a world checks and takes the price before the
 * unlock, which ends by saving the player.
 */
#include "worlds/rules/WorldRules.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "app/rules/TrackingUtil.h"
#include "framework/AudioManager.h"
#include "framework/MessageCenter.h"
#include "nursery/rules/DishChoosePlantItemCellViewModel.h"
#include "nursery/rules/TaskPlantsAlertController.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/PlantGrowthController.h"
#include "state/rules/PlantSynthesisController.h"
#include "state/rules/Player.h"
#include "tasks/rules/TutorialGuideType.h"
#include "worlds/rules/WorldConfigDatabase.h"
#include "worlds/rules/WorldLayout.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {

// Searches by ConfigId. Callers also pass a plant's PlantedWorldId, which is a world's Id; that
// works because a new world gets the same value for both.
WorldPtr WorldRules::GetWorldModelForId(const std::string& worldId) const {
    const auto& worlds = Model().Worlds();
    const auto found = std::ranges::find(worlds, worldId, &WorldModel::ConfigId);
    return found == worlds.end() ? nullptr : *found;
}

bool WorldRules::HasWorldWithConfigId(const std::string& worldConfigId) const {
    return GetWorldModelForId(worldConfigId) != nullptr;
}

int WorldRules::GetFullyUnlockedWorldCount() const {
    return static_cast<int>(std::ranges::count_if(Model().Worlds(), [](const WorldPtr& world) {
        // Compares the whole possessed list, while IsClearUpCurrentWorld leaves withered kinds out
        // of its count.
        return world->PossessedPlantConfigIds.size() == PlantConfigDatabase::NORMAL_PLANTS_COUNT_EACH_WORLD;
    }));
}

bool WorldRules::IsClearUpCurrentWorld() const {
    const WorldPtr world = Model().CurrentWorld();
    return world &&
           world->GetUnwitheredKindCount() >= PlantConfigDatabase::NORMAL_PLANTS_CLEAN_NEED_EACH_WORLD;
}

bool WorldRules::IsSlotUnlocked(int slotIndex, const WorldModel& world) const {
    // Position 3 is covered by element 7, which turns clean at level 4, so it opens with six
    // unwithered kinds. An uncovered position requires -1 and is open from the start; so is an
    // index outside the layout, which gives the same value.
    return WorldLayout::GetRequiredDisplayLevelForSlot(slotIndex) <= world.displayLevel();
}

std::vector<int> WorldRules::GetEmptySlotIndices(const WorldModel& world) const {
    const int displayLevel = world.displayLevel();
    std::vector<int> positions = world.GetSortedEmptyPlantPositions();
    // Erasing keeps the ascending order, so the first entry is the lowest free position. An empty
    // world at display level 0 keeps 0, 1, 2, 6, 10, 12, 13 and 15.
    std::erase_if(positions, [displayLevel](int position) {
        return WorldLayout::GetRequiredDisplayLevelForSlot(position) > displayLevel;
    });
    return positions;
}

int WorldRules::GetEmptySlotCountInWorld(const WorldModel& world) const {
    return static_cast<int>(GetEmptySlotIndices(world).size());
}

int WorldRules::GetFirstSortedEmptyPlantPosition(const WorldModel& world) const {
    const std::vector<int> positions = GetEmptySlotIndices(world);
    return positions.empty() ? -1 : positions.front();
}

int WorldRules::GetCurrentWorldEmptySpaceCount() const {
    const WorldPtr world = Model().CurrentWorld();
    return world ? GetEmptySlotCountInWorld(*world) : 0;
}

// Checks only that the position exists; whether it is open and free is up to the caller. Returns
// the position, or -1 when nothing was planted.
int WorldRules::AddPlantModelIntoWorld(PlantPtr plant, WorldModel& world, int toPosition,
                                       bool updatePlantContentsNow) {
    if (toPosition < 0 || toPosition >= std::ssize(world.Plants)) {
        return -1;
    }
    world.AddPlantIntoThisWorld(plant, toPosition);
    // A synthesising plant carries on with its synthesis and a locked one stays locked. Any other
    // state becomes Normal, and growth then starts if the plant can grow.
    if (plant->State == EnumPlantState::Synthesising) {
        User().GetPlantSynthesisController().DoSynthesisPlant(plant);
    } else if (plant->State != EnumPlantState::Locked) {
        plant->State = EnumPlantState::Normal;
        if (plant->IsGrowable()) {
            User().GetPlantGrowthController().DoGrowthPlant(plant);
        }
    }
    // The view is told only about the current world; plants can also enter others, as new ones
    // from the dish do.
    if (world.Id == Model().CurrentWorldId()) {
        Send(
            MessageType::View_WorldPlantsChanged,
            {{"position", toPosition}, {"plant", plant}, {"updatePlantContentsNow", updatePlantContentsNow}});
    }
    return toPosition;
}

int WorldRules::AddPlantModelIntoWorldToSortedPosition(PlantPtr plant, WorldModel& world) {
    // With no open position left, the search gives -1, which the planting rejects and passes back.
    return AddPlantModelIntoWorld(std::move(plant), world, GetFirstSortedEmptyPlantPosition(world));
}

int WorldRules::AddPlantModelIntoCurrentWorld(PlantPtr plant, int toPosition) {
    const WorldPtr world = Model().CurrentWorld();
    return world ? AddPlantModelIntoWorld(std::move(plant), *world, toPosition) : -1;
}

void WorldRules::AddPlantModelsIntoCurrentWorld(PlantList plants) {
    if (const WorldPtr world = Model().CurrentWorld()) {
        for (const PlantPtr& plant : plants) {
            // The free positions are worked out anew for each plant, so two plants of one list do
            // not get the same position.
            AddPlantModelIntoWorldToSortedPosition(plant, *world);
        }
    }
}

void WorldRules::PlantPlantsToWorldGroundWithViewModel(
    const std::vector<std::shared_ptr<DishChoosePlantItemCellViewModel>>& viewModels) {
    PlantList newPlants;
    for (const auto& card : viewModels) {
        // A null card adds nothing. Cards with counts 2 and 1 give three separate plants, each of
        // which needs its own position.
        for (int copy = 0; card && copy < card->Count(); ++copy) {
            newPlants.push_back(std::make_shared<PlantModel>(card->PlantConfigId));
        }
    }
    if (newPlants.empty()) {
        return;
    }
    for (const PlantPtr& plant : newPlants) {
        const PlantConfig* kind = plant->GetPlantConfig();
        // Each plant goes to the world of its kind, which need not be the current one. Without a
        // config or an unlocked world it is not planted.
        if (const WorldPtr world = kind ? GetWorldModelForId(kind->WorldId) : nullptr) {
            AddPlantModelIntoWorldToSortedPosition(plant, *world);
        }
    }
    TaskPlantsAlertController::Instance().ResetTabBuffer();
    User().IncreasePlantsCountGeneratedFromDish(static_cast<int>(newPlants.size()));
    Send(MessageType::View_NewPlantPlantToCurrentWorld, {{"newPlants", newPlants}});
}

void WorldRules::MovePlantModelToPosition(PlantPtr plant, int toPosition) {
    // The world must be found before the removal, which clears PlantedWorldId.
    const WorldPtr world = GetWorldModelForId(plant->PlantedWorldId);
    if (!world || toPosition < 0 || toPosition >= std::ssize(world->Plants)) {
        return;
    }
    // Landing on another plant would erase it.
    const PlantPtr occupant = world->Plants[toPosition];
    if (occupant != plant && !PlantModel::IsNullPlantModel(occupant)) {
        return;
    }
    // Removal comes first: it looks for the plant by identity and frees the first match, so
    // planting first would leave two matches. The same order lets a plant be put back where it
    // already stands.
    RemovePlantFromWorld(*world, plant);
    AddPlantModelIntoWorld(plant, *world, toPosition);
}

void WorldRules::ReplacePlantInWorld(PlantPtr fromPlant, PlantPtr toPlant, const std::string& worldId,
                                     bool updatePlantContentsNow) {
    const WorldPtr world = GetWorldModelForId(worldId);
    // The position has to be read while the old plant still stands there. If the world or the
    // plant is not found, the new plant is not placed either.
    const int position = world ? world->GetPositionOfPlant(fromPlant) : -1;
    if (position >= 0) {
        RemovePlantFromWorld(*world, std::move(fromPlant));
        AddPlantModelIntoWorld(std::move(toPlant), *world, position, updatePlantContentsNow);
    }
}

void WorldRules::RemovePlantFromWorld(WorldModel& world, PlantPtr plant) {
    // Growth is stopped only if the plant really stood in this world, so a call with the wrong
    // world does not disturb it.
    if (world.RemovePlantFromThisWorld(plant)) {
        User().GetPlantGrowthController().DoRemoveGrowthPlant(plant);
    }
}

// The list is taken by value, so a caller may pass the world's own Plants, whose entries each
// removal overwrites.
void WorldRules::RemovePlantsFromWorld(WorldModel& world, PlantList plants) {
    for (const PlantPtr& plant : plants) {
        RemovePlantFromWorld(world, plant);
    }
}

void WorldRules::RemovePlantFromCurrentWorld(PlantPtr plant) {
    if (const WorldPtr world = Model().CurrentWorld()) {
        RemovePlantFromWorld(*world, std::move(plant));
    }
}

PlantList WorldRules::GetPlantModelsInWorld(const WorldModel& world, const std::string& plantConfigId,
                                            int stage, bool containsVariantPlants) const {
    PlantList plants;
    for (const PlantPtr& plant : world.Plants) {
        if (!PlantModel::IsNullPlantModel(plant) && plant->ConfigId == plantConfigId &&
            plant->GrowthStage == stage && (containsVariantPlants || !plant->isVariationPlant)) {
            plants.push_back(plant);
        }
    }
    return plants;
}

void WorldRules::FindAndChangePlantStateInWorld(const std::string& plantConfigId, WorldModel& world,
                                                EnumPlantState fromPlantState, EnumPlantState toPlantState,
                                                bool justHandleUserModel) {
    for (int position = 0; position < std::ssize(world.Plants); ++position) {
        // A copy of the pointer, because the removal below puts the null plant into this entry.
        const PlantPtr plant = world.Plants[position];
        if (PlantModel::IsNullPlantModel(plant) || plant->ConfigId != plantConfigId ||
            plant->State != fromPlantState) {
            continue;
        }
        // The full path takes the plant out and puts it back at the same position, which restarts
        // growth or synthesis and informs the view. With justHandleUserModel only the plant's own
        // fields change.
        if (!justHandleUserModel) {
            RemovePlantFromWorld(world, plant);
        }
        // Must be set before the planting, which acts on the state: Synthesising starts the
        // synthesis and Locked stays, while other states end as Normal.
        plant->State = toPlantState;
        plant->CheckPointTime = AppContext::UtcNow();
        plant->ResetActiveSeconds();
        if (!justHandleUserModel) {
            AddPlantModelIntoWorld(plant, world, position);
        }
    }
}

bool WorldRules::AffordToUnlockWorld(const std::string& worldConfigId) const {
    const WorldConfig* config = AppContext::Instance().GetWorldConfigByID(worldConfigId);
    return config && User().AffordSpendCurrency(config->Price);
}

bool WorldRules::UnlockWorld(const std::string& worldConfigId) {
    const WorldConfig* config = AppContext::Instance().GetWorldConfigByID(worldConfigId);
    // An unknown id or a world already owned changes nothing, so a repeated call does not add the
    // world twice.
    if (!config || HasWorldWithConfigId(worldConfigId)) {
        return false;
    }
    const auto world = std::make_shared<WorldModel>(config->Id);
    // The two lowest kinds arrive as gifts, without messages, before the world joins the player's
    // list.
    world->AddStartingPlantConfigIds();
    Model().Worlds().push_back(world);
    // Leaves out one world, so a player with three worlds has a count of 2.
    Model().unlockedWorldsCount = static_cast<int>(Model().Worlds().size()) - 1;
    TrackWorldUnlock(*config);

    Send(MessageType::View_UnlockWorld, {{"WorldConfigId", config->Id}});
    User().AddActiveExp(AppContext::GetExpForAction(UserActionType::UnlockWorld, config->Price));
    AudioManager::Instance().PlayAudio(AudioType::UnlockWorld);
    if (config->Id == "world_desert") {
        Send(MessageType::TutorialTask_UnlockDustyWorld,
             {{"Type", ToInt(TutorialGuideType::UnlockDustyWorld)}});
    }
    // The save comes last so that it holds the new world, the counters, the tracking flag and the
    // experience gained above.
    User().SaveUserModel_DB_All();
    return true;
}

bool WorldRules::PayThenUnlockWorld(const std::string& worldConfigId) {
    // Both checks come before the spending, so a refused purchase costs nothing. An unknown id
    // counts as not affordable, which is why the config pointer below is not null.
    if (HasWorldWithConfigId(worldConfigId) || !AffordToUnlockWorld(worldConfigId)) {
        return false;
    }
    User().SpendCurrency(AppContext::Instance().GetWorldConfigByID(worldConfigId)->Price);
    return UnlockWorld(worldConfigId);
}

void WorldRules::TrackWorldUnlock(const WorldConfig& config) {
    // The new world is already in the list and is counted here.
    const size_t worldCount = Model().Worlds().size();
    if (std::exchange(Model().HasUnlockedWorldBefore, true)) {
        Analytics::LogEvent("new_world_unlocked", {{"count", std::to_string(worldCount)}});
    } else {
        Analytics::LogEvent("first_world_unlocked");
    }
    // Spending is reported as negative amounts: a price of 50000 energy and 20 purple gems becomes
    // -50000, 0 and -20.
    const CurrencyPriceModel spent(-config.Price[CurrencyType::Energy], 0,
                                   -config.Price[CurrencyType::Purplegem]);
    TrackingUtil::TrackEconomyTransactions("Unlock", spent, "World", {"World", config.WorldName(), "1"});
    if (worldCount == 2) {
        Analytics::LogEventWithAppsFlyer("world_2_unlocked");
    }
}

void WorldRules::SwitchToWorld(std::string worldConfigId) {
    const WorldPtr world = GetWorldModelForId(worldConfigId);
    if (!world) {
        return;
    }
    // The exchange runs only if the level matches, so the badge flag survives visits to other
    // worlds and is cleared on entering the badged one.
    const bool isShowPolluted = world->GetWorldConfig()->Level == Model().showWorldBadgeIndex &&
                                std::exchange(Model().IsShowWorldUnlockBadge, false);
    // Copied before the change, since the message needs the world being left.
    const std::string previousId = Model().CurrentWorldId();
    Model().SetCurrentWorldId(worldConfigId);
    AudioManager::Instance().PlayAudio(AudioType::SwitchWorld);
    Send(MessageType::View_SwitchWorld, {{"FromWorldConfigId", previousId},
                                         {"ToWorldConfigId", worldConfigId},
                                         {"IsShowPolluted", isShowPolluted}});
}

void WorldRules::ProcessUnlockNewWorldBadge() {
    const WorldPtr current = Model().CurrentWorld();
    if (!current) {
        return;
    }
    const WorldConfigDatabase& worlds = AppContext::Instance().GetWorldConfigDatabase();
    // Null in the last world, which has no successor to announce.
    const WorldConfig* next = worlds.GetWorldConfigByOrder(current->GetWorldConfig()->Level + 1);
    // The badge index rises to the announced level, so the same world is not announced again. From
    // level 2, the next world is level 3 and needs 38 plants.
    if (next && Model().showWorldBadgeIndex < next->Level &&
        User().GetAllPossessedPlantsCount(false) >= next->NeededUnlockedPlantsCount) {
        Model().showWorldBadgeIndex = next->Level;
        Model().IsShowWorldUnlockBadge = true;
    }
}

void WorldRules::ClearVariationPlantNewsInWorld(const std::string& worldId) {
    if (const WorldPtr world = GetWorldModelForId(worldId)) {
        // Goes through the collection and not the positions, so super plants that are not planted
        // lose their mark too.
        for (const auto& [order, plant] : world->VariationPlants) {
            plant->showNEW = false;
        }
    }
}

} // namespace Tavrelo::Game
