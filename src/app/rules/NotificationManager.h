#pragma once

#include <string>

#include "engine/core/Object.h"

namespace Tavrelo::Game {

// Registers for remote push messages in the world edition and tells the server the device token.
class NotificationManager : public Object {
public:
    static NotificationManager& Instance();

    // Does its work once in a process.
    void RegisterRemoteNotification();
    void SubmitToken(const std::string& token);
    static void OnGetDeviceToken(const std::string& token);

private:
    bool m_tokenSent = false;
};

} // namespace Tavrelo::Game
