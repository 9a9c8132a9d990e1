#pragma once

#include "engine/core/Object.h"
#include "store/rules/AdVideoType.h"

#include <functional>
#include <string>

namespace Tavrelo::Game {

class AdMediation;

// Pays the game's small bonuses: for an ad ticket if the player holds one, else for a watched video.
class AdController : public Object {
public:
    // In the world edition.
    static constexpr int RUBY_REWARD_EACH_AD = 3;

    AdController();
    void Dispose();

    // Takes the test group of the login's answer. Only the first call counts.
    void InitializeAd(const std::string& abTest);

    bool HasAd() const;
    void SendHasAdMessage();

    // A ticket pays inside the call. A video pays once watched to its end, possibly after the caller is
    // gone. View_Ads_Dismissed follows either, and a skipped video too.
    void ShowAd(std::function<void()> reward, AdVideoType type, const std::string& placement);
    // The same, and logs the placement as an event when a video, not a ticket, has paid.
    void ShowAdAndLog(std::function<void()> reward, AdVideoType type, const std::string& placement);
    // Whether the last ShowAd took a ticket.
    bool AdSkipped() const { return m_adSkipped; }

private:
    void OnVideoOpened();
    void OnVideoClosed(bool rewarded);
    void OnAvailabilityChanged(bool available);

    void HandleEarnRubyRewarded();
    bool CountVideo();
    void TrackPaidReward();

    Ref<AdMediation> m_adImpl;
    std::function<void()> m_RewardedVideoAction;
    AdVideoType m_videoType = AdVideoType::None;
    std::string m_trackEventName;
    bool m_isAdInitialized = false;
    bool m_adSkipped = false;
};

} // namespace Tavrelo::Game
