#pragma once

#include "engine/scene/Component.h"
#include "store/rules/IAdImplListener.h"

#include <memory>

namespace Tavrelo::Device {
class RewardedVideo;
}

namespace Tavrelo::Game {

// The adapter of the China edition's network. It keeps one video loaded. The network's callbacks only set
// flags, of which each frame turns at most one into an event.
class GroMoreCtrl : public Component, public IAdImplListener {
public:
    // The network's name in the log.
    virtual std::string_view NetworkName() const { return "GroMore"; }

    void Initialize() override;
    bool IsRewardedVideoAvailable() const override { return m_rewardVideoAdLoadSuccess && m_rewardAd; }
    void ShowRewardedVideo(const std::string& placement) override;

protected:
    void OnCreate() override { Initialize(); }
    void OnUpdate() override;

private:
    void ScheduleReload(float seconds);
    Routine ReloadAfter(float seconds);
    void Load();

    void OnLoaded(std::shared_ptr<Device::RewardedVideo> video);
    void OnLoadError(int code, const std::string& message);
    void OnShown();
    void OnRewardArrived();
    void OnClosed();

    std::shared_ptr<Device::RewardedVideo> m_rewardAd;
    bool m_rewardVideoAdLoadSuccess = false;
    bool m_inReload = false;
    // The reward and then the close each count one; a reward after the close does not.
    int m_stepCount = 0;

    bool m_loadFlag = false;
    bool m_openFlag = false;
    bool m_closeFlag = false;
    bool m_errorFlag = false;
};

} // namespace Tavrelo::Game
