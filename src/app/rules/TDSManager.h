#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace Tavrelo::Game {

// What the gate wants the player to read; either text may be empty.
struct MsgExtraParams {
    std::string title;
    std::string description;
};

struct AntiAddictionCallbackData {
    int code = 0;
    MsgExtraParams extras;
};

// The game's side of the TapTap services: the real-name and play-time gate, and the sign-in.
class TDSManager : public Object {
public:
    static TDSManager& Instance();

    // Starts the services, once in a process.
    void Init();

    // The callback runs when the player may play. It replaces that of a check still waiting for its answer.
    void CheckAntiAddiction(std::function<void()> onAdmitted);
    void HandleAntiAddictionCallbackMsg(const std::string& json);
    void HandleAntiAddictionCallback(const AntiAddictionCallbackData& result);

    // The callback gets the account's id, or an empty text when nobody signed in.
    void Authenticate(std::function<void(const std::string& openId)> callback);
    void Logout();

private:
    void ShowRealNameAlert(const MsgExtraParams& texts);
    void HandleAuthenticateCallback(const std::string& openId);

    bool m_initialized = false;
    bool m_processingAntiAddiction = false;
    std::function<void()> m_antiAddictionCallback;
    std::function<void(const std::string&)> m_authenticateCallback;
};

} // namespace Tavrelo::Game
