/*
 * Holds the network adapters, which are components of its own node, and raises their events again
 * so that listeners subscribe in one place. Starting runs from InitializeController through the
 * consent request and a two-frame wait to Initialize. Showing also waits two frames and then uses
 * the first adapter in the list that has a video ready.
 */
#include "store/rules/AdMediation.h"

#include "app/rules/APIManager.h"
#include "app/rules/AdConsent.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "framework/MessageCenter.h"
#include "store/rules/GroMoreCtrl.h"
#include "store/rules/WorldVideoCtrl.h"

namespace Tavrelo::Game {

void AdMediation::Init() {
    GetNode().SetName("AdController");
    if (APIManager::IsChinaModify()) {
        // This adapter is only added here; it starts in Initialize, after the consent request. The
        // world edition's adapter is not even added until then.
        AddAdController(AdCtrlType::GroMore);
    }
}

void AdMediation::AddAdController(AdCtrlType type) {
    IAdImplListener* added = nullptr;
    if (type == AdCtrlType::GroMore) {
        added = &GetNode().Add<GroMoreCtrl>();
    } else if (type == AdCtrlType::Max || type == AdCtrlType::AdMob) {
        added = &GetNode().Add<WorldVideoCtrl>();
    } else {
        // A type without an adapter leaves the list as it was.
        return;
    }
    IAdImplListener& adapter = *added;
    // The order of adding is the order of preference, since GetAvailableAdCtrl takes the first one
    // ready.
    m_adCtrlList.push_back(&adapter);
    adapter.OnRewardedVideoAdOpenedEvent.Add(this, [this] { OnRewardedVideoAdOpenedEvent.Raise(); });
    adapter.OnRewardedVideoAdClosedEvent.Add(
        this, [this](bool rewarded) { OnRewardedVideoAdClosedEvent.Raise(rewarded); });
    adapter.OnRewardedVideoAvailabilityChangedEvent.Add(
        this, [this](bool available) { OnRewardedVideoAvailabilityChangedEvent.Raise(available); });
}

void AdMediation::InitializeController(AdCtrlType type) {
    // Kept in a member because the consent answer arrives later and does not carry the type.
    m_initAdCtrlType = type;
    NativeUMPWrapper::RequestUMP(Guard(this, &AdMediation::OnUMPRequestComplete));
}

// The world edition's network starts once the player has answered the consent form, and it starts once a
// run of the application: its adapter outlives logins, as the China edition's does.
void AdMediation::Initialize() {
    if (APIManager::IsChinaModify()) {
        GroMoreCtrl* adapter = GetNode().Get<GroMoreCtrl>();
        if (adapter && m_initAdCtrlType == AdCtrlType::GroMore) {
            adapter->Initialize();
        }
    } else if (m_adCtrlList.empty()) {
        AddAdController(m_initAdCtrlType);
    }
}

int AdMediation::GetAvailableAdCtrl() const {
    const auto ready = std::ranges::find_if(m_adCtrlList, &IAdImplListener::IsRewardedVideoAvailable);
    // If only the second of two adapters is ready, this gives 1. An empty list gives -1.
    return ready != m_adCtrlList.end() ? static_cast<int>(ready - m_adCtrlList.begin()) : -1;
}

void AdMediation::ShowRewardedVideo(const std::string& placement) {
    const int index = GetAvailableAdCtrl();
    // Readiness is looked up again here, since it may have changed during the two-frame wait. With
    // no video ready, nothing is shown.
    if (index != -1) {
        m_adCtrlList[index]->ShowRewardedVideo(placement);
        Log::Info(">>> AdMediation show rewarded video with ctrl: {}", index);
    }
}

void AdMediation::ShowRewardedVideoSoon(const std::string& placement) {
    StartRoutine(ShowLater(placement));
}

void AdMediation::OnIDFARequestComplete(const std::string& allowTracking) {
    // Trimming and lowering the text makes " True " count as true. The answer is only logged;
    // listeners learn just that the request has finished.
    Log::Info("AdMediation get idfa request complete event with allow tracking: {}",
              ToLower(Trim(allowTracking)) == "true");
    Send(MessageType::IDFA_Request_Finish);
}

void AdMediation::OnUMPRequestComplete() {
    Log::Info("AdMediation get ump request complete");
    StartRoutine(InitializeLater());
}

Routine AdMediation::InitializeLater() {
    co_await Frames(2);
    Initialize();
}

// The placement is taken by value, because the caller's string may be gone once the frames have
// passed.
Routine AdMediation::ShowLater(std::string placement) {
    co_await Frames(2);
    ShowRewardedVideo(placement);
}

} // namespace Tavrelo::Game
