/*
 * Simulates the Google Play sign-in, with the chosen person's name kept in the phone memory.
 * Attempts end in Finish, which derives success from that name and not from the sheet. A
 * remembered person does not count as authenticated in a new run until Activate and then
 * Authenticate have been called.
 */
#include "device/PlayGames.h"

#include "device/desktop/SimulatedAccounts.h"
#include "device/desktop/StandInFiles.h"
#include "engine/storage/Preferences.h"

namespace Tavrelo::Device {
namespace {

constexpr const char* PLAY_GAMES_PERSON = "playGames.person";

// Asks for the account once, and signs in silently from then on until the player signs out.
class DesktopPlayGames : public PlayGames {
public:
    void Activate() override { m_isActive = true; }

    void Authenticate(std::function<void(bool, bool)> onResult) override {
        // Neither case needs a sheet, and Finish tells them apart: without Activate the attempt
        // fails, with a remembered account it succeeds.
        if (!m_isActive || !UserId().empty()) {
            PostAnswer([=, this] { Finish(onResult, false); });
            return;
        }
        ShowSignInSheet("Google Play", [=, this](const std::string& person, bool cancelled) {
            // Stored before Finish, which reads the person back from the memory.
            PhoneMemory().SetString(PLAY_GAMES_PERSON, person);
            Finish(onResult, cancelled);
        });
    }

    void SignOut() override {
        m_isAuthenticated = false;
        PhoneMemory().DeleteKey(PLAY_GAMES_PERSON);
    }

    bool IsAuthenticated() override { return m_isAuthenticated; }

    std::string UserId() override {
        return SimulatedAccountId("googleplay", PhoneMemory().GetString(PLAY_GAMES_PERSON));
    }

private:
    void Finish(const std::function<void(bool, bool)>& onResult, bool cancelled) {
        m_isAuthenticated = m_isActive && !UserId().empty();
        // A cancellation is reported only when no account came of the attempt.
        onResult(m_isAuthenticated, cancelled && !m_isAuthenticated);
    }

    bool m_isActive = false;
    bool m_isAuthenticated = false;
};

} // namespace

std::unique_ptr<PlayGames> PlayGames::Create() {
    return std::make_unique<DesktopPlayGames>();
}

} // namespace Tavrelo::Device
