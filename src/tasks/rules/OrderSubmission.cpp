/*
 * Leads one order through a chain of steps, where each step either calls the next directly or
 * passes it on as a callback to a dialog, a video or the presenter. Begin may stop for a flask
 * warning, then come the finishing video, the energy offer, the showing of the reward and at last
 * the submission. Callbacks made by Later own the object, so it lives as long as something still
 * waits to continue it. When a path ends without a next step, nothing is submitted.
 */
#include "tasks/rules/OrderSubmission.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "app/rules/AppModel.h"
#include "framework/LocalizationService.h"
#include "state/rules/Player.h"
#include "store/rules/AdController.h"
#include "store/rules/AdvertiseDatabase.h"
#include "tasks/rules/TaskOrderController.h"
#include "ui/alerts/AlertPage.h"
#include "ui/alerts/CurrencyBuffAlertPage.h"

namespace Tavrelo::Game {
namespace {

// The promotion is due once the main tutorial is finished and more than 1800 seconds, half an
// hour, have passed since it was last shown; at exactly 1800 it still waits.
void ShowPromotionIfDue() {
    constexpr double PAUSE_SECONDS = 1800;
    AppContext& app = AppContext::Instance();
    const double sinceLast =
        (AppContext::UtcNow() - app.appModel().PromoGameAlertLastShowTime).TotalSeconds();
    if (Player().GetUserModel().HasTutorialFinished(TutorialPageMode::Main) && sinceLast > PAUSE_SECONDS) {
        app.DelayShowPromoAwardGameAlert();
    }
}

} // namespace

OrderSubmission::OrderSubmission(std::shared_ptr<TaskOrderModel> order, bool isBoost, bool isVideo,
                                 Presenter presenter)
    : m_order(std::move(order)), m_isBoost(isBoost), m_isVideo(isVideo), m_presenter(std::move(presenter)) {}

// The object must already be held by a shared_ptr, as shared_from_this requires, so no step may be
// scheduled from the constructor.
Action OrderSubmission::Later(void (OrderSubmission::*step)()) {
    return Guard(&Player(), [self = shared_from_this(), step] {
        // A step may close the dialog that holds this callback.
        std::invoke(step, std::shared_ptr(self));
    });
}

// False after a discard as well, so the presenter is not told of a flask that the player gave up.
bool OrderSubmission::BringsFlask() const {
    return !m_order->IngrediantModels.empty() && !m_isFlaskDiscarded;
}

void OrderSubmission::Begin() {
    if (BringsFlask() && !Player().GetFirstIdleLabResearchSlot()) {
        ShowDiscardFlaskRewardDailog();
    } else {
        PlayFinishingVideo();
    }
}

void OrderSubmission::ShowDiscardFlaskRewardDailog() {
    AlertPage::OnCloseClicked();
    Params params =
        AlertPage::MakeParams(Tr("task.order.flask.full.alert.title"), Tr("task.order.flask.full.alert.desc"),
                              AlertPage::ButtonStyle::Double);
    params.Add("LeftText", Tr("task.order.flask.full.alert.later"));
    // Cancelling does not go through Later, because it continues nothing: the order stays
    // unsubmitted and the player can start again.
    params.Add("LeftAction", [] {
        AlertPage::OnCloseClicked();
        Analytics::LogEvent("flask_discard", {{"state", "canceled"}});
    });
    params.Add("RightText", Tr("task.order.flask.full.alert.discard"));
    params.Add("RightAction", Later(&OrderSubmission::DiscardFlask));
    AlertPage::Open(std::move(params));
}

void OrderSubmission::DiscardFlask() {
    AlertPage::OnCloseClicked();
    // Set before the next step: without a video or an energy offer, PlayFinishingVideo runs on to
    // Present in this same call, and Present asks BringsFlask.
    m_isFlaskDiscarded = true;
    PlayFinishingVideo();
    Analytics::LogEvent("flask_discard", {{"state", "discard"}});
}

// An order finished by video goes on only from the ad's callback. Without an ad controller the
// chain ends here and the order is not submitted.
void OrderSubmission::PlayFinishingVideo() {
    if (!m_isVideo) {
        OfferMoreEnergy();
    } else if (AdController* ads = Player().adController()) {
        ads->ShowAdAndLog(Later(&OrderSubmission::OfferMoreEnergy), AdVideoType::FinishOrder,
                          "ad_order_finished");
    }
}

// The offer is made only for an order that pays energy, and only while the player may earn more;
// other orders go straight to the reward.
void OrderSubmission::OfferMoreEnergy() {
    if (UserContext::IsEnergyPrices(m_order->Price) && Player().IsEnableEarnEnergyOnSubmitOrder()) {
        ShowWatchAdEarnEnergyOrderDialog();
    } else {
        Present();
    }
}

void OrderSubmission::ShowWatchAdEarnEnergyOrderDialog() {
    // The dialog shows this amount beside the multiplied one, cut to a whole number: 15 energy at
    // a factor of 2.5 gives 37.5, shown as 37.
    const CustomDouble energy = m_order->Price[CurrencyType::Energy];
    Params params{{"Title", Tr("task.order.ad.energy.title")},
                  {"Detail", Tr("task.order.ad.energy.desc", AdvertiseDatabase::energyEarnedTimes)},
                  {"CurrencyCount", energy},
                  {"BuffCount", std::trunc(energy * AdvertiseDatabase::energyEarnedTimes)},
                  {"CurrencyType", CurrencyType::Energy},
                  {"CancelText", Tr("task.order.ad.energy.no")},
                  {"CancelAction", Later(&OrderSubmission::RefuseMoreEnergy)},
                  {"SureText", Tr("task.order.ad.energy.watch")},
                  {"SureAction", Later(&OrderSubmission::PlayEnergyVideo)}};
    if (Player().HasAdTicket()) {
        params.Add("AdTicket", true);
    }
    CurrencyBuffAlertPage::Open(std::move(params));
}

void OrderSubmission::RefuseMoreEnergy() {
    CurrencyBuffAlertPage::OnCloseClicked();
    // The refusal is recorded with the player before the reward is shown, and the order then goes
    // on with its plain price.
    Player().RefuseWatchAdEarnEnergy();
    Present();
}

void OrderSubmission::PlayEnergyVideo() {
    CurrencyBuffAlertPage::OnCloseClicked();
    Player().adController()->ShowAdAndLog(Later(&OrderSubmission::MultiplyEnergy),
                                          AdVideoType::TaskEnergyBonus4x, "ad_order_4x_bonus_watched");
}

void OrderSubmission::MultiplyEnergy() {
    // The extra energy is handed to the player before the reward is presented; the order's own
    // price is left to Complete.
    Player().WatchAdEarnEnergyTimes(m_order->Price);
    Present();
}

void OrderSubmission::Present() {
    AlertPage::OnCloseClicked();
    // The presenter decides when Complete runs, so the order is paid after the reward is shown and
    // not before.
    m_presenter(BringsFlask(), Later(&OrderSubmission::Complete));
}

void OrderSubmission::Complete() {
    // The log entry and the promotion depend on the submission's success; a refused one leaves no
    // trace here.
    if (Player().GetTaskOrderController().SubmitAndWait(m_order, m_isBoost, m_isVideo)) {
        Analytics::LogEvent(fmt::format("order_{}_finished", m_order->TaskOrderLevel));
        ShowPromotionIfDue();
    }
}

} // namespace Tavrelo::Game
