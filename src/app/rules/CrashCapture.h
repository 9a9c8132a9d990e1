#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Tavrelo::Game {

// Hands the errors that are logged while a player is signed in to the crash reporter, and uploads its file.
class CrashCapture : public Object {
public:
    void RegisterLogException();

    // Names the player who has just logged in, and uploads what an earlier run left.
    void InitCrashReporter();
    void OnCloseCrashReport();

private:
    void HandOnErrors();
    std::vector<std::string> TakeErrors();
    void SendCrashReportToServer();

    // Any thread may log, so errors wait here for the next frame.
    std::mutex m_mutex;
    std::vector<std::string> m_errors;
    std::optional<Log::Hook> m_hook;
};

} // namespace Tavrelo::Game
