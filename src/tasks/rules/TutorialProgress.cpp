/*
 * Judges from the user model and the open pages whether a tutorial may begin, and corrects saved
 * step numbers so that an interrupted one can go on. MayBegin applies the general conditions first
 * and then the feature's own. Rollback walks the step configs by their rollback methods, compares
 * some steps with what the garden holds, and stores the outcome through MoveTo. A step number
 * beyond the end of the list means that the tutorial is finished.
 */
#include "tasks/rules/TutorialProgress.h"

#include "app/rules/AppContext.h"
#include "energy/rules/EnergyModel.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskOrderModel.h"
#include "tasks/rules/TutorialConfigDatabase.h"
#include "tasks/rules/TutorialTargets.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {

namespace {

constexpr int STEPS_FOR_FIRST_EXCHANGE = 250;

bool IsPageOpen(UIType type) {
    return UIManager::Instance().HasOpenUI(type);
}

// This check can change the model: with enough plants and a second world already there, it sets
// both flags below. Below the plant threshold it returns before that, whatever the number of
// worlds.
bool IsSecondWorldDue() {
    if (Player().GetAllPossessedPlantsCount(false) <
        UnlockThresholds::PlantCount_ToOpenUnlockWorldTutorialForEachWorlds) {
        return false;
    }
    UserModel& model = Player().GetUserModel();
    if (model.Worlds().size() < 2) {
        return true;
    }
    model.hasUnlockedWorldTutorialFinished = true;
    model.HasUnlockedWorldBefore = true;
    return false;
}

// The tutorial plants what the first order asks for and then delivers it, so it waits for room and for the
// order.
bool CanFirstOrderBePlayed() {
    // Both numbers include the two steps that FromHome puts in front of the list in orderConfigs:
    // 6 is the submit in the order alert, and 10 the submit of the first order. They must be
    // changed along with any step added or removed before those.
    constexpr int PLANTING_STEP = 6;
    constexpr int DELIVERY_STEP = 10;
    UserModel& model = Player().GetUserModel();
    const int step = model.GetTutorialStep(TutorialPageMode::TaskOrder);
    const bool hasRoom = Player().GetEmptySlotCountInWorld(*model.Worlds().front()) > 0;
    const bool isOrderOpen = model.UnFinishedTaskOrderModels_v2.front()->IsOpen();
    // Each condition is dropped once its step has passed. At step 8 a full world no longer
    // matters, but the order must still be open; at step 11 neither is needed. The front calls
    // above need at least one world and one order.
    return (hasRoom || step > PLANTING_STEP) && (isOrderOpen || step > DELIVERY_STEP);
}

bool IsFeatureReached(TutorialPageMode mode) {
    UserContext& user = Player();
    UserModel& model = user.GetUserModel();
    switch (mode) {
    case TutorialPageMode::StepCollection:
        return !UIManager::Instance().HasOpenAnyMainPage() && IsPageOpen(UIType::StepsCollectionCanvas) &&
               model.GetEnergyModel().TotalSteps >= STEPS_FOR_FIRST_EXCHANGE;
    case TutorialPageMode::PlantStorage:
        // The current world may be null, so it is tested before its slots are counted.
        return !model.HasDragPlantIntoWarehouse && model.CurrentWorld() &&
               user.GetEmptySlotCountInWorld(*model.CurrentWorld()) < 1;
    case TutorialPageMode::SpeedBoost:
        return !TutorialProgress::BoostBeforeTutorial() && model.boostTimerUsedCount <= 0 &&
               user.CheckUnlockBoostTimer();
    case TutorialPageMode::TaskOrder:
        return user.CheckUnlockTaskOrder() && CanFirstOrderBePlayed();
    case TutorialPageMode::UnlockWorld:
        return IsSecondWorldDue();
    case TutorialPageMode::BurstWoods:
        return model.hasMergeBurstWoods && !(IsPageOpen(UIType::CollectNewPlantPopupViewCanvas) &&
                                             IsPageOpen(UIType::CollectNewFailPlantPopupViewCanvas));
    case TutorialPageMode::Lab:
        return user.CheckUnlockLab();
    case TutorialPageMode::Villager:
        return user.CheckUnlockExplore();
    // Main ends up here, but MayBegin accepts it without asking this function.
    default:
        return false;
    }
}

// The ground slot that a node path such as "PlantCellSlot_02/PlantCellContent" begins with, or null.
const PlantPtr* PlantInSlot(std::string_view path) {
    constexpr std::string_view SLOT_PREFIX = "PlantCellSlot_";
    // Takes the two characters after the prefix: "PlantCellSlot_02/PlantCellContent" gives "02",
    // so position 2 and index 1. The pointer returned leads into the world's own list and is good
    // only while that list is unchanged.
    const std::string_view number = path.starts_with(SLOT_PREFIX) ? path.substr(SLOT_PREFIX.size(), 2) : "";
    const std::optional<int> position = ParseInt(number);
    WorldModel* world = Player().GetUserModel().CurrentWorld().get();
    if (!position || !world || *position < 1 || *position > std::ssize(world->Plants)) {
        return nullptr;
    }
    return &world->Plants[*position - 1];
}

// A step is saved with the next full save, which may come after what the step did: a merge, or the unlock
// of its result. What the garden shows then says that the step was played.
bool IsStepPlayed(const TutorialStepConfig& step) {
    namespace To = TutorialTargets;
    // Dragging a plant away empties the slot where the drag began, so an empty slot shows that the
    // step was played.
    if (step.gOperation == TutorialStepOperation::Drag) {
        const PlantPtr* dragged = PlantInSlot(step.gDragFrom);
        return dragged && PlantModel::IsNullPlantModel(*dragged);
    }
    // Covers the click on the merged plant and the click that unlocks it. Both count as played
    // once the plant is in its slot and the player has possessed its kind; other clicks never
    // count as played.
    const bool opensMergedPlant =
        step.gScriptTargetObjectName == To::MERGED_PLANT.object &&
        (step.gActionName == To::MERGED_PLANT.method || step.gActionName == To::UNLOCK_MERGED_PLANT.method);
    const PlantPtr* merged = opensMergedPlant ? PlantInSlot(step.gScriptTargetObjectName) : nullptr;
    return merged && !PlantModel::IsNullPlantModel(*merged) &&
           Player().HasPossessedThisPlant((*merged)->ConfigId);
}

} // namespace

