/*
 * Exchanges the season's pass tasks, either for a free refresh or for rubies. Both ways test their
 * conditions first, have the player replace the tasks, and end in the same announcement, so a
 * false result means that nothing was exchanged or announced.
 */
#include "events/rules/PassTaskRefresh.h"

#include "app/rules/Analytics.h"
#include "events/rules/PassModel.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "ui/alerts/TinyTipsPage.h"

namespace Tavrelo::Game {

namespace {

// A refresh bought with rubies is saved in full once it has been logged.
void AnnounceNewPassTasks(const char* analyticsEvent, bool saveInFull = false) {
    Analytics::LogEvent(analyticsEvent);
    if (saveInFull) {
        Player().SaveUserModel_DB_All();
    }
    // Sent after the tasks have been replaced, so listeners that read them find the new ones.
    Send(MessageType::Pass_Task_Refresh);
    TinyTipsPage::OpenWithTips(Tr("pass.refresh.tip.success"));
}

} // namespace

bool PassTaskRefresh::TryFree() {
    const PassModel& season = *Player().GetUserModel().passModel;
    if (!season.IsValid()) {
        return false;
    }
    // Comes before the count is read, and season refers to the live model, so the test below sees
    // whatever this check has changed.
    Player().CheckPassTaskRefresh();
    if (season.FreeRefreshCount <= 0) {
        return false;
    }
    Player().RefreshPassTask();
    AnnounceNewPassTasks("refresh_pass_task");
    return true;
}

bool PassTaskRefresh::TryWithRubies() {
    UserContext& player = Player();
    if (!player.GetUserModel().passModel->IsValid() ||
        !player.AffordSpendCurrency(CurrencyType::Ruby, PassDefines::TASK_REFRESH_COST)) {
        return false;
    }
    player.SpendCurrency(CurrencyType::Ruby, PassDefines::TASK_REFRESH_COST);
    player.RefreshPassTask();
    AnnounceNewPassTasks("refresh_pass_task_with_rubies", true);
    return true;
}

} // namespace Tavrelo::Game
