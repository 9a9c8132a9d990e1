/*
 * Fills one daily task's cell from its model and passes on its two buttons. UpdateContents keeps
 * the model, which both click handlers read, so it must run before either button is tapped. A
 * claim is only sent as a message; the hint opens the guide that belongs to the task's type.
 */
#include "tasks/views/board/DailyTaskCellView.h"

#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/DisplayAssets.h"
#include "tasks/rules/TaskDailyConfigDatabase.h"
#include "tasks/rules/TaskDailyModel.h"
#include "tasks/views/TutorialGuidePage.h"

namespace Tavrelo::Game {
namespace {

// By TaskDailyType. The task that asks for the others has none.
constexpr std::array DAILY_TASK_GUIDES{
    TutorialGuideType::Task_ShareGame,  TutorialGuideType::Task_SendResident,
    TutorialGuideType::CompleteOrder,   TutorialGuideType::WorldOrder,
    TutorialGuideType::Task_SocialTask, TutorialGuideType::Task_BuyPlantPatch};

// The type's number is the index, so the array must keep the order of the enum. It has six
// entries, 0 to 5, and at() throws beyond them; callers keep TaskComplete away from here.
TutorialGuideType GuideOf(const TaskDailyConfig& task) {
    return DAILY_TASK_GUIDES.at(ToInt(task.TaskType));
}

} // namespace

LUMFERN_COMPONENT(DailyTaskCellView);

void DailyTaskCellView::OnCreate() {
    WhenClicked(CLAIM_BUTTON, &DailyTaskCellView::OnSubmitButton);
    WhenClicked("hint", &DailyTaskCellView::OnClickHint);
}

void DailyTaskCellView::UpdateContents(std::shared_ptr<TaskDailyModel> task) {
    m_task = std::move(task);
    const TaskDailyConfig& config = *m_task->GetConfig();
    const bool paysBags = config.TaskType == TaskDailyType::TaskComplete;
    if (paysBags) {
        ShowTask(ToString(config.TaskType), config.Desc());
        ShowReward(Sprite::Load("ui_common_sheets/bg_seed_watch_04"), int(m_task->rewardSeedBags.size()));
    } else {
        // Sharing once needs no count in its text.
        const bool isCounted = config.TaskType != TaskDailyType::ShareGame;
        ShowTask(ToString(GuideOf(config)),
                 isCounted ? StringCustomFormat::CustomFormat(config.Desc(), config.NeededQuantities)
                           : config.Desc());
        ShowReward(DisplayAssets::GetCurrencyIconSprite(config.CurrencyType), config.RewardQuantities);
    }
    ShowProgress(m_task->currentQuantity, config.NeededQuantities);
    // With the hint hidden, the task that has no guide cannot reach GuideOf through a tap.
    SetActiveAt("hint", !paysBags);
    SetActiveAt("picture/done", m_task->isReceiveAward);
    if (m_task->isReceiveAward) {
        // Comes last, so that nothing set above can show again what it hides.
        ShowClaimed();
    }
}

void DailyTaskCellView::ShowClaimed() {
    SetActiveAt("content/top/rewards", false);
    SetActiveAt("content/bottom/left/progress", false);
    SetActiveAt(CLAIM_BUTTON, false);
    SetActiveAt("content/bottom/right/progress_text", true);
    SetTextAt("content/bottom/right/progress_text",
              fmt::format("<color=#83ca4c>{}</color>", Tr("tutorial.view.daily.item.hasReceived")));
}

void DailyTaskCellView::OnSubmitButton() {
    // Nothing is marked as claimed here; the cell shows that only when UpdateContents runs with
    // isReceiveAward set.
    Send(MessageType::TaskDaily_OnClickSubmit, {{"Type", m_task->GetConfig()->TaskType}}, this);
}

void DailyTaskCellView::OnClickHint() {
    TutorialGuidePage::OpenTutorialGuidePage(GuideOf(*m_task->GetConfig()));
}

} // namespace Tavrelo::Game
