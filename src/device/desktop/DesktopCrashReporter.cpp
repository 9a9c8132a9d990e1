#include "device/CrashReporter.h"

#include "device/Settings.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

#include <optional>
#include <string>
#include <utility>

namespace Tavrelo::Device {
namespace {

// The error-log service takes reports of up to 64 KiB, and refuses a longer one for good: a report that long
// would be sent again at every login, and no later error would be recorded while it waits.
constexpr size_t LONGEST_TEXT_BYTES = 16 << 10;

// The text cut to the limit, at the start of a character.
std::string Shortened(const std::string& text) {
    if (text.size() <= LONGEST_TEXT_BYTES) {
        return text;
    }
    size_t end = LONGEST_TEXT_BYTES;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return text.substr(0, end);
}

// Keeps the first error since the last upload, since later ones tend to follow from it.
class DesktopCrashReporter : public CrashReporter {
public:
    void Init(const std::string& product, const std::string& userId, const std::string& version) override {
        m_player = Json::Object({{"product", product}, {"userId", userId}, {"version", version}});
        m_isOpen = true;
    }

    void Record(const CrashRecord& crash) override {
        if (!m_isOpen || HasReportWaiting()) {
            return;
        }
        Json report = m_player;
        report.Set("deviceModel", Settings::Current().deviceModel);
        report.Set("time", crash.time);
        report.Set("message", Shortened(crash.message));
        report.Set("stackTrace", Shortened(crash.stackTrace));
        report.Set("gameData", Shortened(crash.gameData));
        // The next error tries again, but a folder that refuses the log refuses it all run long.
        if (!Files::WriteSettingAside(LogFilePath(), report.Dump()) && !std::exchange(m_hasWarned, true)) {
            Log::Warning("The crash log could not be written");
        }
    }

    void Close() override { m_isOpen = false; }
    std::filesystem::path LogFilePath() override { return DataFolder() / "crash.json"; }

private:
    // A log that does not read as a report is no report, and the next error's takes its place.
    bool HasReportWaiting() {
        const std::optional<std::string> text = Files::Read(LogFilePath());
        return text && Json::TryParse(*text).value_or(Json()).IsObject();
    }

    Json m_player;
    bool m_isOpen = false;
    bool m_hasWarned = false;
};

} // namespace

std::unique_ptr<CrashReporter> CrashReporter::Create() {
    return std::make_unique<DesktopCrashReporter>();
}

} // namespace Tavrelo::Device
