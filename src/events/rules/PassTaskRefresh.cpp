#include "events/rules/PassTaskRefresh.h"

#include "app/rules/Analytics.h"
#include "events/rules/PassModel.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "ui/alerts/TinyTipsPage.h"

namespace Tavrelo::Game {

namespace {

void AnnounceNewPassTasks(const char* analyticsEvent) {
    Analytics::LogEvent(analyticsEvent);
    Send(MessageType::Pass_Task_Refresh);
    TinyTipsPage::OpenWithTips(Tr("pass.refresh.tip.success"));
}

} // namespace

bool PassTaskRefresh::TryFree() {
    const PassModel& season = *Player().GetUserModel().passModel;
    if (!season.IsValid()) {
        return false;
    }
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
    player.SaveUserModel_DB_All();
    AnnounceNewPassTasks("refresh_pass_task_with_rubies");
    return true;
}

} // namespace Tavrelo::Game
