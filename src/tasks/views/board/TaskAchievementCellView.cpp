/*
 * Draws one achievement and lets the player collect its level reward. UpdateContents keeps the
 * model and sets every part of the cell from it; the collect button passes the same model to the
 * controller, with a callback that runs UpdateContents again. A fully reached achievement loses
 * its reward and bar and shows a closing text instead of a count.
 */
#include "tasks/views/board/TaskAchievementCellView.h"

#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskAchievementConfigDatabase.h"
#include "tasks/rules/TaskAchievementController.h"
#include "tasks/rules/TaskAchievementModel.h"
#include "tasks/views/board/TaskAchievementLevelIconView.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/RichText.h"

namespace Tavrelo::Game {
namespace {

constexpr std::string_view MEDAL = "content_all/levelIcon";
constexpr std::string_view LEVEL_REWARD = "content_all/content/top/energy";
constexpr std::string_view LEVEL_BAR = "content_all/content/bottom/left/progressBar";
constexpr std::string_view LEVEL_COUNT = "content_all/content/bottom/right/progressText";
constexpr std::string_view COLLECT_BUTTON = "content_all/content/bottom/right/rewardButton";

} // namespace

LUMFERN_COMPONENT(TaskAchievementCellView);

void TaskAchievementCellView::OnCreate() {
    WhenClicked(COLLECT_BUTTON, &TaskAchievementCellView::OnCollectRewardButtonClicked);
}

// The model must not be null, as it is dereferenced at once. It is read through m_achievement
// because the parameter is empty after the move.
void TaskAchievementCellView::UpdateContents(std::shared_ptr<TaskAchievementModel> achievement) {
    m_achievement = std::move(achievement);
    const TaskAchievementModel& model = *m_achievement;
    const CustomDouble current = model.TaskCurrentQuantity;
    const CustomDouble target = model.TaskTotalQuantity();
    const bool isComplete = model.IsFullyReached();
    Child<TaskAchievementLevelIconView>(MEDAL).UpdateWithIconPrefixNameAndLevel(model.IconAssetPath(),
                                                                                model.TaskLevel, isComplete);
    SetTextAt("content_all/content/top/descText",
              StringCustomFormat::CustomFormat(model.TaskConfig().Desc(), target));

    SetActiveAt(LEVEL_REWARD, !isComplete);
    SetTextAt(LEVEL_REWARD, fmt::format("+{}", model.TaskReward()));
    SetActiveAt(LEVEL_BAR, !isComplete);
    // With 30 done of 120 the bar gets 0.25. It is set even while hidden.
    Child<ProgressBar>(LEVEL_BAR).SetProgress(static_cast<float>(current / target));
    // The button and the count share one place, so exactly one of them is active.
    SetActiveAt(COLLECT_BUTTON, model.CanCollectReward());
    SetActiveAt(LEVEL_COUNT, !model.CanCollectReward());
    SetTextAt(LEVEL_COUNT, isComplete
                               ? fmt::format("<color=#83ca4c>{}</color>", Tr("task.achievement.fullyreached"))
                               : RichText::Progress(current, target, isComplete));
}

void TaskAchievementCellView::OnCollectRewardButtonClicked() {
    // Passing m_achievement by value makes a second owner, so moving it back into the member is
    // harmless.
    const auto redraw = [this] { UpdateContents(m_achievement); };
    Player().GetTaskAchievementController().CollectReward(*m_achievement, redraw);
}

} // namespace Tavrelo::Game
