/*
 * Lists the running events as posters and opens the page of the one tapped. The rows are read from
 * the player's model each time, then given their click handler and shown in a frame sized to their
 * number. A tap on a poster opens its page, has Home put away and closes the list, while closing
 * the list by hand asks for the badges to be updated instead.
 */
#include "events/views/EventPage.h"

#include "engine/scene/Registry.h"
#include "events/rules/FundModel.h"
#include "events/rules/LoopPassModel.h"
#include "events/rules/LotteryModel.h"
#include "events/rules/PassModel.h"
#include "framework/AssetManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

namespace {

constexpr float POSTER_PITCH = 300;
// The frame's height without posters; each poster adds one pitch, so two of them make 180 + 300 *
// 2 = 780.
constexpr float POSTER_FRAME_HEIGHT = 180;

// Prints days without hours. Callers convert to local time first, so the days are those of the
// player's own calendar.
std::string EventDates(DateTime start, DateTime end) {
    return fmt::format("{}~{}", start.ToString("yyyy/MM/dd"), end.ToString("yyyy/MM/dd"));
}

} // namespace

LUMFERN_COMPONENT(EventPage);

// The order of the tests is the order on screen. Being static, it has no page to call, so onClick
// stays empty until UpdateContents sets it.
std::vector<EventCellViewModel> EventPage::RunningEvents() {
    const UserContext& player = Player();
    const UserModel& model = player.GetUserModel();
    std::vector<EventCellViewModel> rows;
    if (const LotteryModel& lottery = *model.lotteryModel; lottery.IsValid()) {
        rows.push_back({.eventId = EVENT_LOTTERY,
                        .icon = Sprite::Load("ui_event_sheets/bg_activity_lottery"),
                        .name = Tr("events.lottery.name"),
                        .time = EventDates(lottery.StartTime.ToLocalTime(), lottery.EndTime().ToLocalTime()),
                        .showBadge = player.GetEventLotteryBadge()});
    }
    if (const LoopPassModel& cycle = *model.loopPassModel; cycle.IsValid()) {
        rows.push_back({.eventId = EVENT_LOOP_PASS,
                        .icon = Sprite::Load("ui_event_sheets/bg_littleticket_pic"),
                        .name = cycle.GetThemeName(),
                        .time = EventDates(cycle.StartTime.ToLocalTime(), cycle.EndTime.ToLocalTime()),
                        .showBadge = player.GetEventLoopPassBadge()});
    }
    // A season that is over stays listed as long as the player still has a reward to claim from
    // it.
    if (const PassModel& season = *model.passModel; season.IsValid() || player.CanClaimPassReward()) {
        rows.push_back({.eventId = EVENT_START_PASS,
                        .icon = Sprite::Load("ui_event_sheets/bg_activity_pass"),
                        .name = Tr("events.pass.name"),
                        .time = EventDates(season.StartTime.ToLocalTime(), season.EndTime.ToLocalTime()),
                        .showBadge = player.GetEventPassBadge()});
    }
    // The fund is given no dates, so its time stays empty and the cell hides that label. It leaves
    // the list once it is complete.
    if (player.IsFundValid() && !model.fundModel->IsComplete()) {
        rows.push_back({.eventId = EVENT_FUND,
                        .icon = Sprite::Load("ui_event_sheets/bg_fund_pic"),
                        .name = Tr("events.fund.name"),
                        .showBadge = player.GetEventFundBadge(),
                        .showFlag = true});
    }
    return rows;
}

void EventPage::SetUIParams(const Params&) {
    // This sets the height of the same node that the soil is laid on, so it goes first.
    UpdateContents();
    LaySoilBackground();
}

void EventPage::UpdateContents() {
    std::vector<EventCellViewModel> rows = RunningEvents();
    for (EventCellViewModel& row : rows) {
        // Must be set before the rows are shown, because each cell copies its model, handler
        // included, when it is filled.
        row.onClick = [this](int eventId) { OnEventClick(eventId); };
    }
    Child<ListViewCtrl>("root/bg_alert/Contents").Show<EventCellView>(rows, &EventCellView::UpdateContent);
    SetActiveAt("root/bg_alert/tip", rows.empty());
    // With no events the tip takes the posters' place and the frame keeps the height it had.
    if (!rows.empty()) {
        Child("root/bg_alert").SetHeight(POSTER_FRAME_HEIGHT + POSTER_PITCH * float(rows.size()));
    }
}

void EventPage::OnEventClick(int eventId) {
    UserModel& model = Player().GetUserModel();
    UIManager& pages = UIManager::Instance();
    switch (eventId) {
    case EVENT_LOTTERY:
        pages.OpenUI(UIType::LotteryCanvas);
        break;
    case EVENT_START_PASS:
        pages.OpenUI(UIType::PassCanvas);
        // Opening the pass, the fund or the loop pass from here also sets that event's flag in the
        // player's model; the lottery has none.
        model.ShowEventPass = true;
        break;
    case EVENT_FUND:
        pages.OpenUI(UIType::FundCanvas);
        model.ShowEventFund = true;
        break;
    case EVENT_LOOP_PASS:
        pages.OpenUI(UIType::LoopPassCanvas);
        model.ShowEventLoopPass = true;
        break;
    default:
        // An id that matches no event closes the list and leaves Home as it is.
        ClosePage();
        return;
    }
    Send(MessageType::SetHomePageDisable, {}, this);
    ClosePage();
}

// Pages opened from here keep what they have loaded of the events' bundle.
void EventPage::ClosePage() {
    AssetManager::UnloadAssetBundle("prefab_event");
    BaseEventAlert::ClosePage();
}

// The back key arrives here too, through the base's navigation.
void EventPage::OnCloseButtonClicked() {
    ClosePage();
    Send(MessageType::Event_Badge_Update);
}

} // namespace Tavrelo::Game
