/*
 * Credits listed plants with passing time and reacts when one reaches a new stage. On each timer
 * tick it walks the list and has the player context add the seconds since a plant's checkpoint. A
 * stage gained that way comes back as Model_PlantGrowthStageChanged, whose handler drops a plant
 * that is fully grown, stops the tick once the list is empty and then updates the view and the
 * orders. The list can therefore shrink while the tick is still walking it.
 */
#include "state/rules/PlantGrowthController.h"

#include "app/rules/AppContext.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "social/rules/SocialTaskOrderController.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskOrderController.h"
#include "worlds/rules/WorldModel.h"

#include <algorithm>

namespace Tavrelo::Game {

PlantGrowthController::PlantGrowthController() {
    Subscribe(MessageType::Model_PlantGrowthStageChanged, this,
              &PlantGrowthController::OnPlantGrowthStageChanged);
}

double PlantGrowthController::GetTotalRemainSecondsNeededForAllPlantsGrowthMaxComplete() const {
    double seconds = 0;
    for (const PlantPtr& plant : m_Plants) {
        seconds += plant->GetTotalNeededSecondsGrowthMaxFromCurrentStage();
    }
    return seconds;
}

void PlantGrowthController::DoGrowthPlants(const PlantList& plants) {
    AddPlants(plants);
    if (HasPlantsGrowthing()) {
        StartGrowthTimer();
    }
}

void PlantGrowthController::DoGrowthPlant(const PlantPtr& plant) {
    DoGrowthPlants({plant});
}

void PlantGrowthController::DoRemoveGrowthPlant(const PlantPtr& plant) {
    RemovePlant(plant);
}

void PlantGrowthController::AddPlants(const PlantList& plants) {
    for (const PlantPtr& plant : plants) {
        // Duplicates are found by pointer, so two separate models with equal fields would both be
        // listed.
        if (PlantModel::IsNullPlantModel(plant) || std::ranges::count(m_Plants, plant) > 0) {
            continue;
        }
        // A checkpoint that is already set is kept, so the time since then is credited at the
        // first tick.
        if (plant->CheckPointTime.IsNever()) {
            plant->CheckPointTime = AppContext::UtcNow();
        }
        m_Plants.push_back(plant);
    }
}

void PlantGrowthController::RemovePlant(const PlantPtr& plant) {
    // The argument may refer to an element of m_Plants, and erasing shifts the elements; the copy
    // keeps the compared value fixed.
    std::erase(m_Plants, PlantPtr(plant));
}

void PlantGrowthController::MakePlantBoostGrowthNextComplete(const PlantPtr& plant) {
    // The remaining time has lost its fraction: with 100 seconds needed and 40.5 credited it is
    // 59, which would end at 99.5. The extra second brings it to 100.5.
    Player().AddActiveSecondsForPlant(plant, plant->GrowthNextRemainSeconds() + 1, PlantTimerType::Growth);
}

void PlantGrowthController::StartGrowthTimer() {
    AppContext::Instance().GetTimerManager().AddListener({this, &PlantGrowthController::OnTimedEvent}, -1);
}

void PlantGrowthController::StopGrowthTimer() {
    AppContext::Instance().GetTimerManager().RemoveListener({this, &PlantGrowthController::OnTimedEvent});
    // With no tick to come, a boost would otherwise wait for this process for ever.
    Player().RemoveBoostTimerAffectedFlag(BoostTimerAffectedFlag::PlantGrowth);
}

void PlantGrowthController::OnTimedEvent() {
    // A plant that finishes leaves the list during the walk, and the one after it waits for the next tick;
    // its checkpoint stays, so it loses nothing.
    for (size_t index = 0; index < m_Plants.size(); ++index) {
        // Held by value, because the stage handler may erase this entry while the call below still
        // uses the plant.
        const PlantPtr plant = m_Plants[index];
        if (plant && plant->IsGrowable()) {
            Player().AddElapsedSecondsForPlant(plant, PlantTimerType::Growth);
        }
    }
    Player().RemoveBoostTimerAffectedFlag(BoostTimerAffectedFlag::PlantGrowth);
}

void PlantGrowthController::OnPlantGrowthStageChanged(const Message& message) {
    const auto plant = message.Get<PlantPtr>("plant");
    if (plant->IsFullGrowth()) {
        RemovePlant(plant);
        if (m_Plants.empty()) {
            StopGrowthTimer();
        }
    }
    const auto world = Player().GetUserModel().CurrentWorld();
    // Only a plant with a position in the current world concerns the view; the orders below are
    // updated for the others too.
    if (world && world->GetPositionOfPlant(plant) >= 0) {
        Send(MessageType::View_PlantGrowthStageChanged, {{"plant", plant}});
    }
    Player().GetTaskOrderController().UpdateAllTaskOrders();
    Player().GetSocialTaskOrderController().UpdateSocialSubOrderState();
}

} // namespace Tavrelo::Game
