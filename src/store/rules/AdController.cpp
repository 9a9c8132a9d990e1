/*
 * Pays a reward callback, at once for an ad ticket or after a watched video. ShowAd keeps the
 * request in members, so there is one pending request at a time. A ticket leads straight to the
 * payout, while a video passes the tracking check, is shown by the mediation and comes back
 * through its closed event. Both ways meet in HandleEarnRubyRewarded, which counts the video, runs
 * the reward and then tracks it.
 */
#include "store/rules/AdController.h"

#include "app/rules/APIManager.h"
#include "app/rules/AdConsent.h"
#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "engine/core/Log.h"
#include "framework/AudioManager.h"
#include "framework/LogUtil.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "store/rules/AdMediation.h"
#include "tasks/rules/TaskAchievementController.h"
#include "tasks/rules/TutorialGuideType.h"

namespace Tavrelo::Game {

AdController::AdController() {
    // The mediation outlives the player: a later login finds the one that the first made.
    if (AdMediation::HasInstance()) {
        Log::Info("AdController not first inited");
    } else {
        Log::Info("AdController first inited");
    }
    m_adImpl = AdMediation::Instance();
    // The mediation raises its adapters' events again as its own, so these subscriptions also
    // cover an adapter that is added later.
    m_adImpl->OnRewardedVideoAdOpenedEvent.Add(this, &AdController::OnVideoOpened);
    m_adImpl->OnRewardedVideoAdClosedEvent.Add(this, &AdController::OnVideoClosed);
    m_adImpl->OnRewardedVideoAvailabilityChangedEvent.Add(this, &AdController::OnAvailabilityChanged);
}

void AdController::Dispose() {
    // The handlers end with their owner.
    Expire();
}

void AdController::InitializeAd(const std::string& abTest) {
    // The exchange sets the flag before the edition is looked at, so a second call returns here in
    // either edition.
    if (std::exchange(m_isAdInitialized, true) || APIManager::IsChinaModify()) {
        return;
    }
    Log::Info("AdController to initialize Ad by abTest {}", abTest);
    if (m_adImpl) {
        // Only "B" selects Max; any other group, an empty one too, gets AdMob.
        m_adImpl->InitializeController(abTest == "B" ? AdCtrlType::Max : AdCtrlType::AdMob);
    }
}

bool AdController::HasAd() const {
    // A ticket counts as an ad, so this can be true while no video is loaded.
    return Player().HasAdTicket() || (m_adImpl && m_adImpl->IsRewardedVideoAvailable());
}

void AdController::SendHasAdMessage() {
    Send(MessageType::AD_VideoAvailabilityChanged);
}

void AdController::ShowAd(std::function<void()> reward, AdVideoType type, const std::string& placement) {
    // The request must outlast this call, because a video closes long after it has returned.
    // Another ShowAd before then replaces the reward, type and placement together.
    m_RewardedVideoAction = std::move(reward);
    m_videoType = type;
    m_trackEventName = placement;
    m_adSkipped = Player().HasAdTicket();
    if (m_adSkipped) {
        // A ticket takes the same payout path as a video, so it raises the same daily counters.
        Player().SpendCurrency(CurrencyType::AdTicket, 1);
        HandleEarnRubyRewarded();
        Send(MessageType::View_Ads_Dismissed);
        return;
    }
    AttController::CheckAttAlertPageDisplay(Guard(this, [this] {
        if (m_adImpl) {
            AppContext::Instance().AddRelauchFlag(RelauchFlag::Advertise);
            m_adImpl->ShowRewardedVideoSoon(m_trackEventName);
        }
    }));
}

void AdController::ShowAdAndLog(std::function<void()> reward, AdVideoType type,
                                const std::string& placement) {
    const auto payAndLog = [this, reward = std::move(reward), placement] {
        // Read before the reward runs, since the reward may itself call ShowAd and change
        // m_adSkipped. If the reward throws, the event is not logged.
        const bool watched = !m_adSkipped;
        reward();
        if (watched) {
            Analytics::LogEvent(placement);
        }
    };
    ShowAd(payAndLog, type, placement);
}

void AdController::OnVideoOpened() {
    AudioManager::Instance().SwitchBGMVolume(VolumeType::Mute);
    Send(MessageType::View_Ads_Started);
}

void AdController::OnVideoClosed(bool rewarded) {
    // A video can close after the player has gone. Its reward is then logged as an error instead
    // of paid, but the dismissed message still goes out, so a waiting page can close.
    if (HasPlayer()) {
        AudioManager::Instance().SwitchBGMVolume(Player().GetUserModel().BGMType);
        if (rewarded) {
            HandleEarnRubyRewarded();
        }
    } else if (rewarded) {
        LogUtil::LogError(SectionFlags::Advertise, "AppContext.Instance.CurrentUserContext is null");
    }
    Send(MessageType::View_Ads_Dismissed);
}

void AdController::OnAvailabilityChanged(bool available) {
    // Listeners hear only that a video has become available, not that one was lost.
    if (!available) {
        return;
    }
    SendHasAdMessage();
    // The ruby button glows while a video would still pay its rubies today.
    if (HasPlayer() && Player().IsEnablePlayRubyRewardedVideoToday()) {
        Send(MessageType::New_Ruby_Ads_Produced);
    }
}

void AdController::HandleEarnRubyRewarded() {
    // Counting comes first because it also decides whether to pay: a ruby video over the limit
    // runs no reward and is not tracked.
    if (!CountVideo()) {
        return;
    }
    // The member is emptied before the reward runs. A second closed event therefore finds nothing
    // to pay, and a reward that calls ShowAd can store a new request without having it wiped
    // afterwards.
    if (const std::function<void()> reward = std::exchange(m_RewardedVideoAction, nullptr)) {
        // Whatever goes wrong in there, the caller's waiting page must still be told to close.
        Log::Catching(reward, "advertisement reward");
    }
    TrackPaidReward();
}

// False for a ruby video beyond the day's limit, which pays nothing.
bool AdController::CountVideo() {
    UserModel& model = Player().GetUserModel();
    if (model.HasShowNewAdvertiseToday()) {
        model.SetHasShowNewAdvertiseToday(false);
    }
    if (m_videoType == AdVideoType::Ruby) {
        // With a limit of 10, a count of 9 passes and becomes 10, and the next video stops here,
        // before WatchAdsCount and the achievement are raised.
        if (!Player().IsEnablePlayRubyRewardedVideoToday()) {
            return false;
        }
        model.SetPlayRubyAdvertiseTimeToday(model.PlayRubyAdvertiseTimeToday() + 1);
        Send(MessageType::TutorialTask_WatchRubyAds, {{"Type", ToInt(TutorialGuideType::PlayRubyADs)}});
    } else if (m_videoType == AdVideoType::AdOrder) {
        model.SetPlayAdvertiseOrderTimeToday(model.PlayAdvertiseOrderTimeToday() + 1);
    } else {
        model.SetPlayAdvertiseTimeToday(model.PlayAdvertiseTimeToday() + 1);
    }
    ++model.WatchAdsCount;
    Player().GetTaskAchievementController().UpdateAchievementForWatchAdsCount(true);
    return true;
}

void AdController::TrackPaidReward() {
    if (!m_adSkipped) {
        Analytics::LogEvent("ad_watched");
    }
    // The flag is cleared as it is read, so the first-ad event is not repeated. HasPlayer is
    // tested first because the exchange needs the player's model.
    if (HasPlayer() && std::exchange(Player().GetUserModel().NeedTrackFirstAd, false)) {
        Analytics::LogEvent("ad_played_first",
                            {{"type", m_trackEventName.empty() ? "null" : m_trackEventName},
                             {"plantProgress", std::to_string(Player().GetAllPossessedPlantsCount(false))}});
    }
}

} // namespace Tavrelo::Game
