#pragma once

#include "energy/rules/FitbitJson.h"

#include <string>
#include <string_view>

namespace Tavrelo {
struct HttpResponse;
}

namespace Tavrelo::Game {

// A Fitbit account as a step source. The player signs in through the browser, which returns a token in a
// link; the token is kept in the phone's key store and nowhere else.
class FitbitFuncs {
public:
    // The names of its settings: two hosts and a key.
    static constexpr const char* AUTH_HOST_SETTING = "fitbitAuth";
    static constexpr const char* API_HOST_SETTING = "fitbitApi";
    static constexpr const char* CLIENT_ID_SETTING = "fitbitClientId";

    static FitbitFuncs& Instance();

    // Signing in. A link counts only if it returns the secret state of the player's latest sign-in, and only
    // once; any other is ignored.
    void AuthAndGetToken();
    void OnSignInLink(std::string_view link);
    static std::string GetRedirectUrl();
    static std::string GetAuthorizationUrl(const std::string& state);
    // The access token in a returned link, or the empty text.
    static std::string ParserRequest(std::string_view link);

    // Reading
    void SyncSteps(const StepSyncWindow& window);
    static std::string GetDataRequestUri(DateTime start, DateTime end);
    // Answers from the last good sync, with the message Model_ReceiveCachedSteps.
    void RequestCachedSteps(DateTime day) const;

private:
    static void ReqeustDataByToken(const std::string& token, const StepSyncWindow& window);
    void OnRequestResponse(const StepSyncWindow& window, const HttpResponse* response);
    // Also drops a pending change of source.
    static void OnFitbitAsyncError(const std::string& errorType, const std::string& errorMessage,
                                   EnergySyncOptionAuthState state = EnergySyncOptionAuthState::AuthFailed);
    static void FailForMissingToken();

    FitbitJson m_cached;
};

} // namespace Tavrelo::Game
