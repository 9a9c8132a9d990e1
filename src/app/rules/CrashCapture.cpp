/*
 * Collects logged errors and passes them to the crash reporter, whose file it then uploads. The
 * log hook only appends to a list under a lock; HandOnErrors empties that list on each frame,
 * records every entry and sends the file. InitCrashReporter and OnCloseCrashReport mark the start
 * and end of a player's reporting.
 */
#include "app/rules/CrashCapture.h"

#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "app/rules/Env.h"
#include "device/CrashReporter.h"
#include "engine/core/Files.h"
#include "engine/scene/FrameLoop.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {
namespace {

// Does not throw, and a file that is already gone is no error, as several answers may each try to
// delete it.
void DeleteCrashLog(const Path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

} // namespace

void CrashCapture::RegisterLogException() {
    m_hook.emplace([this](Log::Level level, const std::string& text) {
        if (level >= Log::Level::Error) {
            const std::scoped_lock lock(m_mutex);
            m_errors.push_back(text);
        }
    });
    FrameLoop::Add(FramePhase::Services, this, [this] { HandOnErrors(); });
}

void CrashCapture::InitCrashReporter() {
    if (Player().GetUserModel().Id.empty()) {
        return;
    }
    // What was logged until now is not this player's.
    TakeErrors();
    Device::Service<Device::CrashReporter>().Init(AppContext::PRODUCT_NAME, Player().UserId(), Env::VERSION);
    if (AppContext::Instance().hasWritePermissionEnable) {
        SendCrashReportToServer();
    }
}

void CrashCapture::OnCloseCrashReport() {
    // The hook goes first so that nothing more is collected; the rest is then recorded while the
    // reporter is still open.
    m_hook.reset();
    HandOnErrors();
    Device::Service<Device::CrashReporter>().Close();
}

void CrashCapture::HandOnErrors() {
    // Taken before the checks, so errors logged while no player is signed in are discarded rather
    // than kept for the next one.
    const std::vector<std::string> errors = TakeErrors();
    if (errors.empty() || !HasPlayer() || Player().GetUserModel().Id.empty()) {
        return;
    }
    const std::string gameData = Json::Object({{"shortId", Player().GetUserModel().shortId}}).Dump();
    // Each error sends the file as it stands, and the first upload that is taken deletes it.
    for (const std::string& error : errors) {
        Device::Service<Device::CrashReporter>().Record(
            {.time = AppContext::UtcNow().ToString(), .message = error, .gameData = gameData});
        SendCrashReportToServer();
    }
}

std::vector<std::string> CrashCapture::TakeErrors() {
    // The lock covers only the exchange. Were it held while recording, an error logged on that
    // thread would wait for its own lock.
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_errors, {});
}

// Nothing here logs an error, which would start the next upload.
void CrashCapture::SendCrashReportToServer() {
    const Path file = Device::Service<Device::CrashReporter>().LogFilePath();
    const std::optional<std::string> text = Files::Read(file);
    if (!text || text->empty()) {
        return;
    }
    const Json report = Json::TryParse(*text).value_or(Json());
    if (!report.IsObject()) {
        Log::Warning(">> SendCrashReportToServer error: {}", "the log is no JSON object");
        return;
    }
    // The path is copied into the callback, which runs after this method has returned. A failed
    // upload keeps the file for a later try.
    APIManager::Request_SendCrashReport(report, [file](const APIResponse& answer) {
        if (answer.isSuccess) {
            DeleteCrashLog(file);
        }
    }).Send(*this);
}

} // namespace Tavrelo::Game
