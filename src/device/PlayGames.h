#pragma once

#include <string>

#include "device/Services.h"

namespace Tavrelo::Device {

// Sign-in to the platform's games service in the world edition.
class PlayGames {
public:
    static std::unique_ptr<PlayGames> Create();
    virtual ~PlayGames() = default;

    virtual void Activate() = 0;
    // A sign-in that the player turned down is not a success, and is cancelled.
    virtual void Authenticate(std::function<void(bool success, bool cancelled)> onResult) = 0;
    virtual void SignOut() = 0;
    virtual bool IsAuthenticated() = 0;
    virtual std::string UserId() = 0;
};

} // namespace Tavrelo::Device
