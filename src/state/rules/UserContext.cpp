/*
 * Runs the life of a logged-in player's context, from Init through CheckTimers to Clean. Init
 * binds the record, migrates it, makes the controllers, seeds what is missing and refreshes the
 * plant rates, in that order. CheckTimers may run many times, so it wipes the timer listeners
 * first and then lets the processes that still have work start again. Clean ends routines and
 * subscriptions, and calls Expire last. The steps share the record behind Model() and the
 * controllers, of which three are held here and the others in the feature base classes.
 */
#include "state/rules/UserContext.h"

#include "app/rules/AppContext.h"
#include "events/rules/LoopPassController.h"
#include "events/rules/PassController.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "lab/rules/LabController.h"
#include "lab/rules/LabSlotModel.h"
#include "social/rules/SocialExploreController.h"
#include "social/rules/SocialTaskOrderController.h"
#include "social/rules/SystemFriendController.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/PlantEnergyController.h"
#include "state/rules/PlantGrowthController.h"
#include "state/rules/PlantSynthesisController.h"
#include "state/rules/UserModel.h"
#include "state/storage/DataMigrateController.h"
#include "store/rules/AdController.h"
#include "store/rules/IAPCtrl.h"
#include "store/rules/RandomPackController.h"
#include "store/rules/SkinsController.h"
#include "tasks/rules/TaskDailyController.h"
#include "tasks/rules/TaskOrderController.h"
#include "worlds/rules/VillagerController.h"

#include <algorithm>

