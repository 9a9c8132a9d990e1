#pragma once

#include <memory>
#include <string>

#include "engine/core/DateTime.h"

namespace Tavrelo {
class Object;
}

namespace Tavrelo::Game {

enum class Festivals : int;

enum class AppRunningMode {
    None = 0,
    NormalMode = 1,
    SelfServerDownMode = 2,
    TotallyOfflineMode = 3,
    Debug_OfflineMode = 100,
};

// AppContext's share for logging in and for the server's backup of the player. A login ends in
// Model_LoginFlow_LoginSuccessed or _LoginFailed, an upload in _MemberUpdateSuccessed or _MemberUpdateFailed.
class AppLogin {
public:
    void MemberLogin();
    void MemberLogin_SelfServerDownMode();
    void MemberLogin_Debug_OfflineMode();
    void MemberLogin_OfflineMode(AppRunningMode mode);
    // The answer to a login under way is then ignored, as it is when another login begins.
    void AbandonLogin() { m_loginAttempt.reset(); }

    bool HasUserId() const;
    bool HasToken() const;
    // Asks the server for the region that the phone is in, which CurrentCountry then gives.
    void RequestCountry();
    // Actions that need the server are offered in NormalMode only.
    bool IsNormalMode() const { return runningMode == AppRunningMode::NormalMode; }

    // A positive flag comes back with the result.
    void MemberUpdate(bool forced, int flag = 0);
    void MemberResidentUpdate(bool forced, int residentId);

    // Starts, announces or ends a festival for one of the windows that the login answer lists.
    void PrepareEvents(const std::string& eventId, DateTime start, DateTime end);
    void ResetFestivalFlags(Festivals festival);

    AppRunningMode runningMode = AppRunningMode::NormalMode;
    // As the server placed the player at the last login.
    std::string UserCountry;

private:
    std::shared_ptr<Object> m_loginAttempt;
};

} // namespace Tavrelo::Game
