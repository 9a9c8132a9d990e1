#include "app/rules/AppInstallation.h"

#include "app/rules/AppContext.h"
#include "app/rules/AppModel.h"
#include "device/Settings.h"
#include "engine/core/Clock.h"
#include "engine/core/Crypto.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

namespace Tavrelo::Game {
namespace {

constexpr const char* GENERATED_DEVICE_ID = "CustomDeviceId";

// Not from the game's seeded source: the server tells phones apart by these, so they must not be guessable.
std::string NewIdentifier() {
    const std::string digits = Crypto::ToHex(Crypto::RandomBytes(16));
    return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                       digits.substr(16, 4), digits.substr(20));
}

std::string CheckDeviceId(const std::string& platformId) {
    if (platformId.find_first_not_of('0') != std::string::npos) {
        return platformId;
    }
    Preferences& preferences = Preferences::Instance();
    if (preferences.GetString(GENERATED_DEVICE_ID).empty()) {
        preferences.SetString(GENERATED_DEVICE_ID, NewIdentifier());
    }
    return preferences.GetString(GENERATED_DEVICE_ID);
}

} // namespace

void AppInstallation::SaveAppModel() const {
    if (m_AppModel && !Files::Write(appModelFilePath(), m_AppModel->ToFileText())) {
        Log::Error("{} could not be written", appModelFilePath().string());
    }
}

AppModel AppInstallation::LoadAppModelFromCache() {
    const std::string text = Files::Read(appModelFilePath()).value_or("");
    try {
        return text.empty() ? AppModel() : FromJsonText<AppModel>(text);
    } catch (const JsonError& error) {
        Log::Warning("The app model is unreadable and starts anew: {}", error.what());
        return {};
    }
}

std::filesystem::path AppInstallation::appModelFilePath() {
    return Device::DataFolder() / "appModel.txt";
}

void AppInstallation::LoadAppModel() {
    m_AppModel = std::make_shared<AppModel>(LoadAppModelFromCache());
}

const std::string& AppInstallation::CurrentUserId() const {
    return m_AppModel->currentUserId;
}

const std::string& AppInstallation::CurrentCountry() const {
    return m_AppModel->country;
}

DateTime AppInstallation::UtcNow() {
    if (!AppContext::HasInstance() || !AppContext::Instance().IsNormalMode()) {
        return Clock::UtcNow();
    }
    const AppModel* model = AppContext::Instance().m_AppModel.get();
    if (!model || model->timeUTC.IsNever()) {
        return Clock::UtcNow();
    }
    return model->timeUTC.AddSeconds(SystemUptime() - model->systemUptimeWhenGetServerTimeUTC);
}

int AppInstallation::InGameDays() const {
    const DateTime firstLogin = m_AppModel->serverTimeUTCWhenLoginFinished;
    return firstLogin.IsNever() ? 0 : std::max(1, (UtcNow() - firstLogin).Days());
}

double AppInstallation::SystemUptime() {
    return Device::IsAndroid() || Device::IsIOS() ? Clock::Uptime() : Clock::RealtimeSinceStartup();
}

const std::string& AppInstallation::deviceUniqueIdentifier() {
    if (m_deviceUniqueIdentifier.empty()) {
        m_deviceUniqueIdentifier =
            CheckDeviceId(Device::IsAndroid() ? Device::Settings::Current().platformId : "");
    }
    return m_deviceUniqueIdentifier;
}

const std::string& AppInstallation::uuid() {
    if (m_AppModel->uuid.empty()) {
        m_AppModel->uuid = NewIdentifier();
    }
    return m_AppModel->uuid;
}

std::string AppInstallation::manufacturer() {
    return Device::IsAndroid() ? "Todo_Android_Manufacturer" : "";
}

} // namespace Tavrelo::Game
