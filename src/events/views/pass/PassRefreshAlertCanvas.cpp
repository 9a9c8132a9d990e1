/*
 * Asks for rubies in exchange for new pass tasks and counts down to the end of the day.
 * PassContentView opens it when a free refresh did not go through. It closes after a click or once
 * the day is over.
 */
#include "events/views/pass/PassRefreshAlertCanvas.h"

#include "engine/scene/Registry.h"
#include "events/rules/PassModel.h"
#include "events/rules/PassTaskRefresh.h"
#include "events/views/Countdown.h"
#include "framework/LocalizationService.h"
#include "framework/UIManager.h"
#include "framework/Util.h"
#include "state/rules/Player.h"
#include "ui/alerts/AlertController.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(PassRefreshAlertCanvas);

void PassRefreshAlertCanvas::OpenPassRefreshPage() {
    UIManager::Instance().OpenUI(UIType::PassRefreshAlertCanvas);
}

void PassRefreshAlertCanvas::OnEnable() {
    BaseEventAlert::OnEnable();
    LaySoilBackground();
    SetTextAt("root/bg_alert/button/price", std::to_string(PassDefines::TASK_REFRESH_COST));
    WhenClicked("root/bg_alert/button", &PassRefreshAlertCanvas::OnRefreshClicked);
    // The end of the day is captured once. Worked out anew each second, it would jump to the next
    // midnight and the rest would never turn negative.
    StartRoutine(EverySecond([this, dayEnd = EndOfLocalDay()] { UpdateCountdown(dayEnd); }));
}

void PassRefreshAlertCanvas::UpdateCountdown(DateTime dayEnd) {
    const double seconds = SecondsUntilLocal(dayEnd);
    if (seconds < 0) {
        ClosePage();
    } else {
        SetTextAt("root/bg_alert/desc", Tr("pass.refresh.desc", Util::ToCountDownFormatString(seconds)));
    }
}

void PassRefreshAlertCanvas::OnRefreshClicked() {
    // The dialog opens only if the season is valid and the payment fails; an ended season just
    // closes the alert.
    if (Player().GetUserModel().passModel->IsValid() && !PassTaskRefresh::TryWithRubies()) {
        AlertController::ShowRubyNotEnoughDailog();
    }
    ClosePage();
}

} // namespace Tavrelo::Game
