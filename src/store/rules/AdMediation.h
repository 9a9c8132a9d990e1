#pragma once

#include "engine/core/Enum.h"
#include "framework/MonoSingleton.h"
#include "framework/Namespaces.h"
#include "store/rules/IAdImplListener.h"

#include <vector>

namespace Tavrelo::Game {

// GroMore has the China edition's adapter; Max and AdMob share the world edition's.
LUMFERN_ENUM(AdCtrlType, Appodeal, Union, GDT, Zef, IronSource, TopOn, AdMob, BU, GroMore, Max);

// Shows a video through the first network that has one ready, and passes the networks' events on. It lasts
// as long as the application, so a loaded video survives a new login.
class AdMediation : public MonoSingleton<AdMediation>, public RewardedVideoEvents {
public:
    void AddAdController(AdCtrlType type);
    // Asks for the player's consent, and then starts that network.
    void InitializeController(AdCtrlType type);
    void Initialize();

    // The index of the first adapter with a video ready, or -1.
    int GetAvailableAdCtrl() const;
    bool IsRewardedVideoAvailable() const { return GetAvailableAdCtrl() != -1; }
    void ShowRewardedVideo(const std::string& placement);
    // Leaves the caller two frames in which to put up its waiting page.
    void ShowRewardedVideoSoon(const std::string& placement);

    // The platform's answers.
    void OnIDFARequestComplete(const std::string& allowTracking);
    void OnUMPRequestComplete();

protected:
    void Init() override;

private:
    Routine InitializeLater();
    Routine ShowLater(std::string placement);

    AdCtrlType m_initAdCtrlType = AdCtrlType::Appodeal;
    // Components of this same node.
    std::vector<IAdImplListener*> m_adCtrlList;
};

} // namespace Tavrelo::Game
