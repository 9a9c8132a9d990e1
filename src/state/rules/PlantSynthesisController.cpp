/*
 * Chooses what a merge will yield and runs the clock of the merges under way. The kind and the
 * needed time are fixed when the result plant is made, not when the merge ends. Once that plant is
 * handed to DoSynthesisPlants, each tick credits it through the player context. RemovePlant takes
 * it off the list at the end and stops the tick when no merge is left, which can happen in the
 * middle of a tick's walk.
 */
#include "state/rules/PlantSynthesisController.h"

#include "app/rules/AppContext.h"
#include "framework/StaticRandom.h"
#include "framework/TimerManager.h"
#include "state/rules/Player.h"
#include "state/rules/SynthesisConfigDatabase.h"

#include <algorithm>

namespace Tavrelo::Game {
namespace {

constexpr int SECONDS_WITHOUT_RECIPE = 300;
constexpr int LAST_TUTORIAL_STEP_OF_FIRST_MERGE = 15;

// Draws by weight: each destination takes its probability off the draw, and the one that brings it
// to zero or below wins. With weights 70 and 30, a draw of 70 picks the first; a draw of 75 leaves
// 5 after it and picks the second.
std::string DrawDestination(const SynthesisConfig& recipe) {
    int draw = StaticRandom::Next(1, recipe.TotalProbability() + 1);
    for (const Destination& destination : recipe.destinations) {
        draw -= destination.probability;
        if (draw <= 0) {
            return destination.plantConfigId;
        }
    }
    // Reached only if the draw exceeds the sum of the weights. The list must not be empty, which
    // the caller checks beforehand.
    return recipe.destinations.back().plantConfigId;
}

bool TutorialAwaitsItsPlant(UserModel& record) {
    // At step 15 itself the ordinary draw still stands; the tutorial plant takes over from the
    // step after it.
    return !record.hasNeedOrderPlantGrowth &&
           record.GetTutorialStep(TutorialPageMode::Main) > LAST_TUTORIAL_STEP_OF_FIRST_MERGE &&
           !record.HasTutorialFinished(TutorialPageMode::Main);
}

} // namespace

PlantPtr
PlantSynthesisController::GetSynthesisDestinationPlantBetweenPlants(const PlantPtr& sourcePlant1,
                                                                    const PlantPtr& sourcePlant2) const {
    const auto recipe = AppContext::Instance().GetSynthesisConfigDatabase().GetSynthesisConfigForPlants(
        sourcePlant1->ConfigId, sourcePlant2->ConfigId, sourcePlant1->GrowthStage, sourcePlant2->GrowthStage,
        sourcePlant1->isVariationPlant, sourcePlant2->isVariationPlant);
    // A recipe without destinations counts as no recipe: the result is then of the first source's
    // kind and takes 300 seconds.
    const bool hasRecipe = recipe && !recipe->destinations.empty();
    std::string kind = hasRecipe ? DrawDestination(*recipe) : sourcePlant1->ConfigId;
    // Replaces only the kind, after the draw; the needed time still comes from the recipe, if
    // there is one.
    if (TutorialAwaitsItsPlant(Player().GetUserModel())) {
        kind = PlantTimingRules::TUTORIAL_PLANT_CONFIG_ID;
    }

    auto plant = std::make_shared<PlantModel>(kind);
    plant->State = EnumPlantState::Synthesising;
    // The first tick measures from here, so the merge is running before the plant is listed.
    plant->CheckPointTime = AppContext::UtcNow();
    plant->SynthesisNeedSeconds = hasRecipe ? recipe->NeedSeconds : SECONDS_WITHOUT_RECIPE;
    plant->SynthesisSourcePlantConfigId1 = sourcePlant1->ConfigId;
    plant->SynthesisSourcePlantConfigId2 = sourcePlant2->ConfigId;
    plant->PlantedWorldId = sourcePlant1->PlantedWorldId;
    return plant;
}

double PlantSynthesisController::GetTotalRemainSecondsNeededForSynthesisAllPlantsComplete() const {
    double seconds = 0;
    for (const PlantPtr& plant : m_Plants) {
        // A sum, not the longest wait: two merges with 100 and 200 seconds left give 300, although
        // they run side by side.
        seconds += plant->SynthesisRemainSeconds();
    }
    return seconds;
}

void PlantSynthesisController::DoSynthesisPlants(const PlantList& plants) {
    for (const PlantPtr& plant : plants) {
        // A second entry would outlast the merge and complete it again.
        if (plant && std::ranges::count(m_Plants, plant) == 0) {
            m_Plants.push_back(plant);
        }
    }
    StartSynthesisTimer();
}

void PlantSynthesisController::DoSynthesisPlant(const PlantPtr& plant) {
    DoSynthesisPlants({plant});
}

void PlantSynthesisController::RemovePlant(const PlantPtr& plant) {
    std::erase(m_Plants, PlantPtr(plant));
    if (m_Plants.empty()) {
        StopSynthesisTimer();
    }
}

void PlantSynthesisController::MakePlantBoostSynthesisComplete(const PlantPtr& plant) {
    // Here the elapsed time lost its fraction, so the rest is rounded up: with 300 needed and
    // 100.5 credited, 201 seconds are added. The 1.5 seconds too many become surplus, which can go
    // into growth.
    Player().AddActiveSecondsForPlant(plant, plant->SynthesisRemainSeconds() + 1, PlantTimerType::Synthesis);
}

void PlantSynthesisController::StartSynthesisTimer() {
    AppContext::Instance().GetTimerManager().AddListener({this, &PlantSynthesisController::OnTimedEvent}, -1);
}

void PlantSynthesisController::StopSynthesisTimer() {
    AppContext::Instance().GetTimerManager().RemoveListener({this, &PlantSynthesisController::OnTimedEvent});
    // With no tick to come, a boost would otherwise wait for this process for ever.
    Player().RemoveBoostTimerAffectedFlag(BoostTimerAffectedFlag::PlantSynthesis);
}

void PlantSynthesisController::OnTimedEvent() {
    // A merge that finishes leaves the list during the walk, and the one after it waits for the next tick;
    // its checkpoint stays, so it loses nothing.
    for (size_t index = 0; index < m_Plants.size(); ++index) {
        // Keeps the plant alive and the pointer steady if finishing the merge erases this entry.
        const PlantPtr plant = m_Plants[index];
        if (plant) {
            Player().AddElapsedSecondsForPlant(plant, PlantTimerType::Synthesis);
        }
    }
    Player().RemoveBoostTimerAffectedFlag(BoostTimerAffectedFlag::PlantSynthesis);
}

} // namespace Tavrelo::Game
