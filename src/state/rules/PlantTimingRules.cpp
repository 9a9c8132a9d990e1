/*
 * Turns seconds into progress for growing and merging plants. AddElapsedSecondsForPlant measures
 * real time since the checkpoint, lets a boost convert it and passes the result to
 * AddActiveSecondsForPlant, which can also be given seconds outright. That method moves the
 * checkpoint and hands over to the handler for the timer. A merge that ends in an unlocked plant
 * sends its surplus through the same method again, this time as growth. Messages go out after the
 * plant's own fields are set, so listeners find the new state.
 */
#include "state/rules/PlantTimingRules.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "framework/AudioManager.h"
#include "framework/MessageCenter.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/PlantSynthesisController.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskAchievementController.h"
#include "worlds/rules/WorldModel.h"

#include <algorithm>

namespace Tavrelo::Game {
namespace {

constexpr int MOST_COUNTED_MERGES = 3;

} // namespace

// The plant is taken by value because the handlers can remove it from the list that the caller's
// pointer came from.
void PlantTimingRules::AddActiveSecondsForPlant(PlantPtr plant, double deltaSeconds,
                                                PlantTimerType timerType) {
    plant->ActiveSecondsDict[timerType] += deltaSeconds;
    // Never back: the seconds up to the checkpoint were counted, and a clock set back must not count them
    // again.
    plant->CheckPointTime = std::max(plant->CheckPointTime, AppContext::UtcNow());
    if (timerType == PlantTimerType::Synthesis) {
        HandleAddActiveSecondsForSynthesisPlant(plant);
    } else if (timerType == PlantTimerType::Growth) {
        HandleAddActiveSecondsForGrowthPlant(plant);
    }
}

void PlantTimingRules::AddElapsedSecondsForPlant(const PlantPtr& plant, PlantTimerType timerType) {
    const auto process = timerType == PlantTimerType::Growth ? BoostTimerAffectedFlag::PlantGrowth
                                                             : BoostTimerAffectedFlag::PlantSynthesis;
    const double realSeconds = (AppContext::UtcNow() - plant->CheckPointTime).TotalSeconds();
    const double seconds = User().GetConvertedDeltaSecondsWithBoostTimer(realSeconds, process);
    // A checkpoint ahead of the clock makes the real seconds negative. A result that is not above
    // zero is dropped and leaves the checkpoint where it is.
    if (seconds > 0) {
        AddActiveSecondsForPlant(plant, seconds, timerType);
    }
}

void PlantTimingRules::IncreasePlantsCountSynthesised() {
    ++Model().PlantsCountSynthesised;
    User().GetTaskAchievementController().UpdateAchievementForPlantsCountSynthesised(true);
}

void PlantTimingRules::SendSynthesisCompleteMessage(const PlantPtr& plant) {
    Send(MessageType::View_PlantSynthesisStateChanged, {{"plant", plant}});
}

void PlantTimingRules::HandleAddActiveSecondsForGrowthPlant(const PlantPtr& plant) {
    // A reference into the plant's own map, so each assignment to it below changes the stored
    // seconds.
    double& seconds = plant->ActiveSecondsDict[PlantTimerType::Growth];
    // A boost confirmed after the plant grew by itself must not move the start of its production.
    if (plant->IsFullGrowth()) {
        seconds = 0;
        return;
    }
    const int oldStage = plant->GrowthStage;
    // The same variable is the total going in and the rest coming out. With 75 seconds stored and
    // 60 needed from stage 1 to 2, the plant reaches stage 2 and 15 remain, so production is dated
    // 15 seconds back.
    plant->GrowthStage = plant->GetReachedStageWithTotalSeconds(seconds, seconds);
    if (plant->IsFullGrowth()) {
        // Production starts when growth ended, which may be long past.
        plant->GenerateCurrencyCheckPointTime = AppContext::UtcNow().AddSeconds(-seconds);
        seconds = 0;
    }
    // Passing several stages in one go still gives one sound and one message.
    if (plant->GrowthStage != oldStage) {
        AudioManager::Instance().PlayAudio(AudioType::Growth);
        Send(MessageType::Model_PlantGrowthStageChanged, {{"plant", plant}});
        ContinueTutorialAfterGrowth(*plant);
    }
}

void PlantTimingRules::ContinueTutorialAfterGrowth(const PlantModel& plant) {
    const bool tutorialsDone = Model().HasTutorialFinished(TutorialPageMode::Main) &&
                               Model().HasTutorialFinished(TutorialPageMode::TaskOrder);
    // One unfinished tutorial of the two is enough to go on here.
    if (plant.IsFullGrowth() && !tutorialsDone && plant.ConfigId == TUTORIAL_PLANT_CONFIG_ID) {
        Model().hasNeedOrderPlantGrowth = false;
        Send(MessageType::View_Tutorial_OnContinuation, {{"Tag", "Growth"}});
    }
}

void PlantTimingRules::HandleAddActiveSecondsForSynthesisPlant(const PlantPtr& plant) {
    // A boost may be confirmed after the merge has finished by itself.
    if (plant->State != EnumPlantState::Synthesising) {
        // Late seconds are thrown away, so they turn neither into growth nor into a second
        // completion.
        plant->ActiveSecondsDict[PlantTimerType::Synthesis] = 0;
        return;
    }
    if (plant->ActiveSeconds(PlantTimerType::Synthesis) < plant->SynthesisNeedSeconds) {
        return;
    }
    // Comes first because it takes the plant out of the merging state before it is placed and
    // announced. Surplus growth runs inside it, so a message about a new stage can precede the one
    // about the finished merge.
    SettleMergedPlant(plant);

    PlantSynthesisController& merges = User().GetPlantSynthesisController();
    // Must precede the HasPlantsSynthesising test below, which would otherwise still count this
    // plant.
    merges.RemovePlant(plant);
    // The plant replaces itself. Its world id is copied first, so the argument does not depend on
    // the plant's field during the call.
    User().ReplacePlantInWorld(plant, plant, std::string(plant->PlantedWorldId), true);
    IncreasePlantsCountSynthesised();
    SendSynthesisCompleteMessage(plant);

    UserModel& record = Model();
    if (record.SynthesisCount < MOST_COUNTED_MERGES) {
        ++record.SynthesisCount;
    }
    // Waits for the last running merge: if the first two overlap, the event is logged when the
    // second ends, and not again.
    if (!record.HasSynthesisedBefore && !merges.HasPlantsSynthesising()) {
        record.HasSynthesisedBefore = true;
        Analytics::LogEvent("first_plant_synthesised");
    }
}

// A kind that is new to its world arrives locked; any other starts to grow with the time left over.
void PlantTimingRules::SettleMergedPlant(const PlantPtr& plant) {
    const PlantConfig& kind = *plant->GetPlantConfig();
    // The world of the kind, which need not be the one the plant stands in.
    const auto world = Model().FindWorldForId(kind.WorldId);
    const bool isPossessed = std::ranges::count(world->PossessedPlantConfigIds, kind.ConfigId) > 0;
    // A withered plant is never locked, even when its kind is new to the world.
    if (!isPossessed && kind.PlantType != PlantType::WitheredPlant) {
        world->AddLockedPlantConfigId(kind.ConfigId);
        plant->State = EnumPlantState::Locked;
        // Clears both timers, so a locked plant does not keep the time left over from its merge.
        plant->ResetActiveSeconds();
        if (!Model().HasTutorialFinished(TutorialPageMode::Main)) {
            Send(MessageType::View_Tutorial_OnContinuation, {{"Tag", "Synthesis"}});
        }
        return;
    }

    world->AddPossessedPlantConfigId(kind.ConfigId, false);
    plant->State = EnumPlantState::Normal;
    // Worked out before the merge seconds are cleared: with 300 needed and 320 credited, 20
    // seconds go into growth.
    const double surplus = plant->ActiveSeconds(PlantTimerType::Synthesis) - plant->SynthesisNeedSeconds;
    plant->ActiveSecondsDict[PlantTimerType::Synthesis] = 0;
    if (surplus > 0) {
        AddActiveSecondsForPlant(plant, surplus, PlantTimerType::Growth);
    }
}

} // namespace Tavrelo::Game
