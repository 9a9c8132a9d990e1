#include "device/CrashReporter.h"

#include "device/Settings.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace Tavrelo::Device {
namespace {

// Keeps the first error since the last upload, since later ones tend to follow from it.
class DesktopCrashReporter : public CrashReporter {
public:
    void Init(const std::string& product, const std::string& userId, const std::string& version) override {
        m_player = Json::Object({{"product", product}, {"userId", userId}, {"version", version}});
        m_isOpen = true;
    }

    void Record(const CrashRecord& crash) override {
        if (!m_isOpen || Files::Exists(LogFilePath())) {
            return;
        }
        Json report = m_player;
        report.Set("deviceModel", Settings::Current().deviceModel);
        report.Set("time", crash.time);
        report.Set("message", crash.message);
        report.Set("stackTrace", crash.stackTrace);
        report.Set("gameData", crash.gameData);
        if (!Files::Write(LogFilePath(), report.Dump())) {
            Log::Warning("The crash log could not be written");
        }
    }

    void Close() override { m_isOpen = false; }
    std::filesystem::path LogFilePath() override { return DataFolder() / "crash.json"; }

private:
    Json m_player;
    bool m_isOpen = false;
};

} // namespace

std::unique_ptr<CrashReporter> CrashReporter::Create() {
    return std::make_unique<DesktopCrashReporter>();
}

} // namespace Tavrelo::Device
