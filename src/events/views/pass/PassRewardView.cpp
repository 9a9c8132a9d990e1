/*
 * Builds the season's reward track, the loop ring behind its last level, and the answers to clicks
 * on rewards. UpdateContent turns the config table and the season's state into levels, hands them
 * to PassTrackView and then updates the ring. Clicks come back through OnRewardClick, which
 * chooses between a video, a tip and a claim.
 */
#include "events/views/pass/PassRewardView.h"

#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "events/rules/PassModel.h"
#include "events/rules/PassRewardConfigDatabase.h"
#include "events/views/pass/PassPurchaseAlertCanvas.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "state/views/CommonItemView.h"
#include "store/rules/AdController.h"
#include "ui/alerts/TinyTipsPage.h"

#include <numbers>

namespace Tavrelo::Game {

namespace {

// The distance of the ring's point from its centre, used in UpdateLoopRing.
constexpr float LOOP_RING_RADIUS = 170;
// How far below a gift box the list of what it holds is shown, in world units.
constexpr float GIFT_TIP_DROP = 2.9f;

void WatchVideoForPassReward(const std::string& rewardId) {
    AdController& ads = *Player().adController();
    if (ads.HasAd()) {
        // The id is captured by value, because the callback may run after this function has
        // returned. Progress is counted there, not when the video starts.
        ads.ShowAd([rewardId] { Player().IncPassRewardAdTime(rewardId); }, AdVideoType::None, "");
    } else {
        TinyTipsPage::OpenWithTips(Tr("iap.alert.watchLater.desc"));
    }
}

} // namespace

LUMFERN_COMPONENT(PassRewardView)
    .Field("footer", &PassRewardView::footer)
    .Field("barOverrun", &PassRewardView::barOverrun)
    .Field("premiumLabelY", &PassRewardView::premiumLabelY)
    .Field("premiumLabelYOverButton", &PassRewardView::premiumLabelYOverButton);

void PassRewardView::OnCreate() {
    PassTrackView::OnCreate();
    WhenClicked("left/btn", [] { PassPurchaseAlertCanvas::OpenPassPurchasePage(); });
    WhenClicked("CollectionView/Viewport/Content/loop/progress/item", [] { Player().ClaimPassLoopReward(); });
}

void PassRewardView::UpdateContent() {
    const PassModel& season = *Player().GetUserModel().passModel;
    const bool isChina = APIManager::IsChinaModify();
    // Each reward gets a copy of this handler, which holds a plain pointer to this view, so the
    // view must outlive the cells' use of it.
    const auto onClick = std::bind_front(&PassRewardView::OnRewardClick, this);
    bool offersVideos = isChina && season.IsValid();

    Levels levels;
    for (const auto& config : AppContext::Instance().GetPassRewardConfigDatabase().PassRewardConfigs()) {
        PassRewardCellViewModel& level = levels.emplace_back(MakeLevel(config, season.Point));
        level.baseReward.claimed = season.IsRewardClaimed(config.RewardId, false);
        level.baseReward.onClick = onClick;

        PassRewardItemViewModel& bonus = level.bonusReward;
        bonus.active = season.IsBonusRewardActive(config);
        bonus.claimed = season.IsRewardClaimed(config.RewardId, true);
        bonus.onClick = onClick;
        // Videos unlock one reward at a time, in order.
        if (offersVideos && level.reach && !bonus.active) {
            bonus.adTime = season.GetBonusAdTime(config);
            offersVideos = false;
        }
        // Must follow the lines above, as it reads both active and adTime. A reward on offer for
        // videos shows no lock.
        bonus.locked = !season.Advanced && !bonus.active && bonus.adTime.empty();
    }
    ShowLevels(std::move(levels), season.Point);
    ShowPremiumOffer(season.IsValid() && !season.Advanced && !isChina);
    UpdateLoopRing();
}

void PassRewardView::UpdateLoopRing() {
    const PassRewardConfigDatabase& table = AppContext::Instance().GetPassRewardConfigDatabase();
    const PassRewardConfig& loop = table.LoopRewardConfig();
    // Points beyond the last level. The table must not be empty, and its last row must be the one
    // that completes the track.
    const int surplus = Player().GetUserModel().passModel->Point - table.PassRewardConfigs().back().Condition;
    const bool isReached = surplus >= 0;
    Node& marker = TrackContent().Child("loop/cond");
    marker.Require<Image>().SetSprite(PassRewardCellView::ConditionSprite(isReached));
    marker.Child<Text>("num").SetText(std::to_string(loop.Condition));

    // The remainder is the progress in the current lap: with a surplus of 120 and a loop of 50 it
    // is 20, a share of 0.4. Before the track is complete the surplus is negative, and so would
    // the remainder be, hence the 0.
    const float share = isReached ? float(surplus % loop.Condition) / float(loop.Condition) : 0;
    const float angle = share * 2 * std::numbers::pi_v<float>;
    Node& ring = TrackContent().Child("loop/progress");
    ring.Child<Image>("bar").SetFillAmount(share);
    ring.Child("point").SetActive(isReached);
    // The minus sign starts the point on the left: share 0 lies at (-170, 0), a quarter at (0,
    // -170).
    ring.Child("point").SetAnchoredPosition(-LOOP_RING_RADIUS * Vec2(std::cos(angle), std::sin(angle)));

    const int earned = Player().GetPassLoopEarnCount();
    // With nothing earned, one lap's reward is still shown, under the mask. With three earned, the
    // factor is 3 and the mask is off. The list must hold at least one reward, or at(0) throws.
    const auto rewards = Player().GetParsePassRewards(loop.baseRewards, float(std::max(earned, 1)));
    ring.Child<CommonItemView>("item").UpdateItemView(rewards.at(0));
    ring.Child("item/mask").SetActive(earned <= 0);
}

// The order of the cases decides: a box on offer for videos plays a video rather than showing its
// contents, and an active box is claimed. Claimed rewards, and inactive ones that are neither
// boxes nor on offer, do nothing.
void PassRewardView::OnRewardClick(const PassRewardItemViewModel& item, Vec2 position) {
    Log::Info("reward {} clicked, is bonus {}", item.id, item.bonus);
    if (!item.active && !item.adTime.empty()) {
        WatchVideoForPassReward(item.id);
    } else if (!item.active && item.model.type == CommonItemViewModel::TYPE_PASS_BOX) {
        // The id must be one from the table, since the result is used without a check.
        const auto* level = AppContext::Instance().GetPassRewardConfigDatabase().GetRewardConfigByID(item.id);
        Send(MessageType::View_Pass_ShowRewardTipAlert,
             {{"items", item.bonus ? level->bonusRewards : level->baseRewards},
              {"position", position - Vec2(0, GIFT_TIP_DROP)}},
             this);
    } else if (item.CanClaim()) {
        Player().ClaimPassReward(item.id, item.bonus);
    }
}

} // namespace Tavrelo::Game
