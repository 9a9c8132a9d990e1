/*
 * Decides which tabs of the task page are visible, which carry a badge and which opens first.
 * OnCreate hides the tabs that do not apply, and FirstTab relies on that result. Choosing the
 * daily tab also clears the NEW marker of the task button.
 */
#include "tasks/views/board/TutorialTaskTabView.h"

#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskDailyController.h"
#include "tasks/rules/TutorialTaskController.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(TutorialTaskTabView);

void TutorialTaskTabView::OnCreate() {
    // The beginner tab needs the main tutorial to be finished and some line still to be open.
    const bool hasLines = Player().GetUserModel().HasTutorialFinished(TutorialPageMode::Main) &&
                          !TutorialTaskController::Instance().AllClear();
    GetTabBar().Item(LINES).GetNode().SetActive(hasLines);
    GetTabBar().Item(DAILY).GetNode().SetActive(Player().CheckUnlockTaskDaily());
    UpdateTabBadge();
}

void TutorialTaskTabView::UpdateTabBadge() {
    TabBar& tabs = GetTabBar();
    tabs.Item(LINES).SetBadgeShow(TutorialTaskController::Instance().HasTaskFinishedOnLineTop(), true);
    tabs.Item(DAILY).SetBadgeShow(Player().GetTaskDailyController().GetCompleteDailyCount() > 0, true);
    tabs.Item(ACHIEVEMENTS).SetBadgeShow(Player().GetAllCollectableAchievementsCount() > 0, true);
}

// With the lines hidden and the daily tasks unlocked this gives DAILY. Achievements need no check,
// as OnCreate does not hide that tab.
int TutorialTaskTabView::FirstTab() const {
    for (const Tab tab : {LINES, DAILY}) {
        if (GetTabBar().Item(tab).GetNode().ActiveSelf()) {
            return tab;
        }
    }
    return ACHIEVEMENTS;
}

void TutorialTaskTabView::TabBarDidSelectItem(TabBar& tabBar, TabBarItem& item) {
    if (item.Index() == DAILY) {
        // Cleared before the message goes out, because TutorialTaskButton reads the flag when it
        // handles it.
        Player().GetUserModel().ShowNEWOnTaskIcon = false;
        Send(MessageType::TutorialTask_UpdateTask, {}, this);
    }
    TaskTabsView::TabBarDidSelectItem(tabBar, item);
}

} // namespace Tavrelo::Game