bool TutorialProgress::MayBegin(TutorialPageMode mode) {
    UserModel& model = Player().GetUserModel();
    if (model.HasTutorialFinished(mode) || IsPageOpen(UIType::TutorialCanvas)) {
        return false;
    }
    // Main must be over before the others may begin. The feature check comes last, so its changes
    // to the model for the second world cannot happen earlier.
    return mode == TutorialPageMode::Main ||
           (model.HasTutorialFinished(TutorialPageMode::Main) && IsFeatureReached(mode));
}

void TutorialProgress::Rollback() {
    using enum TutorialPageMode;
    const TutorialConfigDatabase& steps = TutorialConfigDatabase::Instance();
    for (TutorialPageMode mode : {Main, TaskOrder, UnlockWorld, Lab, StepCollection, Villager, SpeedBoost}) {
        int step = Player().GetUserModel().GetTutorialStep(mode);
        // Past a step that was played, there is no going back to it.
        bool isPastPlayed = false;
        // Walks until it meets a step to resume at, or leaves the list. A main tutorial left at
        // step 8, while picking plants, goes back over 7, 6 and 5 to 4, the click that opens the
        // nursery.
        while (const TutorialStepConfig* config = steps.GetConfigByStep(step, mode)) {
            // Once set, this stays set for the rest of the walk. Otherwise a step that goes back,
            // standing right after a played one, would send the walk to and fro without end.
            isPastPlayed = isPastPlayed || IsStepPlayed(*config);
            const TutorialStepRollbackMethod method = config->gRollbackMethod;
            // A step without a rollback method is where the player resumes, unless it was already
            // played; then the walk goes on forward.
            if (method == TutorialStepRollbackMethod::None && !IsStepPlayed(*config)) {
                break;
            }
            step += method == TutorialStepRollbackMethod::GobackOneStep && !isPastPlayed ? -1 : 1;
        }
        MoveTo(mode, step);
    }
}

void TutorialProgress::MoveTo(TutorialPageMode mode, int step) {
    UserModel& model = Player().GetUserModel();
    model.SetTutorialStep(mode, step);
    // PlantStorage has 4 steps with its framing ones, so step 5 marks it finished, while a move to
    // step 4 stores it as unfinished.
    model.SetTutorialFinished(mode, step > TutorialConfigDatabase::Instance().GetTotalSteps(mode));
}

void TutorialProgress::ForceFirstEnergy() {
    const std::string kind = PlantConfigDatabase::GeneratePlantConfigId("greenbelt", 3);
    const PlantList plants = Player().GetAllPlantedAndFullGrowthedPlants(false);
    const auto found = std::ranges::find(plants, kind, &PlantModel::ConfigId);
    // Nothing is changed when no fully grown plant of this kind is found.
    if (found == plants.end()) {
        return;
    }
    const PlantPtr& plant = *found;
    const WorldConfig* world = AppContext::Instance().GetWorldConfigByID(plant->GetPlantConfig()->WorldId);
    const int bubbleThreshold = world->MinStoredCurrencyQuantityToShowBubble.at(CurrencyType::Energy);
    // One more than the threshold, so a threshold of 10 would store 11 and the bubble has enough
    // to appear.
    plant->StoredCurrency.Set(CurrencyType::Energy, bubbleThreshold + 1);
    plant->StoredActivedSeconds = 1;
    plant->GenerateCurrencyCheckPointTime = AppContext::UtcNow();
    // Sent last, so that listeners find the plant with its energy already stored.
    Send(MessageType::Model_CurrencyGenerator_PlantsStoredStateChanged, {{"StateChangedPlant", plant}});
}

bool& TutorialProgress::BoostBeforeTutorial() {
    // The local type gives this flag a static object of its own. Callers set it through the
    // returned reference.
    struct Flag {
        bool isSet = false;
    };
    return Static<Flag>().isSet;
}

} // namespace Tavrelo::Game
