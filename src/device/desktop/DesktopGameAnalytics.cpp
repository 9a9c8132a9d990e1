/*
 * Writes analytics events to analytics.log, beginning with session_start when Initialize is
 * called, which makes no use of its two arguments.
 */
#include "device/GameAnalytics.h"

#include "device/desktop/StandInFiles.h"

namespace Tavrelo::Device {
namespace {

class DesktopGameAnalytics : public GameAnalytics {
public:
    void Initialize(const std::string&, const std::string&) override { LogEvent("session_start"); }
    void LogEvent(const std::string& event) override { AppendToJournal("analytics.log", event); }
};

} // namespace

std::unique_ptr<GameAnalytics> GameAnalytics::Create() {
    return std::make_unique<DesktopGameAnalytics>();
}

} // namespace Tavrelo::Device
