/*
 * Replaces Firebase with local means: a journal, a made-up push token and the configured answers.
 * Remote values read as empty until FetchRemoteConfig has delivered its answer, so that call has
 * to come first.
 */
#include "device/Firebase.h"

#include "device/Settings.h"
#include "device/desktop/StandInFiles.h"
#include "engine/core/Crypto.h"
#include "engine/storage/Preferences.h"

namespace Tavrelo::Device {
namespace {

// Events go to firebase.log; remote values are the configured answers whose names begin with "remote.".
class DesktopFirebase : public Firebase {
public:
    void CheckDependencies(std::function<void(bool)> onChecked) override {
        // Any answer other than "unavailable" counts as available.
        PostAnswer([=] { onChecked(Settings::Current().Answer("firebase") != "unavailable"); });
    }

    void GrantConsent() override { LogEvent("consent_granted", {}); }

    void LogEvent(const std::string& name, const Parameters& parameters) override {
        std::string line = name;
        for (const auto& [key, value] : parameters) {
            // An event "level_up" with the parameter level 5 gives "level_up level=5"; without
            // parameters the line is the bare name.
            line += fmt::format(" {}={}", key, value);
        }
        AppendToJournal("firebase.log", line);
    }

    // No message ever arrives, as nothing can push to this phone.
    void SubscribeToMessages(TextHandler onToken, TextHandler) override {
        // The token, 16 random bytes in hexadecimal, is made only while the memory has none, so
        // later subscriptions report the same one.
        if (!PhoneMemory().HasKey("pushToken")) {
            PhoneMemory().SetString("pushToken", "simulated-" + Crypto::ToHex(Crypto::RandomBytes(16)));
        }
        PostAnswer([=] { onToken(PhoneMemory().GetString("pushToken")); });
    }

    void FetchRemoteConfig(std::function<void()> onFetched) override {
        PostAnswer([=, this] {
            m_hasFetched = true;
            onFetched();
        });
    }

    std::string RemoteValue(const std::string& key) override {
        return m_hasFetched ? Settings::Current().Answer("remote." + key) : "";
    }

private:
    bool m_hasFetched = false;
};

} // namespace

std::unique_ptr<Firebase> Firebase::Create() {
    return std::make_unique<DesktopFirebase>();
}

} // namespace Tavrelo::Device
