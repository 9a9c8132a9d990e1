#pragma once

#include <string>

#include "device/Services.h"

namespace Tavrelo::Device {

// The channel's sign-in and its real-name and play-time gate.
class TapTap {
public:
    static std::unique_ptr<TapTap> Create();
    virtual ~TapTap() = default;

    struct Listener {
        // Gets a JSON object of "code" and "extras", the latter being JSON text itself.
        std::function<void(const std::string& answer)> onGateAnswer;
        std::function<void(const std::string& openId)> onLoginSuccess;
        std::function<void(const std::string& reason)> onLoginFailed;
    };

    virtual void InitSdk(Listener listener) = 0;
    virtual void StartupAntiAddiction(const std::string& playerId) = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;
};

} // namespace Tavrelo::Device
