/*
 * Keeps the callers' callbacks while the TapTap service decides, with one slot for the gate and
 * one for the sign-in. A gate answer arrives as JSON, is parsed into a code and texts, and then
 * runs the callback, offers a retry or leaves the callback waiting. Before Init a check admits the
 * player at once, and a sign-in answers with an empty id.
 */
#include "app/rules/TDSManager.h"

#include "app/rules/AppContext.h"
#include "device/TapTap.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "framework/LocalizationService.h"
#include "state/rules/Player.h"
#include "ui/alerts/AlertController.h"
#include "ui/alerts/AlertPage.h"

namespace Tavrelo::Game {
namespace {

constexpr int PLAYER_MAY_PLAY = 500;
constexpr int REAL_NAME_NEEDED = 9002;

} // namespace

TDSManager& TDSManager::Instance() {
    return Static<TDSManager>();
}

void TDSManager::Init() {
    if (std::exchange(m_initialized, true)) {
        return;
    }
    Log::Info("TDSManager first inited");
    Device::Service<Device::TapTap>().InitSdk({
        .onGateAnswer = Guard(this, &TDSManager::HandleAntiAddictionCallbackMsg),
        .onLoginSuccess = Guard(this, &TDSManager::HandleAuthenticateCallback),
        .onLoginFailed =
            Guard(this, [this](const std::string& /*reason*/) { HandleAuthenticateCallback(""); }),
    });
}

void TDSManager::CheckAntiAddiction(std::function<void()> onAdmitted) {
    if (!m_initialized) {
        onAdmitted();
        return;
    }
    m_antiAddictionCallback = std::move(onAdmitted);
    AppContext::Instance().AddSpecialRelauchFlag(RelunchSpecialFlag::TapTap);
    // While a gate is running, a further check only swaps the callback, and the answer under way
    // serves the new one. HandleAntiAddictionCallback clears the mark.
    if (!std::exchange(m_processingAntiAddiction, true)) {
        Device::Service<Device::TapTap>().StartupAntiAddiction(Player().GetUserModel().shortId);
    }
}

void TDSManager::HandleAntiAddictionCallbackMsg(const std::string& json) {
    Log::Info("TDSManager HandleAntiAddictionCallbackMsg antiAddictionCallbackDataJSON:{}", json);
    // Text that does not parse becomes an empty Json, and the handling goes on with fallback
    // values.
    const Json answer = Json::TryParse(json).value_or(Json());
    AntiAddictionCallbackData result{answer["code"].IntOr(), {}};
    // The extras are a JSON text inside the JSON answer, so they have to be parsed a second time.
    if (const std::string extrasText = answer["extras"].StringOr(); !extrasText.empty()) {
        const Json extras = Json::TryParse(extrasText).value_or(Json());
        result.extras = {extras["title"].StringOr(), extras["description"].StringOr()};
        Log::Info("TDSManager result.extras title:{}", result.extras.title);
        Log::Info("TDSManager result.extras description:{}", result.extras.description);
    }
    HandleAntiAddictionCallback(result);
}

// Any other code keeps the callback, so that a later pass still lets the player in.
void TDSManager::HandleAntiAddictionCallback(const AntiAddictionCallbackData& result) {
    Log::Info("TDSManager anti addiction cb code: {} msg: {}", result.code, result.extras.description);
    if (result.code == REAL_NAME_NEEDED) {
        ShowRealNameAlert(result.extras);
    } else if (result.code == PLAYER_MAY_PLAY && m_antiAddictionCallback) {
        // Empties the slot before the call, so that a repeated pass does not run the callback
        // again.
        std::exchange(m_antiAddictionCallback, {})();
    }
    m_processingAntiAddiction = false;
    AppContext::Instance().RemoveSpecialRelauchFlag(RelunchSpecialFlag::TapTap);
}

void TDSManager::ShowRealNameAlert(const MsgExtraParams& texts) {
    const auto& [title, description] = texts;
    // The real-name code leaves the callback in its slot, so the retry can pass a copy of it back.
    // By the time the button is pressed the processing mark is cleared, and the gate starts anew.
    // The check reads the player's shortId, hence the test for a player.
    const auto retry = [this] {
        AlertPage::OnCloseClicked();
        if (HasPlayer()) {
            CheckAntiAddiction(m_antiAddictionCallback);
        }
    };
    AlertController::ShowAlert_SingleActionButtonStyle(
        title.empty() ? "提示" : title, description.empty() ? "需要完成实名认证才能进入游戏" : description,
        Tr("alert.retry"), Guard(this, retry));
}

void TDSManager::Authenticate(std::function<void(const std::string&)> callback) {
    if (!m_initialized) {
        callback("");
        return;
    }
    m_authenticateCallback = std::move(callback);
    Device::Service<Device::TapTap>().Login();
}

void TDSManager::HandleAuthenticateCallback(const std::string& openId) {
    if (m_authenticateCallback) {
        // The slot is free before the callback runs, so a new sign-in started from inside it keeps
        // its own callback.
        std::exchange(m_authenticateCallback, {})(openId);
    }
}

void TDSManager::Logout() {
    if (m_initialized) {
        Device::Service<Device::TapTap>().Logout();
    }
}

} // namespace Tavrelo::Game
