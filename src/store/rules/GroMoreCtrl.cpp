/*
 * Runs a rewarded video through a cycle of load, show, close and load again. Initialize starts the
 * network and schedules the first load; a failed load is tried again after a wait, and a closed
 * video loads the next one at once. The network's callbacks leave their news in flags, and
 * OnUpdate turns these into the events that listeners receive. m_stepCount carries the reward
 * decision from the callbacks to the close event.
 */
#include "store/rules/GroMoreCtrl.h"

#include "app/rules/AppConstants.h"
#include "device/Settings.h"
#include "device/VideoNetwork.h"
#include "engine/core/Log.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

namespace {

constexpr float FIRST_LOAD_SECONDS = 2;
constexpr float RETRY_LOAD_SECONDS = 15;

} // namespace

void GroMoreCtrl::Initialize() {
    Log::Info(">>> {} start initialize", NetworkName());
    const Device::VideoNetwork::Configuration configuration{
        .applicationId = Device::Settings::Current().Key("ads.application"),
        .applicationName = AppConstants::PRODUCT_NAME,
        .useMediation = true,
    };
    const auto onStarted = [this](bool success, const std::string& message) {
        Log::Info(">>> {} initialize {} msg: {}", NetworkName(), success, message);
        // Scheduled whether or not the start succeeded; a load that then fails goes on to the
        // retry path.
        ScheduleReload(FIRST_LOAD_SECONDS);
    };
    Device::Service<Device::VideoNetwork>().Start(configuration, Guard(this, onStarted));
}

void GroMoreCtrl::ShowRewardedVideo(const std::string& /*placement*/) {
    Log::Info(">>> {} to show rewarded video", NetworkName());
    m_stepCount = 0;
    // Cleared before the network answers, so the same video is not offered twice.
    m_rewardVideoAdLoadSuccess = false;
    if (m_rewardAd) {
        // The two logging callbacks own a copy of the name and do not touch this object.
        const std::string network(NetworkName());
        m_rewardAd->Show({
            .onShown = Guard(this, &GroMoreCtrl::OnShown),
            .onCompleted = [network] { Log::Info(">>> {} OnVideoComplete", network); },
            .onSkipped = [network] { Log::Info(">>> {} OnSkippedVideo", network); },
            .onReward = Guard(this, &GroMoreCtrl::OnRewardArrived),
            .onClosed = Guard(this, &GroMoreCtrl::OnClosed),
        });
    }
}

void GroMoreCtrl::OnUpdate() {
    // The order of the branches sets which flag goes first. Flags that are not reached stay set
    // for later frames, so no event is lost when several arrive together.
    if (std::exchange(m_loadFlag, false)) {
        OnRewardedVideoAvailabilityChangedEvent.Raise(true);
    } else if (std::exchange(m_openFlag, false)) {
        OnRewardedVideoAdOpenedEvent.Raise();
    } else if (std::exchange(m_closeFlag, false)) {
        // Reward and then close gives 2, which raises true. A close without a reward gives 1 and
        // raises false.
        OnRewardedVideoAdClosedEvent.Raise(m_stepCount > 1);
    } else if (std::exchange(m_errorFlag, false)) {
        ScheduleReload(RETRY_LOAD_SECONDS);
    }
}

void GroMoreCtrl::ScheduleReload(float seconds) {
    // While one wait is running, further requests are dropped, so failures do not pile up loads.
    // Load opens the gate again.
    if (!std::exchange(m_inReload, true)) {
        StartRoutine(ReloadAfter(seconds));
    }
}

Routine GroMoreCtrl::ReloadAfter(float seconds) {
    Log::Info(">>> {} wait to reload reward ad", NetworkName());
    co_await Seconds(seconds);
    Log::Info(">>> {} start reload reward ad", NetworkName());
    Load();
}

void GroMoreCtrl::Load() {
    Log::Info(">>> {} start load reward ad", NetworkName());
    // Dropping the old video makes IsRewardedVideoAvailable false until OnLoaded brings the next
    // one.
    m_rewardAd.reset();
    m_inReload = false;
    const Device::VideoNetwork::Slot slot{
        .id = Device::Settings::Current().Key("ads.slot"),
        .width = 1080,
        .height = 1920,
        .isVertical = true,
        .userId = HasPlayer() ? Player().UserId() : "",
    };
    Device::Service<Device::VideoNetwork>().Load(
        slot, {Guard(this, &GroMoreCtrl::OnLoaded), Guard(this, &GroMoreCtrl::OnLoadError)});
}

void GroMoreCtrl::OnLoaded(std::shared_ptr<Device::RewardedVideo> video) {
    Log::Info(">>> {} OnRewardVideoAdLoad", NetworkName());
    m_rewardAd = std::move(video);
    m_rewardVideoAdLoadSuccess = true;
    m_loadFlag = true;
}

void GroMoreCtrl::OnLoadError(int code, const std::string& message) {
    Log::Info(">>> {} OnError: {} msg: {}", NetworkName(), code, message);
    m_errorFlag = true;
}

void GroMoreCtrl::OnShown() {
    Log::Info(">>> {} OnAdShow", NetworkName());
    m_rewardVideoAdLoadSuccess = false;
    m_openFlag = true;
}

void GroMoreCtrl::OnRewardArrived() {
    Log::Info(">>> {} verified with reward info", NetworkName());
    // max keeps a repeated reward at 1. With an addition, two rewards would pass the test for a
    // close.
    m_stepCount = std::max(m_stepCount, 1);
}

void GroMoreCtrl::OnClosed() {
    Log::Info(">>> {} OnAdClose", NetworkName());
    ++m_stepCount;
    m_rewardVideoAdLoadSuccess = false;
    m_closeFlag = true;
    // The next load starts here without a wait, while the close event still waits for OnUpdate.
    Load();
}

} // namespace Tavrelo::Game
