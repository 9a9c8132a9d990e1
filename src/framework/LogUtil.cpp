/*
 * Filters log lines by section: the public methods differ only in their level and pass through
 * WriteSection, which asks NeedLogForFlag before it formats anything. Errors are filtered like the
 * rest.
 */
#include "framework/LogUtil.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"

namespace Tavrelo::Framework {
namespace {

void WriteSection(Log::Level level, SectionFlags flag, std::string_view message, const char* caller) {
    if (LogUtil::NeedLogForFlag(flag)) {
        Log::Write(level, fmt::format("{0} : {1} : {2}", Log::ThreadName(), caller, message));
    }
}

} // namespace

bool LogUtil::NeedLogForFlag(SectionFlags flag) {
    // One shared bit is enough. With 0x60 active, LoginFlow (0x40) gives 0x40 and is written,
    // while Verbose (0x1) gives 0 and is dropped, as None is under every mask.
    return (ToInt(flag) & ToInt(ActiveFlags.load())) != 0;
}

void LogUtil::Log(SectionFlags flag, std::string_view message, const char* caller) {
    WriteSection(Log::Level::Info, flag, message, caller);
}

void LogUtil::LogWarning(SectionFlags flag, std::string_view message, const char* caller) {
    WriteSection(Log::Level::Warning, flag, message, caller);
}

void LogUtil::LogError(SectionFlags flag, std::string_view message, const char* caller) {
    WriteSection(Log::Level::Error, flag, message, caller);
}

} // namespace Tavrelo::Framework