namespace Tavrelo::Game {

UserContext::UserContext(std::string userId) : m_UserId(std::move(userId)) {}

// Defaulted here and not in the header, where the controllers held by unique_ptr are only
// declared; deleting them needs their full types.
UserContext::~UserContext() = default;

void UserContext::SetUserModel(std::shared_ptr<UserModel> record) {
    m_UserModel = std::move(record);
    // The record's own id replaces the one given to the constructor. The record must not be null,
    // since it is read here.
    m_UserId = m_UserModel->Id;
}

void UserContext::Init(std::shared_ptr<UserModel> record) {
    SetUserModel(std::move(record));
    // Comes before CreateControllers, so that the controllers start from a record in its migrated
    // form.
    DataMigrateController(*this).MigrateAll();
    CreateControllers();
    SeedRecord();
    // The plant table outlasts logins, and still holds the rates of the previous player's lab.
    AppContext::Instance().GetPlantConfigDatabase().UpdateAllPlantConfigsCurrencyRates();
}

// Several controllers subscribe as they are made, so this is also the order in which they hear a message.
void UserContext::CreateControllers() {
    m_PlantGrowthController = std::make_unique<PlantGrowthController>();
    m_PlantSynthesisController = std::make_unique<PlantSynthesisController>();
    m_PlantEnergyController = std::make_unique<PlantEnergyController>();
    // From here on the getters are called for their effect, not their result: they bring the
    // controllers of the feature base classes into being.
    GetLabController();
    CreateVillagerController();
    GetSystemFriendController();
    GetSocialExploreController();
    GetTaskDailyController();
    GetPassController();
    GetLoopPassController();
    GetRandomPackController();
}

void UserContext::SeedRecord() {
    // Seeds an empty list only, so the progress of a returning player is kept.
    if (Model().TaskAchievementModels.empty()) {
        SetupInitTaskAchievementModels();
    }
    if (Model().UnFinishedTaskOrderModels_v2.empty()) {
        SetupInitUnFinishedTaskOrderModels();
    }
    RedrawOrdersOfUnknownPlants();
    CheckThenInitVillagerSlots();
    CheckThenInitLabResearchSlots();
    SetupInitLabPowerupModels();
    CheckThenInitBoostTimerModel();
    CheckPassRefresh();
    InitLottery();
    InitFund();
    CheckLoopPassRefresh();
    InitRandomPack();
    InitializeIAP();
    InitializeAd();
    ChangeLanguageToSystemLanguage();
}

void UserContext::Clean() {
    AppContext::Instance().StopAllRoutines();
    RemoveListeners();
    // A context whose migrations failed has no controllers yet.
    if (m_PlantGrowthController) {
        // The growth controller is the first that CreateControllers makes, so while it is null
        // there is none to dispose of.
        DisposeControllers();
    }
    Expire();
}

void UserContext::RemoveListeners() {
    UnsubscribeAll(this);
}

void UserContext::DisposeControllers() {
    // Unlike the other controllers, this one comes as a pointer and may be null.
    if (AdController* ads = adController()) {
        ads->Dispose();
    }
    GetTaskDailyController().Dispose();
    GetTaskOrderController().Dispose();
    DisposeVillagerController();
    GetPassController().Dispose();
    GetLoopPassController().Dispose();
    GetRandomPackController().Dispose();

    UnsubscribeAll(m_PlantGrowthController.get());
    UnsubscribeAll(&GetLabController());
    UnsubscribeAll(&GetSystemFriendController());
    UnsubscribeAll(&GetSocialExploreController());
    UnsubscribeAll(&GetSocialTaskOrderController());
}

void UserContext::CheckTimers() {
    TimerManager& timer = AppContext::Instance().GetTimerManager();
    // Without this, each new start of the home page would add listeners on top of those from the
    // last one.
    timer.RemoveAllListeners();
    timer.StartTimer(1);
    // Zeroed before the restarts below, because they go on to add the flags of whatever is still
    // running.
    m_CurrenctWaitingFlag = 0;

    // Uses the controllers directly, so Init must have finished before CheckTimers is called.
    RestartPlantTimers();
    GetLabController().CheckThenStartResearch();
    GetVillagerController().CheckThenStartResearch();
    GetSocialExploreController().CheckThenStartExplore();
    GetSystemFriendController().CheckThenStartTimer();
    MarkResearchingLab();
    RestartOrderTimers();
    // A pass without plants ends inside the call, so its bit waits for the next pass, five seconds on.
    StartCurrencyGeneratorTimer();
    AddBoostTimerAffectedFlag(BoostTimerAffectedFlag::CurrencyGenerator);
    RestartCountdowns();
    CheckRewardPack();
    CheckNewPurpleTree();
    RestartSkinsGenerator();
    RestartPackagestoreFreeFreshTime();
    ResetSkinsTimer();
    IAPController().StartDeliveries();
}

void UserContext::RestartPlantTimers() {
    // An empty list starts nothing and leaves the flag unset, so the boost does not count growth
    // as a running process.
    if (const PlantList growing = GrowablePlants(); !growing.empty()) {
        m_PlantGrowthController->DoGrowthPlants(growing);
        AddBoostTimerAffectedFlag(BoostTimerAffectedFlag::PlantGrowth);
    }
    if (const PlantList merging = SynthesisingPlants(); !merging.empty()) {
        m_PlantSynthesisController->DoSynthesisPlants(merging);
        AddBoostTimerAffectedFlag(BoostTimerAffectedFlag::PlantSynthesis);
    }
}

// The lab's controller marks its own research too; this mark does not depend on it.
void UserContext::MarkResearchingLab() {
    const auto isResearching = [](const auto& slot) {
        return slot->slotStatus == LabResearchSlotStatus::Researching;
    };
    // One researching slot is enough, and an empty slot list gives false.
    if (std::ranges::any_of(Model().labResearchSlots_v2, isResearching)) {
        AddBoostTimerAffectedFlag(BoostTimerAffectedFlag::LabReasearch);
    }
}

void UserContext::RestartOrderTimers() {
    const auto waiting = GetAllWaitingOrders();
    // The controller is handed the list even when it is empty; the flag depends on there being an
    // order in it.
    GetTaskOrderController().AddWaitingOrders(waiting);
    if (!waiting.empty()) {
        AddBoostTimerAffectedFlag(BoostTimerAffectedFlag::WaingOrder);
    }
}

void UserContext::RestartCountdowns() {
    if (IsRunningBoostTimer()) {
        ResumeBoostTimer();
    }
    if (IsCoolingDownBoostTimer()) {
        ResumeBoostTimerCoolDown();
    }
    if (IsRunning_CollectAllButtonFreeTryTimer()) {
        ResumeCollectAllButtonFreeTryTimer();
    }
}

void UserContext::RestartSkinsGenerator() {
    const auto isFull = [this](SkinsType type) {
        return GetSkinsCurrencyStoredState(type) == SkinsCurrencyStoredState::HasPurplegem_Fully;
    };
    // A positive rate in any one of the three currencies counts as a yield.
    const auto dinosaurYields = [] {
        const CurrencyPriceModel rate = SkinsController::Instance().GetActivityTotalRate(SkinsType::Zeveradu);
        return rate[CurrencyType::Energy] > 0 || rate[CurrencyType::Purplegem] > 0 ||
               rate[CurrencyType::Ruby] > 0;
    };
    // The purple-gem button is enough by itself, and the rates are then not looked up. With just
    // the collect-all button, the generator runs only if the dinosaur yields something.
    const bool produces = Model().is_collectPurplegemButton_Possessed ||
                          (Model().is_collectAllCurrencyButtonHasProssessed && dinosaurYields());
    // Both stores must be full to keep the generator off: a full tree beside a dinosaur with room
    // left still starts it.
    if (produces && !(isFull(SkinsType::AmethystTree) && isFull(SkinsType::Zeveradu))) {
        AddBoostTimerAffectedFlag(BoostTimerAffectedFlag::SkinsEffective);
        ResumeSkinsCurrencyGeneratorTimer();
    }
}

} // namespace Tavrelo::Game
