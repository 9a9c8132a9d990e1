/*
 * Runs the task button's markers and its beating. While enabled it listens for task changes and
 * recomputes the markers from the beginner lines, daily tasks and achievements. Enabling also
 * starts the Pulse routine, which updates the markers when it ends by itself; a click or disabling
 * cuts it short through StopPulse.
 */
#include "tasks/views/board/TutorialTaskButton.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskDailyController.h"
#include "tasks/rules/TaskMesageType.h"
#include "tasks/rules/TutorialTaskController.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(TutorialTaskButton);

void TutorialTaskButton::OnEnable() {
    ButtonCom::OnEnable();
    Subscribe(MessageType::TutorialTask_UpdateTask, this, &TutorialTaskButton::UpdateBadge);
    Subscribe(MessageType::Model_TaskDaily_Updated, this, &TutorialTaskButton::UpdateBadge);
    Subscribe(MessageType::Model_Task_Updated, this, &TutorialTaskButton::OnTaskUpdated);
    m_pulse = StartRoutine(Pulse());
}

void TutorialTaskButton::OnDisable() {
    ButtonCom::OnDisable();
    UnsubscribeAll(this);
    StopPulse();
}

void TutorialTaskButton::OnPointerClick(const PointerEvent& event) {
    ButtonCom::OnPointerClick(event);
    if (m_pulse.IsRunning()) {
        StopPulse();
    }
}

// Achievements are the only type in this message that leads to a marker update here; daily tasks
// and lines have messages of their own.
void TutorialTaskButton::OnTaskUpdated(const Message& message) {
    if (message.Get<int>("Type") == ToInt(TaskMesageType::Achievement)) {
        UpdateBadge();
    }
}

void TutorialTaskButton::UpdateBadge() {
    UserContext& player = Player();
    TutorialTaskController& lines = TutorialTaskController::Instance();
    // Refreshed before HasNewTaskLine is asked below.
    lines.RefreshNewTaskLine();
    // TutorialTaskTabView clears this flag when the daily tab is chosen, then sends
    // TutorialTask_UpdateTask, which leads back here.
    const bool hasNewDaily = player.GetUserModel().ShowNEWOnTaskIcon && player.CheckUnlockTaskDaily();
    const bool isNew = hasNewDaily || lines.HasNewTaskLine();
    const bool canClaim = lines.HasTaskFinishedOnLineTop() ||
                          player.GetAllCollectableAchievementsCount() > 0 ||
                          player.GetTaskDailyController().GetCompleteDailyCount() > 0;
    GetNode().Child("new").SetActive(isNew);
    // New wins over claimable: with both true, only "new" is shown.
    GetNode().Child("badge").SetActive(canClaim && !isNew);
}

// Two beats, a rest, and again, for as long as the player has not opened the task page.
Routine TutorialTaskButton::Pulse() {
    constexpr int BEATS = 2;
    constexpr float BEAT_SCALE = 1.2f;
    constexpr float HALF_BEAT_SECONDS = 0.2f;
    // True keeps the button beating. TutorialTaskPage::OnCreate sets it to false, and the loop
    // notices after its current two beats.
    if (!Player().GetUserModel().hasOpendTutorialTaskPage) {
        UpdateBadge();
        co_return;
    }
    do {
        const Vec2 origin = GetNode().LocalScale();
        for (int beat = 0; beat < BEATS; ++beat) {
            // One beat is 0.2 s up and 0.2 s down, so a round takes about 0.8 s plus the 1 s rest.
            // Ending on origin keeps the scale from growing from round to round.
            co_await ScaleTo(GetNode(), origin * BEAT_SCALE, HALF_BEAT_SECONDS);
            co_await ScaleTo(GetNode(), origin, HALF_BEAT_SECONDS);
        }
        if (!Player().GetUserModel().hasOpendTutorialTaskPage) {
            break;
        }
        co_await Seconds(1);
    } while (true);
    UpdateBadge();
}

// Stopping in mid-beat would leave the node enlarged, so the running tweens are killed first and
// the scale is then put back to 1.
void TutorialTaskButton::StopPulse() {
    m_pulse.Stop();
    Tween::KillAllOf(&GetNode());
    GetNode().SetLocalScale(1);
}

} // namespace Tavrelo::Game
