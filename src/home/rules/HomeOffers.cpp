/*
 * Puts together the dialogs of the home screen's offers and runs what their buttons do. Opening a
 * dialog fills a Params for AlertPage with texts, a button style and actions; the actions then pay
 * at once or hand the reward to AdController as a callback. Several actions test the state again,
 * since time passes while a dialog is open. The actions that pay are given to Guard with the
 * player, not with a page.
 */
#include "home/rules/HomeOffers.h"

#include "app/rules/APIManager.h"
#include "app/rules/Analytics.h"
#include "app/rules/TrackingUtil.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "state/rules/RewardPackModel.h"
#include "store/rules/AdController.h"
#include "store/rules/AdvertiseDatabase.h"
#include "tasks/rules/TutorialProgress.h"
#include "ui/alerts/AlertPage.h"
#include "ui/alerts/TinyTipsPage.h"

namespace Tavrelo::Game {

namespace {

// Takes the place of AdController::RUBY_REWARD_EACH_AD when IsChinaModify holds.
constexpr int RUBY_REWARD_EACH_AD_CHINA = 4;

// The player must have an ad controller before any of these offers is used.
AdController& HomeAds() {
    return *Player().adController();
}

AlertButtonStyle VideoOrTicketButton() {
    return Player().HasAdTicket() ? AlertButtonStyle::Single_AdTicket
                                  : AlertButtonStyle::Single_PlayRewardedVideo;
}

// The player has been told by the time this returns false, so callers simply stop.
bool HasAdElseTell() {
    if (!HomeAds().HasAd()) {
        TinyTipsPage::OpenWithTips(Tr("iap.alert.watchLater.desc"));
    }
    return HomeAds().HasAd();
}

// The home page ends the wait when the video is dismissed.
void WaitForVideo() {
    // Where AdSkipped holds, no waiting page is opened, as there is no dismissal to wait for.
    if (!HomeAds().AdSkipped()) {
        UIManager::Instance().OpenUI(UIType::WaitingIndicatorCanvas, {{"showCloseButton", true}});
    }
}

// Also serves as the video's reward callback, so on that path the dialog stays open until the
// reward is due.
void StartOfferedBoost() {
    AlertPage::OnCloseClicked();
    Player().SetBoostTimerBadgeFlag(false);
    Player().StartNewBoostTimer();
}

// Decides by the state at the click: the first boost is free, a player with no uses left gets a
// tip, and the others go through a video or ticket.
void OnConfirmBuyBoostTimer() {
    if (Player().GetUserModel().boostTimerUsedCount == 0) {
        // The free boost goes through SpendCurrency with a zero price, as a paid one would.
        Player().SpendCurrency(CurrencyPriceModel(0, 0, 0));
        StartOfferedBoost();
    } else if (!Player().HasBoostTimerLeftUseTime()) {
        TinyTipsPage::OpenWithTips(Tr("boostTimer.alert.cooldown.desc"));
    } else if (HasAdElseTell()) {
        HomeAds().ShowAdAndLog(&StartOfferedBoost, AdVideoType::None, "ad_booster_watched");
    }
}

// Used for both the dialog and the payout, so the amount shown is the amount paid.
int RubiesForAVideo() {
    return APIManager::IsChinaModify() ? RUBY_REWARD_EACH_AD_CHINA : AdController::RUBY_REWARD_EACH_AD;
}

void PayRubyVideo() {
    const int rubies = RubiesForAVideo();
    Player().EarnCurrency(CurrencyType::Ruby, rubies);
    // The rubies above are paid either way; only the tracking of a watched video depends on this.
    if (!HomeAds().AdSkipped()) {
        TrackingUtil::TrackEconomyTransactions("Watch_ads", CurrencyPriceModel(0, rubies, 0), "Home");
        // Raised before it is logged, so the count includes this video: after 6 earlier ones the
        // event says 7.
        const int played = ++Player().GetUserModel().TrackingAdsWathcingTimes;
        Analytics::LogEvent("ad_earn_ruby_watched", {{"played_ads", std::to_string(played)},
                                                     {"earned_rubies_by_ads", std::to_string(rubies)}});
    }
    Send(MessageType::Model_PlayRubyAd);
}

void ShowADQuotaAlert() {
    const bool hasQuota = Player().IsEnablePlayRubyRewardedVideoToday();
    // A ticket matters only while quota is left. With the quota used up the dialog has a plain
    // button that just closes it.
    const bool usesTicket = hasQuota && Player().HasAdTicket();
    const CurrencyPriceModel reward(CurrencyType::Ruby, RubiesForAVideo());
    Params params =
        AlertPage::MakeParams(Tr("iap.watchad.alert.title"),
                              Tr(hasQuota ? "iap.watchad" : "iap.watched.full",
                                 Player().GetUserModel().PlayRubyAdvertiseTimeToday(),
                                 AdvertiseDatabase::maxIAPRewardRubyPlayTime()),
                              usesTicket ? AlertButtonStyle::Single_AdTicket : AlertButtonStyle::Single);
    params.Add("SpecialStyle", AlertSpecialStyle::ADQuotaAlert);
    params.Add("SpecialStyleData", reward);
    params.Add("CurrencyModel", reward);
    if (!usesTicket) {
        params.Add("LeftText", Tr(hasQuota ? "iap.watchad.alert.watch" : "world.popup.unlock.okay"));
    }
    // The action is stored under the key that goes with the button style chosen above. The quota
    // is the one found on opening, but the video is looked for again at the click, since it may
    // have gone.
    params.Add(usesTicket ? "VideoAction" : "LeftAction", Guard(&Player(), [hasQuota] {
                   AlertPage::OnCloseClicked();
                   if (hasQuota && HomeAds().HasAd()) {
                       // PayRubyVideo does its own logging, hence ShowAd here and not
                       // ShowAdAndLog.
                       HomeAds().ShowAd(&PayRubyVideo, AdVideoType::Ruby, "ad_earn_ruby_watched");
                       WaitForVideo();
                   }
               }));
    AlertPage::Open(std::move(params));
}

void ShowADUnAvailableAlert() {
    Params params = AlertPage::MakeParams(Tr("iap.alert.watchLater.title"), Tr("iap.alert.watchLater.desc"),
                                          AlertButtonStyle::Single);
    params.Add("CloseButtonStyle", AlertCloseButtonStyle::Hide);
    params.Add("LeftText", Tr("world.popup.unlock.okay"));
    params.Add("LeftAction", &AlertPage::OnCloseClicked);
    params.Add("LeftButtonEnable", false);
    AlertPage::Open(std::move(params));
}

void GetRewardPackReward(int rate) {
    // Closing the dialog is part of the reward, so with a video it stays open until the reward is
    // given.
    const auto receive = [rate] {
        AlertPage::OnCloseClicked();
        Player().ClaimRewardPack(rate);
    };
    // A rate of 1 is paid on the spot. From 2 on a video or ticket comes first, and nothing is
    // claimed if there is none.
    if (rate < 2) {
        receive();
        Analytics::LogEvent("little_reward_watched");
    } else if (HasAdElseTell()) {
        HomeAds().ShowAdAndLog(receive, AdVideoType::None, "ad_little_reward_watched");
    }
}

void OnConfirmNewPurpleTreeWatchAd() {
    // Tested here because the dialog opens without looking at the times left.
    if (Player().GetNewPurpleTreeAdTimes() <= 0) {
        TinyTipsPage::OpenWithTips(Tr("newpurpletree.alert.noLeftTime"));
    } else if (HasAdElseTell()) {
        AlertPage::OnCloseClicked();
        HomeAds().ShowAdAndLog([] { Player().NewPurpleTreeGetReward(); }, AdVideoType::None,
                               "ad_earn_amethyst_watched");
        WaitForVideo();
    }
}

} // namespace

void HomeOffers::ShowBuyBoostTimerAlert() {
    if (!Player().GetUserModel().HasTutorialFinished(TutorialPageMode::SpeedBoost)) {
        TutorialProgress::BoostBeforeTutorial() = true;
    }
    // The same test as in OnConfirmBuyBoostTimer, so the button offered and the branch taken agree
    // as long as the count stays the same.
    const bool isFirst = Player().GetUserModel().boostTimerUsedCount == 0;
    Params params =
        AlertPage::MakeParams(Tr("boosttimer.title"),
                              Tr("boosttimer.desc", BoostRules::BOOST_TIMER_FACTOR,
                                 APIManager::IsChinaModify() ? BoostRules::BOOST_TIMER_DURATION_SECONDS_CHINA
                                                             : BoostRules::BOOST_TIMER_DURATION_SECONDS),
                              isFirst ? AlertButtonStyle::Single_MultiCurrency : VideoOrTicketButton());
    params.Add("SpecialStyle", AlertSpecialStyle::BoostTimerAlert);
    // True when no uses are left, the case in which a click brings the cooldown tip.
    params.Add("SpecialStyleData", !Player().HasBoostTimerLeftUseTime());
    params.Add("ShowFreeRuby", true);
    params.Add("DisableRubyIcon", true);
    // Both keys lead to one handler: the style settles which button is seen, and the handler works
    // out the case by itself.
    params.Add("LeftAction", Guard(&Player(), &OnConfirmBuyBoostTimer));
    params.Add("VideoAction", Guard(&Player(), &OnConfirmBuyBoostTimer));
    params.Add("CurrencyModel", isFirst ? CurrencyPriceModel(0, 0, 0) : BoostRules::BOOST_TIMER_PRICE);
    AlertPage::Open(std::move(params));
}

void HomeOffers::OnADBarButtonClicked() {
    // A used-up quota goes to the quota dialog even without a video, because that dialog says the
    // day is full. The other dialog is for quota left but no video.
    if (!Player().IsEnablePlayRubyRewardedVideoToday() || HomeAds().HasAd()) {
        ShowADQuotaAlert();
    } else {
        ShowADUnAvailableAlert();
    }
}

void HomeOffers::OnRewardPackButtonClicked() {
    // Comes before the pack is dereferenced below.
    if (!Player().IsRewardPackAvailable()) {
        return;
    }
    const RewardPackModel& pack = *Player().GetUserModel().rewardPackModel;
    // Read once, so the multiplier in the tip is the one claimed: a rate of 3 shows 3 and claims
    // with 3.
    const int videoRate = RewardPackRules::GetRewardPackVideoRate();
    Params params = AlertPage::MakeParams(Tr("reward.title"), Tr("reward.desc"), AlertButtonStyle::Special);
    params.Add("SpecialStyle", AlertSpecialStyle::RewardPackAlert);
    params.Add("SpecialStyleData", CurrencyPriceModel(pack.type, pack.value));
    params.Add("AlertHeight", 1000);
    params.Add("LeftText", Tr("reward.get"));
    params.Add("LeftAction", Guard(&Player(), [] { GetRewardPackReward(1); }));
    params.Add("RightTip", Tr("reward.doubleReward", videoRate));
    params.Add("RightAction", Guard(&Player(), [videoRate] { GetRewardPackReward(videoRate); }));
    AlertPage::Open(std::move(params));
}

// Opens whatever the times left or the videos at hand; OnConfirmNewPurpleTreeWatchAd deals with
// both.
void HomeOffers::OnNewPurpleTreeButtonClicked() {
    Params params =
        AlertPage::MakeParams(Tr("newpurpletree.title"), Tr("newpurpletree.desc"), VideoOrTicketButton());
    params.Add("AlertHeight", 930);
    params.Add("SpecialStyle", AlertSpecialStyle::NewPurpleTreeAlert);
    params.Add("SpecialStyleData",
               CurrencyPriceModel(CurrencyType::Purplegem, PurpleTreeRules::PURPLEGEM_REWARD_EACH_AD));
    params.Add("VideoAction", Guard(&Player(), &OnConfirmNewPurpleTreeWatchAd));
    AlertPage::Open(std::move(params));
}

} // namespace Tavrelo::Game
