/*
 * Shows the season's reward track and its open tasks, and redraws them as messages arrive.
 * Pass_Reward_Update and Pass_Task_Refresh each redraw their own half, while Day_Changed and
 * Pass_View_Refresh redraw both. A routine runs each second for the time left in the day, measured
 * against m_dayEnd, which UpdateContent sets.
 */
#include "events/views/pass/PassContentView.h"

#include "engine/scene/Registry.h"
#include "events/rules/PassModel.h"
#include "events/rules/PassTaskRefresh.h"
#include "events/views/Countdown.h"
#include "events/views/pass/PassRefreshAlertCanvas.h"
#include "events/views/pass/PassRewardView.h"
#include "events/views/pass/PassTaskCellView.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/Util.h"
#include "state/rules/Player.h"
#include "state/views/RewardFlight.h"

namespace Tavrelo::Game {

namespace {

constexpr int FLYING_PASS_POINTS = 3;

// Needs passModel to be set; the reference is fetched anew on each call.
const PassModel& ShownSeason() {
    return *Player().GetUserModel().passModel;
}

// The finished ones first.
std::vector<PassTaskModel> OpenPassTasks(const PassModel& season) {
    std::vector<PassTaskModel> tasks;
    for (const auto& task : season.Tasks) {
        // A season that is not valid yields no tasks, which leads UpdateTaskView to its empty
        // view.
        if (season.IsValid() && !task->claimed) {
            tasks.push_back(*task);
        }
    }
    // False sorts before true, so tasks with enough progress lead. Ids compare as numbers: among
    // equals \"2\" comes before \"10\", which text order would reverse. Each id must begin with a
    // number, or std::stoi throws.
    std::ranges::sort(tasks, {}, [](const PassTaskModel& task) {
        return std::pair(task.progress < task.requirement, std::stoi(task.taskId));
    });
    return tasks;
}

} // namespace

LUMFERN_COMPONENT(PassContentView);

void PassContentView::OnEnable() {
    WhenClicked("refreshBtn", &PassContentView::OnRefreshClicked);
    Subscribe(MessageType::Day_Changed, this, &PassContentView::UpdateContent);
    Subscribe(MessageType::Pass_View_Refresh, this, &PassContentView::UpdateContent);
    Subscribe(MessageType::Pass_Reward_Update, this, &PassContentView::UpdateRewardView);
    Subscribe(MessageType::Pass_Task_Refresh, this, &PassContentView::UpdateTaskView);
    Subscribe(MessageType::View_Pass_ClaimTaskReward, this, &PassContentView::OnTaskClaimed);
    // Comes before the routine starts, because the countdown reads m_dayEnd.
    UpdateContent();
    StartRoutine(EverySecond([this] { UpdateCountdowns(); }));
}

void PassContentView::UpdateContent() {
    m_dayEnd = EndOfLocalDay();
    UpdateRewardView();
    UpdateTaskView();
}

void PassContentView::UpdateRewardView() {
    Child<PassRewardView>("rewardView").UpdateContent();
}

// Switches between the list and the empty view, which says either that all tasks are done or that
// the season has ended. The time and the refresh button appear only in a valid season.
void PassContentView::UpdateTaskView() {
    const PassModel& season = ShownSeason();
    const std::vector<PassTaskModel> tasks = OpenPassTasks(season);
    SetActiveAt("taskView", !tasks.empty());
    Child<ListViewCtrl>("taskView").Show<PassTaskCellView>(tasks, &PassTaskCellView::UpdateCellView);

    SetActiveAt("emptyView", tasks.empty());
    SetTextAt("emptyView/tip", Tr(season.IsValid() ? "pass.page.label.empty" : "pass.page.label.end"));
    SetActiveAt("emptyView/time", season.IsValid());

    // The same flag picks the label and the badge. OnRefreshClicked does not use it but tries the
    // free refresh itself.
    const bool isFree = season.FreeRefreshCount > 0;
    SetActiveAt("refreshBtn", season.IsValid());
    SetTextAt("refreshBtn/Text", Tr(isFree ? "pass.page.btn.refreshFree" : "pass.page.btn.refresh"));
    SetActiveAt("refreshBtn/badge", isFree);
}

// At midnight the list shows the new day's state.
void PassContentView::UpdateCountdowns() {
    if (SecondsUntilLocal(m_dayEnd) < 0) {
        // This also moves m_dayEnd to the end of the new day, so the line below counts down afresh
        // instead of showing a negative time.
        UpdateContent();
    }
    SetTextAt("emptyView/time", Util::ToCountDownFormatString(SecondsUntilLocal(m_dayEnd)));
}

// The message must carry CenterLocation as a Vec2, from which the points fly to the track.
void PassContentView::OnTaskClaimed(const Message& message) {
    RewardFlight::Drop(message.Get<Vec2>("CenterLocation"), {{.target = &Child("rewardView/disappear"),
                                                              .type = CurrencyGotAnimationType::PassPoint,
                                                              .count = FLYING_PASS_POINTS}});
}

void PassContentView::OnRefreshClicked() {
    // The order matters: an ended season tries nothing, and the alert that asks for rubies opens
    // only if no free refresh went through.
    if (ShownSeason().IsValid() && !PassTaskRefresh::TryFree()) {
        PassRefreshAlertCanvas::OpenPassRefreshPage();
    }
}

} // namespace Tavrelo::Game
