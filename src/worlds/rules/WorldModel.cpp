/*
 * Holds the state of one world: the plants in its positions and the kinds the player has there. A
 * kind can wait in the locked list until unlocking moves it to the possessed list, which also logs
 * the event. The possessed kinds give the display level, and that picks the skin. Planting and
 * removing change the plants and their ids together, because the two lists are matched by
 * position. The collection of super plants is separate from the positions, so taking one out of
 * the ground leaves it collected.
 */
#include "worlds/rules/WorldModel.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Log.h"
#include "framework/MessageCenter.h"
#include "framework/StaticRandom.h"
#include "nursery/rules/PackagestoreController.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldLayout.h"

namespace Tavrelo::Game {

namespace {

// Used both for the gift to a new world and as the zero point of the display level, so the two
// gifted kinds alone do not clean anything.
constexpr int STARTING_KIND_COUNT = 2;
constexpr int KINDS_EACH_ROW = 3;

void TrackPlantUnlock(const PlantConfig& kind) {
    UserModel& user = Player().GetUserModel();
    const auto& worlds = user.Worlds();
    // The index is the world's place in the player's own list, not its level in the world table.
    // The projection reads ConfigId through the shared pointers.
    const int worldIndex =
        static_cast<int>(std::ranges::find(worlds, kind.WorldId, &WorldModel::ConfigId) - worlds.begin());
    const int order = kind.Order + PlantConfigDatabase::NORMAL_PLANTS_COUNT_EACH_WORLD * worldIndex;
    Analytics::LogEvent("new_plant_unlocked", {{"order", std::to_string(order)}});

    const int worldNumber = worldIndex + 1;
    // Rounds up, so orders 1 to 3 are row 1 and order 4 is (4 + 2) / 3 = row 2.
    const int row = (kind.Order + KINDS_EACH_ROW - 1) / KINDS_EACH_ROW;
    const int days = user.GetDaysFromCreate();
    Log::Info(">>> new plant unlocked in world {} row {}", worldNumber, row);
    Log::Info(">>> get days from create {}", days);
    // A row is recorded as it is reported, so later kinds of the same row do not report it again.
    // With a negative day count it is neither reported nor recorded and stays open for a later
    // unlock.
    if (days >= 0 && user.NeedTrackUnlockWorldRow(worldNumber, row)) {
        user.AddUnlockWorldRow(worldNumber, row);
        Analytics::LogEvent(fmt::format("new_plant_row_unlocked_{}_{}", worldNumber, row),
                            {{"days", std::to_string(days)}});
    }
}

} // namespace

// Both lists get their full length at once, because planting and removing write to existing
// entries and do not grow them. Id and ConfigId start out equal, which lets a plant's
// PlantedWorldId be looked up among the config ids.
WorldModel::WorldModel(const std::string& configId)
    : Id(configId),
      ConfigId(configId),
      Plants(WorldLayout::POSITION_COUNT, PlantModel::NullPlantModel()),
      PlantIds(WorldLayout::POSITION_COUNT, PlantModel::PLANT_ID_NullPlantModel) {}

const FieldTable<WorldModel>& WorldModel::Fields() {
    // Built on the first call and shared by all worlds. Two keys, "m_plantedVariationPlants" and
    // "m_variationPlants", differ from the names of their members, so a key cannot be derived from
    // its member.
    static const FieldTable<WorldModel> fields{
        {"Id", &WorldModel::Id},
        {"ConfigId", &WorldModel::ConfigId},
        {"Plants", &WorldModel::Plants},
        {"PlantIds", &WorldModel::PlantIds},
        {"m_plantedVariationPlants", &WorldModel::PlantedVariationPlants},
        {"PlantedVariationPlantIds", &WorldModel::PlantedVariationPlantIds},
        {"m_variationPlants", &WorldModel::VariationPlants},
        {"VariationPlantIds", &WorldModel::VariationPlantIds},
        {"PossessedPlantConfigIds", &WorldModel::PossessedPlantConfigIds},
        {"LockedProssessedPlantConfigIds", &WorldModel::LockedProssessedPlantConfigIds},
    };
    return fields;
}

const WorldConfig* WorldModel::GetWorldConfig() const {
    return AppContext::Instance().GetWorldConfigForWorld(*this);
}

int WorldModel::displayLevel() const {
    // Two kinds give 0, twelve give 10, and nineteen or more give 17. The lower bound covers a
    // world with fewer than two kinds.
    return std::clamp(GetUnwitheredKindCount() - STARTING_KIND_COUNT, 0, WorldLayout::SKIN_ELEMENT_COUNT);
}

int WorldModel::GetUnwitheredKindCount() const {
    PlantConfigDatabase& kinds = AppContext::Instance().GetPlantConfigDatabase();
    // Kinds in the locked list do not count until they are unlocked.
    return static_cast<int>(std::ranges::count_if(
        PossessedPlantConfigIds, [&](const std::string& id) { return !kinds.IsWitheredPlant(id); }));
}

const WorldSkin* WorldModel::GetCurrentSkin() const {
    const WorldConfig* config = GetWorldConfig();
    if (!config || config->Skins.empty()) {
        return nullptr;
    }
    // The cap keeps the index inside a list with fewer skins than display levels. The pointer
    // leads into the config, so the caller does not own it.
    return &config->Skins.at(std::min<size_t>(displayLevel(), config->Skins.size() - 1));
}

// Places the plant without looking at what stands there, so the caller must have freed the
// position. The plant must not be null. With isCurrentUser false, the player's flags stay
// untouched.
void WorldModel::AddPlantIntoThisWorld(PlantPtr plant, int position, bool isCurrentUser) {
    if (position < 0 || position >= std::ssize(Plants)) {
        return;
    }
    UserModel* user = isCurrentUser ? &Player().GetUserModel() : nullptr;
    // Must come before the planting, since it looks for a world that is still empty.
    if (user && !user->HasGrowPlantBefore && GetPlantsCount() == 0) {
        user->HasGrowPlantBefore = true;
        Analytics::LogEvent("first_plant_planted");
    }

    Plants[position] = plant;
    PlantIds.at(position) = plant->Id;
    plant->PlantedWorldId = Id;
    const PlantConfig* kind = plant->GetPlantConfig();
    if (kind && kind->PlantType == PlantType::VariationPlant) {
        PlantedVariationPlants[position] = plant;
        PlantedVariationPlantIds[position] = plant->Id;
    }

    // Counted after the planting, so this is the moment when the fourth position fills.
    if (user && GetPlantsCount() == 4) {
        user->HasGrowThe4thPlantBefore = true;
    }
}

bool WorldModel::RemovePlantFromThisWorld(PlantPtr plant) {
    const int position = GetPositionOfPlant(plant);
    if (position < 0) {
        return false;
    }
    // The position goes back to the null plant in both lists. A super plant also leaves the two
    // planted maps, but its entry in VariationPlants remains.
    Plants[position] = PlantModel::NullPlantModel();
    PlantIds.at(position) = PlantModel::PLANT_ID_NullPlantModel;
    plant->PlantedWorldId.clear();
    plant->GenerateCurrencyCheckPointTime = {};
    if (plant->isVariationPlant) {
        PlantedVariationPlants.erase(position);
        PlantedVariationPlantIds.erase(position);
    }
    return true;
}

int WorldModel::GetPositionOfPlant(const PlantPtr& plant) const {
    // Compares pointers, so another plant of the same kind does not match. The null plant is ruled
    // out because empty positions hold it and would otherwise be found.
    const auto found = std::ranges::find(Plants, plant);
    if (found == Plants.end() || PlantModel::IsNullPlantModel(plant)) {
        return -1;
    }
    return static_cast<int>(found - Plants.begin());
}

int WorldModel::GetPlantsCount() const {
    return static_cast<int>(Plants.size() - GetSortedEmptyPlantPositions().size());
}

std::vector<int> WorldModel::GetSortedEmptyPlantPositions() const {
    std::vector<int> positions;
    // Going up by position gives the ascending order on which the choice of the first free
    // position relies.
    for (int position = 0; position < std::ssize(Plants); ++position) {
        if (PlantModel::IsNullPlantModel(Plants[position])) {
            positions.push_back(position);
        }
    }
    return positions;
}

int WorldModel::GetRandomEmptyPlantPosition() const {
    const std::vector<int> positions = GetSortedEmptyPlantPositions();
    // A full world gives -1, and PickRandom is not called with an empty list.
    return positions.empty() ? -1 : PickRandom(positions);
}

std::vector<std::string> WorldModel::GetActiveUniquePlantIds() const {
    std::vector<std::string> ids;
    for (const std::string& id : PlantIds) {
        // Keeps the first occurrence of each id, in order of position.
        if (id != PlantModel::PLANT_ID_NullPlantModel && std::ranges::count(ids, id) == 0) {
            ids.push_back(id);
        }
    }
    return ids;
}

void WorldModel::AddPossessedPlantConfigId(const std::string& plantConfigId, bool isSystemGifted) {
    // A kind already possessed ends here, so it causes no second message and cannot raise the
    // display level twice.
    if (std::ranges::count(PossessedPlantConfigIds, plantConfigId) > 0) {
        return;
    }
    PossessedPlantConfigIds.push_back(plantConfigId);
    if (isSystemGifted) {
        return;
    }
    Send(MessageType::Model_Plant_CollectedNewTypePlant, {{"PlantConfigId", plantConfigId}});
    // The exchange sets the flag and returns its old value, so the event is logged once per
    // player. Gifts have returned above and do not use it up.
    if (!std::exchange(Player().GetUserModel().HasPendingPlantsBefore, true)) {
        Analytics::LogEvent("first_plant_unlocked");
    }
}

void WorldModel::AddStartingPlantConfigIds() {
    for (const PlantConfig* kind : AppContext::Instance().GetAllPlantConfigsOfWorld(ConfigId)) {
        if (kind->Order <= STARTING_KIND_COUNT) {
            AddPossessedPlantConfigId(kind->ConfigId, true);
        }
    }
}

void WorldModel::AddLockedPlantConfigId(const std::string& plantConfigId) {
    // A kind that is already waiting is not added again and does not refresh the store.
    if (IsProcessedPlantsLocked(plantConfigId)) {
        return;
    }
    LockedProssessedPlantConfigIds.push_back(plantConfigId);
    if (const PlantConfig* kind = AppContext::Instance().GetPlantConfigForConfigId(plantConfigId)) {
        PackagestoreController::Instance().RefreshPieceInStoreWhenUnlockWorld(kind->WorldLevel);
    }
}

void WorldModel::UnlockProssessedPlant(const PlantPtr& plant) {
    UnlockProssessedPlant(plant->ConfigId);
}

// The id is taken by value so that a caller may pass an entry of the locked list itself, which the
// erase below would overwrite or destroy. A kind that was not locked changes nothing.
void WorldModel::UnlockProssessedPlant(std::string plantConfigId, bool isSystemGift) {
    if (std::erase(LockedProssessedPlantConfigIds, plantConfigId) == 0) {
        return;
    }
    AddPossessedPlantConfigId(plantConfigId, isSystemGift);
    if (const PlantConfig* kind = AppContext::Instance().GetPlantConfigForConfigId(plantConfigId)) {
        TrackPlantUnlock(*kind);
    }
}

bool WorldModel::IsProcessedPlantsLocked(const std::string& plantConfigId) const {
    return std::ranges::count(LockedProssessedPlantConfigIds, plantConfigId) > 0;
}

bool WorldModel::IsPlantsContainsByThisWorld(const std::string& plantConfigId) const {
    return std::ranges::count(PossessedPlantConfigIds, plantConfigId) > 0 ||
           IsProcessedPlantsLocked(plantConfigId);
}

PlantPtr WorldModel::GetVariationPlant(int plantOrder) const {
    return VariationPlants.ValueOr(plantOrder);
}

int WorldModel::GetVariationPlantsCountOfThisWorld() const {
    // Starts from the kinds in the plant table, whereas GetVariationPlantCollectedCountInThisWorld
    // starts from the super plants the player has. Both apply the same test for a full collection.
    const auto kinds = AppContext::Instance().GetAllPlantConfigsOfWorld(ConfigId, true);
    return static_cast<int>(std::ranges::count_if(kinds, [this](const PlantConfig* kind) {
        return IsVariationPlanstCollectedInThisWorld(kind->Order);
    }));
}

bool WorldModel::IsVariationPlanstCollectedInThisWorld(int plantOrder) const {
    const PlantPtr plant = GetVariationPlant(plantOrder);
    return !PlantModel::IsNullPlantModel(plant) && plant->IsVariationChipsFullyCollected();
}

int WorldModel::GetVariationPlantCollectedCountInThisWorld() const {
    return static_cast<int>(GetVariationPlantCollectedOrderListInThisWorld().size());
}

std::vector<int> WorldModel::GetVariationPlantCollectedOrderListInThisWorld() const {
    std::vector<int> orders;
    for (const auto& [order, plant] : VariationPlants) {
        if (IsVariationPlanstCollectedInThisWorld(order)) {
            orders.push_back(order);
        }
    }
    return orders;
}

std::optional<PlantList> WorldModel::GetFullyCollectedVariationPlants() const {
    // Tells two cases apart: no super plants gives no value, while super plants that are all
    // unfinished give an empty list.
    if (VariationPlants.empty()) {
        return std::nullopt;
    }
    PlantList plants;
    for (const int order : GetVariationPlantCollectedOrderListInThisWorld()) {
        plants.push_back(VariationPlants.at(order));
    }
    return plants;
}

bool WorldModel::IsVariationPlantInThisWorldAllCollected() const {
    return GetVariationPlantCollectedCountInThisWorld() ==
           PlantConfigDatabase::VARIATION_PLANTS_COUNT_EACH_WORLD;
}

} // namespace Tavrelo::Game
