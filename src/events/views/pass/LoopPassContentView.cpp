/*
 * Shows the current loop pass cycle and keeps its track and countdown up to date. OnEnable fills
 * everything once; after that Loop_Pass_View_Refresh redraws the track alone, and a routine
 * updates the time each second. When the noted end has passed, the view sends Loop_Pass_Expired,
 * on which LoopPassPage returns home and the purchase alert closes.
 */
#include "events/views/pass/LoopPassContentView.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "events/rules/LoopPassModel.h"
#include "events/rules/PassRewardConfigDatabase.h"
#include "events/views/Countdown.h"
#include "events/views/pass/LoopPassPurchaseAlertCanvas.h"
#include "events/views/pass/PassTrackView.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/Util.h"
#include "state/rules/Player.h"
#include "ui/widgets/LocalizedTextFont.h"
#include "ui/widgets/RichText.h"

namespace Tavrelo::Game {

namespace {

constexpr std::string_view TIP_COLOR = "#955B2D";

// Looks the model up anew on each call, and needs loopPassModel to be set.
const LoopPassModel& ShownCycle() {
    return *Player().GetUserModel().loopPassModel;
}

} // namespace

LUMFERN_COMPONENT(LoopPassContentView);

void LoopPassContentView::OnEnable() {
    WhenClicked("rewardView/left/btn", [] { LoopPassPurchaseAlertCanvas::OpenLoopPassPurchasePage(); });
    // Nothing is redrawn here; the track changes when Loop_Pass_View_Refresh arrives.
    WhenClicked("getBtn", [] { Player().ClaimLoopPassRewards(); });
    Subscribe(MessageType::Loop_Pass_View_Refresh, this, &LoopPassContentView::UpdateTrack);
    UpdateInfo();
    UpdateTrack();
}

// By now the page listens, should the cycle be over already. The end is noted here because the record moves
// on to the next cycle when the game returns from the background.
void LoopPassContentView::OnFirstFrame() {
    // A cycle that is not valid gives no end of its own, so a default DateTime stands in for it.
    const DateTime end = ShownCycle().IsValid() ? ShownCycle().EndTime : DateTime();
    StartRoutine(EverySecond([this, end] { UpdateCountdown(end); }));
}

void LoopPassContentView::UpdateInfo() {
    const LoopPassModel& cycle = ShownCycle();
    SetTextAt("banner/title", cycle.GetThemeName());
    SetSpriteAt("descView/icon", Sprite::Load(fmt::format("ui_event_sheets/icon_theme_{}", cycle.Theme)));
    SetTextAt("descView/tip", RichText::Colored(TIP_COLOR, Tr("loopPass.page.tip", cycle.Point)));
    SetTextAt("descView/text", cycle.GetThemeDesc());
    Child<LocalizedTextFont>("descView/tip").UpdateHoldBestFitSize(true);
    Child<LocalizedTextFont>("descView/text").UpdateHoldBestFitSize(true);
    SetTextAt("rewardView/left/btn/price", std::to_string(LoopPassDefines::ADVANCE_PASS_COST));
}

// Rebuilds all levels from the table. MakeLevel starts each one from its config and the points,
// and the loop then adds what depends on this pass: claims, the premium state and the marker's
// picture.
void LoopPassContentView::UpdateTrack() {
    const LoopPassModel& cycle = ShownCycle();
    PassTrackView::Levels levels;
    for (const auto& config : AppContext::Instance().GetPassRewardConfigDatabase().LoopPassRewardConfigs()) {
        PassRewardCellViewModel& level = levels.emplace_back(PassTrackView::MakeLevel(config, cycle.Point));
        // A set condIcon makes PassRewardCellView replace the picture on the reached marker.
        level.condIcon = Sprite::Load("ui_event_sheets/icon_littleticket_currency");
        level.baseReward.claimed = cycle.IsRewardClaimed(config.RewardId, false);
        level.bonusReward.active = cycle.IsBonusRewardActive(config);
        // The lock depends on the purchase alone, so with the premium row bought even levels not
        // yet reached show no lock.
        level.bonusReward.locked = !cycle.Advanced;
        level.bonusReward.claimed = cycle.IsRewardClaimed(config.RewardId, true);
    }
    auto& track = Child<PassTrackView>("rewardView");
    // The levels are moved away here and must not be read afterwards.
    track.ShowLevels(std::move(levels), cycle.Point);
    track.ShowPremiumOffer(cycle.IsValid() && !cycle.Advanced);
}

void LoopPassContentView::UpdateCountdown(DateTime end) {
    const double seconds = SecondsUntilLocal(end);
    // Zero seconds is still shown as time; only a negative rest counts as expired.
    if (seconds < 0) {
        Send(MessageType::Loop_Pass_Expired, {}, this);
    } else {
        SetTextAt("banner/time", Util::ToCountDownLongFormatString(seconds));
    }
}

} // namespace Tavrelo::Game
