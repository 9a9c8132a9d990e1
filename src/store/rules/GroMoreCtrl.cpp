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
    Log::Info(">>> GroMore start initialize");
    const Device::VideoNetwork::Configuration configuration{
        .applicationId = Device::Settings::Current().Key("ads.application"),
        .applicationName = AppConstants::PRODUCT_NAME,
        .useMediation = true,
    };
    const auto onStarted = [this](bool success, const std::string& message) {
        Log::Info(">>> GroMore initialize {} msg: {}", success, message);
        ScheduleReload(FIRST_LOAD_SECONDS);
    };
    Device::Service<Device::VideoNetwork>().Start(configuration, Guard(this, onStarted));
}

void GroMoreCtrl::ShowRewardedVideo(const std::string& /*placement*/) {
    Log::Info(">>> GroMore to show rewarded video");
    m_stepCount = 0;
    m_rewardVideoAdLoadSuccess = false;
    if (m_rewardAd) {
        m_rewardAd->Show({
            .onShown = Guard(this, &GroMoreCtrl::OnShown),
            .onCompleted = [] { Log::Info(">>> GroMore OnVideoComplete"); },
            .onSkipped = [] { Log::Info(">>> GroMore OnSkippedVideo"); },
            .onReward = Guard(this, &GroMoreCtrl::OnRewardArrived),
            .onClosed = Guard(this, &GroMoreCtrl::OnClosed),
        });
    }
}

void GroMoreCtrl::OnUpdate() {
    if (std::exchange(m_loadFlag, false)) {
        OnRewardedVideoAvailabilityChangedEvent.Raise(true);
    } else if (std::exchange(m_openFlag, false)) {
        OnRewardedVideoAdOpenedEvent.Raise();
    } else if (std::exchange(m_closeFlag, false)) {
        OnRewardedVideoAdClosedEvent.Raise(m_stepCount > 1);
    } else if (std::exchange(m_errorFlag, false)) {
        ScheduleReload(RETRY_LOAD_SECONDS);
    }
}

void GroMoreCtrl::ScheduleReload(float seconds) {
    if (!std::exchange(m_inReload, true)) {
        StartRoutine(ReloadAfter(seconds));
    }
}

Routine GroMoreCtrl::ReloadAfter(float seconds) {
    Log::Info(">>> GroMore wait to reload reward ad");
    co_await Seconds(seconds);
    Log::Info(">>> GroMore start reload reward ad");
    Load();
}

void GroMoreCtrl::Load() {
    Log::Info(">>> GroMore start load reward ad");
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
    Log::Info(">>> GroMore OnRewardVideoAdLoad");
    m_rewardAd = std::move(video);
    m_rewardVideoAdLoadSuccess = true;
    m_loadFlag = true;
}

void GroMoreCtrl::OnLoadError(int code, const std::string& message) {
    Log::Info(">>> GroMore OnError: {} msg: {}", code, message);
    m_errorFlag = true;
}

void GroMoreCtrl::OnShown() {
    Log::Info(">>> GroMore OnAdShow");
    m_rewardVideoAdLoadSuccess = false;
    m_openFlag = true;
}

void GroMoreCtrl::OnRewardArrived() {
    Log::Info(">>> GroMore verified with reward info");
    m_stepCount = std::max(m_stepCount, 1);
}

void GroMoreCtrl::OnClosed() {
    Log::Info(">>> GroMore OnAdClose");
    ++m_stepCount;
    m_rewardVideoAdLoadSuccess = false;
    m_closeFlag = true;
    Load();
}

} // namespace Tavrelo::Game
