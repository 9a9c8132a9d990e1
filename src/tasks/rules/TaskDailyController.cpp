/*
 * Turns game messages into progress on the daily tasks and pays them out. Handlers for the
 * player's actions map a message to a task type, and OnCompleteTaskDaily adds one to the matching
 * unfinished tasks; when one is finished, the task that asks for the others is recounted.
 * ClaimReward then pays currency or opens a seed bag. The two handlers for new plants announce
 * that the daily tasks have opened, and share m_isNeedShowPopop.
 */
#include "tasks/rules/TaskDailyController.h"

#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskDailyModel.h"
#include "tasks/rules/TaskOrderModel.h"
#include "tasks/views/TutorialPage.h"
#include "ui/alerts/AlertController.h"
#include "worlds/views/SeedsPackPage.h"

namespace Tavrelo::Game {

namespace {

// A task without a config matches no type, so callers may use GetConfig() without a test once this
// has returned true.
bool IsOfType(const TaskDailyModel& task, TaskDailyType type) {
    const TaskDailyConfig* config = task.GetConfig();
    return config && config->TaskType == type;
}

// The two lists run in parallel and lose their front entries together. With three worlds, the
// first two calls leave the task claimable and the third marks it as claimed.
void OpenNextSeedBag(TaskDailyModel& task) {
    if (task.rewardSeedBags.empty()) {
        task.GenerateSeedBags();
    }
    const auto isUsedUp = [&task] { return task.rewardSeedBags.empty() || task.seedbagsWorldIDs.empty(); };
    // With no bag to give, the task is closed, since it would otherwise stay claimable.
    if (isUsedUp()) {
        task.isReceiveAward = true;
        return;
    }
    // Copies, because the erase calls below destroy the list entries.
    const std::shared_ptr<SeedBagModel> bag = task.rewardSeedBags.front();
    const std::string worldId = task.seedbagsWorldIDs.front();
    task.rewardSeedBags.erase(task.rewardSeedBags.begin());
    task.seedbagsWorldIDs.erase(task.seedbagsWorldIDs.begin());
    task.isReceiveAward = isUsedUp();

    Player().OpenSeedbagModel(*bag, worldId);
    SeedsPackPage::OpenPackageAlert(bag, worldId);
}

} // namespace

TaskDailyController::TaskDailyController() {
    using Self = TaskDailyController;
    Subscribe(MessageType::ShareGame_ClickShareButton, this, &Self::OnShareGameSuccess);
    Subscribe(MessageType::Model_Complete_Order, this, &Self::OnTaskOrderComplete);
    Subscribe(MessageType::Villager_BeginResearch, this, &Self::OnSendResidentSuccess);
    Subscribe(MessageType::Model_Social_TaskOrder_DonateSuccessed, this, &Self::OnSocialTaskDonateSuccess);
    Subscribe(MessageType::Model_BuyTheSeedPiece, this, &Self::OnBuyPlantPatchSuccess);
    Subscribe(MessageType::Model_Plant_CollectedNewTypePlant, this, &Self::OnNewPlantUnlock);
    Subscribe(MessageType::View_Plant_CollectedNewTypePlant_Closed, this, &Self::OnCollectNewPlant);
}

void TaskDailyController::Dispose() {
    UnsubscribeAll(this);
}

void TaskDailyController::OnCompleteTaskDaily(TaskDailyType type) {
    if (!Player().CheckUnlockTaskDaily()) {
        return;
    }
    // A copy, since every read of the list may renew it.
    for (const auto& task : std::vector(Player().GetUserModel().TaskDailyModels())) {
        // Finished tasks are skipped, so currentQuantity stops at the target.
        if (task->isReceiveAward || !IsOfType(*task, type) || task->IsFinished()) {
            continue;
        }
        ++task->currentQuantity;
        // Nothing is sent for a step short of the target. The recount comes first so that
        // listeners to the message see the new total.
        if (task->IsFinished()) {
            OnTaskUpdateTriggerd();
            Send(MessageType::Model_TaskDaily_Updated, {{"Type", type}}, this);
        }
    }
}

void TaskDailyController::OnTaskUpdateTriggerd() {
    const auto& tasks = Player().GetUserModel().TaskDailyModels();
    const auto isOtherFinished = [](const auto& task) {
        return task->IsFinished() && !IsOfType(*task, TaskDailyType::TaskComplete);
    };
    for (const auto& task : tasks) {
        if (!task->isReceiveAward && IsOfType(*task, TaskDailyType::TaskComplete)) {
            // Assigned, not added, so a repeated recount does no harm. Claimed tasks still count,
            // as IsFinished looks only at the quantity; the task that holds the total is left out
            // by its type.
            task->currentQuantity = static_cast<int>(std::ranges::count_if(tasks, isOtherFinished));
            return;
        }
    }
}

int TaskDailyController::GetCompleteDailyCount() const {
    if (!Player().CheckUnlockTaskDaily()) {
        return 0;
    }
    const auto isClaimable = [](const auto& task) { return task->IsFinished() && !task->isReceiveAward; };
    return static_cast<int>(std::ranges::count_if(Player().GetUserModel().TaskDailyModels(), isClaimable));
}

void TaskDailyController::ClaimReward(TaskDailyType type) {
    for (const auto& task : std::vector(Player().GetUserModel().TaskDailyModels())) {
        // The week may have turned while the task's row was on screen.
        if (task->isReceiveAward || !IsOfType(*task, type) || !task->IsFinished()) {
            continue;
        }
        if (type == TaskDailyType::TaskComplete) {
            OpenNextSeedBag(*task);
        } else {
            task->isReceiveAward = true;
            Player().EarnCurrency(task->GetConfig()->CurrencyType, task->GetConfig()->RewardQuantities);
        }
    }
    Send(MessageType::TutorialTask_UpdateTask, {}, this);
}

void TaskDailyController::OnShareGameSuccess(const Message&) {
    OnCompleteTaskDaily(TaskDailyType::ShareGame);
}

// Orders of other types count for neither task.
void TaskDailyController::OnTaskOrderComplete(const Message& message) {
    const TaskOrderType type = message.Get<std::shared_ptr<TaskOrderModel>>("TaskOrder")->OrderType;
    if (type == TaskOrderType::Normal || type == TaskOrderType::Advertise_Normal) {
        OnCompleteTaskDaily(TaskDailyType::EnergyTask);
    }
    if (type == TaskOrderType::High_Normal) {
        OnCompleteTaskDaily(TaskDailyType::PurpleGemTask);
    }
}

void TaskDailyController::OnSendResidentSuccess(const Message&) {
    OnCompleteTaskDaily(TaskDailyType::SendResident);
}

void TaskDailyController::OnSocialTaskDonateSuccess(const Message&) {
    OnCompleteTaskDaily(TaskDailyType::SocialTask);
}

void TaskDailyController::OnBuyPlantPatchSuccess(const Message&) {
    OnCompleteTaskDaily(TaskDailyType::BuyPlantPatch);
}

void TaskDailyController::OnNewPlantUnlock(const Message&) {
    // An exact match, so the flag is set only while the count is at the threshold and is cleared
    // again by the next new plant.
    m_isNeedShowPopop =
        Player().GetAllPossessedPlantsCount(false) == UnlockThresholds::PlantCount_ToUnlockTaskDaily;
    if (!m_isNeedShowPopop) {
        return;
    }
    Player().GetUserModel().ShowNEWOnTaskIcon = true;
    Send(MessageType::TutorialTask_UpdateTask, {}, this);
}

// Relies on OnNewPlantUnlock having set the flag for the same plant, so the message for collecting
// it must come before the one for closing its view.
void TaskDailyController::OnCollectNewPlant(const Message&) {
    if (!m_isNeedShowPopop) {
        return;
    }
    // Passed to the alert as its button's action; it closes the alert before the tutorial opens.
    const auto acknowledge = [] {
        if (UIManager::Instance().HasOpenUI(UIType::AlertCanvas)) {
            UIManager::Instance().CloseUI(UIType::AlertCanvas);
        }
        TutorialPage::OpenTutorial(TutorialPageMode::Villager);
    };
    AlertController::ShowAlert_SingleActionButtonStyle(
        Tr("alert.daily.open.title"), Tr("alert.daily.open.desc"), Tr("alert.daily.open.ok"), acknowledge);
}

} // namespace Tavrelo::Game
