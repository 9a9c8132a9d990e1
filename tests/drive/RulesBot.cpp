/*
 * Plays one day at a time: it trades the day's steps for energy or gems, and once it can pay for
 * what it is saving for, it looks after the worlds. A look collects currency, unlocks the next
 * world and found kinds, and merges plants in worlds that are not complete. It then sets the next
 * price and refreshes the offers, which guide the trades of the following days. On the first day
 * the offers are still empty, so that walk trades nothing.
 */
#include "drive/RulesBot.h"

#include "app/rules/AppContext.h"
#include "collection/rules/WarehouseActions.h"
#include "collection/rules/WarehouseModel.h"
#include "drive/grants/MergePlan.h"
#include "energy/rules/StepOffers.h"
#include "engine/core/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "framework/UIManager.h"
#include "home/rules/GroundRules.h"
#include "nursery/rules/TaskPlantsAlertController.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"
#include "ui/alerts/AlertController.h"
#include "worlds/rules/WorldConfigDatabase.h"
#include "worlds/rules/WorldModel.h"

#include <ranges>

namespace Tavrelo::Game {
namespace {

constexpr float DAY_SECONDS = 86400;

bool IsComplete(const WorldModel& world) {
    return std::ssize(world.PossessedPlantConfigIds) == PlantConfigDatabase::NORMAL_PLANTS_COUNT_EACH_WORLD;
}

// The next world, if the collection is large enough for it.
const WorldConfig* ReachedWorld() {
    // Worlds are numbered from 1, so a player with three worlds is shown the fourth. The result is
    // null both when there is no further world and when the collection is too small.
    const int order = static_cast<int>(Player().GetUserModel().Worlds().size()) + 1;
    const WorldConfig* next = AppContext::Instance().GetWorldConfigDatabase().GetWorldConfigByOrder(order);
    return next && Player().IsPossessedPlantsEnoughToUnlockWorld(next->Id) ? next : nullptr;
}

// What the first kind that waits to be unlocked costs, or else the next world.
CurrencyPriceModel NextPrice() {
    // Only the newest world is searched, and the player must have at least one.
    const WorldModel& newest = *Player().GetUserModel().Worlds().back();
    const auto locked = std::ranges::find(newest.Plants, EnumPlantState::Locked, &PlantModel::State);
    if (locked != newest.Plants.end()) {
        return (*locked)->GetPlantConfig()->UnlockPrice();
    }
    return ReachedWorld() ? ReachedWorld()->Price : CurrencyPriceModel();
}

void ClosePopups() {
    UIManager::Instance().ClearAllUIs();
    UIManager::Instance().ForgetRequests();
}

} // namespace

void RulesBot::PlayADay() {
    ++m_days;
    TradeAWalk();
    if (Player().AffordSpendCurrency(m_savingFor)) {
        LookAfterWorlds();
        // Set after the look, because unlocking there changes which price comes next.
        m_savingFor = NextPrice();
        m_offers = StepOffers::List();
    }
    Clock::Advance(TimeSpan::FromSeconds(DAY_SECONDS));
}

void RulesBot::TradeAWalk() {
    Player().CollectionSteps(STEPS_EACH_DAY);
    // Decided once for the whole walk. If the price asks for 300 gems and the player has 250, all
    // of today's trades go for gems, even if the first one closes the gap.
    const ProductionType wanted =
        Player().AffordSpendCurrency(CurrencyType::Purplegem, m_savingFor[CurrencyType::Purplegem])
            ? ProductionType::Energy
            : ProductionType::PurpleGem;
    // Runs from the last offer to the first and takes each at most once. Affordability is asked
    // anew each time, as every trade uses up steps.
    for (const EnergyProductionCellModel& offer : m_offers | std::views::reverse) {
        if (offer.CellType == wanted && StepOffers::IsAffordable(offer)) {
            Player().ConvertSteps(offer.CellType, offer.StepsCosts, offer.EnergyWorth);
        }
    }
}

void RulesBot::LookAfterWorlds() {
    FrameLoop::Step();
    FrameLoop::Step(DAY_SECONDS);
    for (const PlantPtr& plant : Player().GetAllPlantedAndFullGrowthedPlants(false)) {
        Player().Handle_CalculateCurrencyPlant_Logic(plant);
    }
    // Comes before the purchases below, so that they can use what was collected.
    Player().CollectAllStoredCurrency();
    // Unlocked before the loop, so the new world gets its first care in the same look.
    if (const WorldConfig* next = ReachedWorld()) {
        Player().PayThenUnlockWorld(next->Id);
    }
    for (const WorldPtr& world : Player().GetUserModel().Worlds()) {
        if (!IsComplete(*world)) {
            UnlockFoundKinds(*world);
            MergeForDiscoveries(*world);
        }
    }
    ClosePopups();
}

void RulesBot::UnlockFoundKinds(WorldModel& world) {
    // Walks a copy, so the loop holds even if an unlock changes the world's own list.
    for (const PlantPtr& plant : PlantList(world.Plants)) {
        if (plant->State == EnumPlantState::Locked &&
            Player().AffordSpendCurrency(plant->GetPlantConfig()->UnlockPrice())) {
            // Forgets earlier requests first, so the alert fetched below is the one for this
            // plant.
            ClosePopups();
            AlertController::ShowPlantLockedDailog(plant);
            UIManager::Instance().LastRequest(UIType::AlertCanvas)->UIParams.Get<Action>("LeftAction")();
        }
    }
}

void RulesBot::MergeForDiscoveries(WorldModel& world) {
    // The plan is made afresh each round, because a merge changes what stands in the world and
    // what is still to be found.
    while (std::optional<MergePlan> plan = MergePlan::ForDiscovery(world)) {
        const int spots = static_cast<int>(plan->KindsToPlant().size());
        // Plants that the plan already uses must not be stored. An entry may be null when that
        // side has yet to be planted, and it then matches no plant.
        if (!MakeRoom(world, spots, {plan->plants[0], plan->plants[1]})) {
            return;
        }
        for (const int side : {0, 1}) {
            if (!plan->plants[side]) {
                plan->plants[side] = PlantSeedling(world, plan->kinds[side]);
            }
        }
        // The merge is not told which world it is for, so the right one is made current first.
        Player().SwitchToWorld(world.ConfigId);
        GroundRules::DoSynthesisForPlants(plan->plants[0], plan->plants[1]);
    }
    // All that is left to find is the withered kind.
    if (world.GetUnwitheredKindCount() == PlantConfigDatabase::NORMAL_PLANTS_CLEAN_NEED_EACH_WORLD &&
        !IsComplete(world) && MakeRoom(world, 2)) {
        const PlantConfigList kinds = AppContext::Instance().GetAllPlantConfigsOfWorld(world.ConfigId);
        const PlantPtr low = PlantSeedling(world, kinds[0]->ConfigId);
        Player().SwitchToWorld(world.ConfigId);
        GroundRules::DoSynthesisForPlants(low, PlantSeedling(world, kinds[3]->ConfigId));
    }
}

bool RulesBot::MakeRoom(WorldModel& world, int spots, const PlantList& kept) {
    for (const PlantPtr& plant : MergePlan::LoosePlants(world)) {
        // The free spots are counted again for each plant, so storing stops as soon as there are
        // enough. With one free and two needed, a single plant is moved.
        if (Player().GetEmptySlotCountInWorld(world) < spots && std::ranges::count(kept, plant) == 0) {
            Player().SwitchToWorld(world.ConfigId);
            GroundRules::MovePlantIntoWarehouse(plant);
            if (const WarehouseModel& warehouse = Player().GetUserModel().GetWarehouseModel();
                !warehouse.HasRemainSpace()) {
                // Emptied as soon as it is full, so that the next plant has somewhere to go.
                WarehouseActions::Recycle(warehouse.Plants);
            }
        }
    }
    return Player().GetEmptySlotCountInWorld(world) >= spots;
}

PlantPtr RulesBot::PlantSeedling(WorldModel& world, const std::string& kind) {
    const NurseryCard card = TaskPlantsAlertController::InitViewModelWithID(kind, world.ConfigId, false);
    // Read before planting, since the spot is no longer empty afterwards. The caller must have
    // made room, and the new plant is expected to take this very spot.
    const int position = Player().GetFirstSortedEmptyPlantPosition(world);
    card->SetCount(1);
    Player().PlantPlantsToWorldGroundWithViewModel({card});
    return world.Plants.at(position);
}

} // namespace Tavrelo::Game
