/*
 * Signs a player in to Fitbit through the browser and reads day totals with the token that comes
 * back. Signing in stores a random state and opens the page; the returned link must carry the same
 * state before its token is stored and Fitbit becomes the source. A sync then reads the token,
 * asks for the days of its window, and hands the parsed totals to the player to be credited. The
 * token and the state are stored under the player's id, and failures end in one message with an
 * error type and text.
 */
#include "energy/rules/FitbitFuncs.h"

#include "app/rules/AppContext.h"
#include "app/rules/DataNotices.h"
#include "device/KeyStore.h"
#include "device/Settings.h"
#include "energy/rules/EnergyModel.h"
#include "engine/core/Clock.h"
#include "engine/core/Crypto.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/HttpClient.h"
#include "engine/text/StyledText.h"
#include "framework/DateTimeUtil.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {
namespace {

constexpr const char* DEFAULT_CLIENT_ID = "9QKM4R";
constexpr int TOKEN_LIFETIME_SECONDS = 31536000;
constexpr size_t SIGN_IN_STATE_BYTES = 16;

Device::KeyStore& Credentials() {
    return Device::Service<Device::KeyStore>();
}

std::string TokenName() {
    // The id in the name gives each player on the device a token of their own.
    return "fitbit.token." + Player().UserId();
}

std::string SignInStateName() {
    return "fitbit.state." + Player().UserId();
}

std::string FindLinkField(std::string_view fields, std::string_view name) {
    for (const std::string& field : Split(fields, '&')) {
        const std::vector<std::string> pieces = Split(field, '=');
        // A piece without "=" has no value and is skipped, and the first field of the name wins.
        // Values are returned as they stand in the link, without decoding.
        if (pieces.size() > 1 && pieces[0] == name) {
            return pieces[1];
        }
    }
    return {};
}

// A refusal comes back in the link's query and a token in its fragment; either carries the state.
std::string ReturnedState(std::string_view link) {
    // Both separators become "&", so one search covers query and fragment: "x?error=a#state=b" is
    // read as "x&error=a&state=b", where the "x" has no "=" and is skipped.
    return FindLinkField(ReplaceAll(ReplaceAll(link, "?", "&"), "#", "&"), "state");
}

} // namespace

FitbitFuncs& FitbitFuncs::Instance() {
    return Static<FitbitFuncs>();
}

void FitbitFuncs::AuthAndGetToken() {
    // Without a host there is no page to open. The attempt is still begun and then failed, so that
    // the player hears of it in the same way as of a sign-in that brought no token.
    if (Device::Settings::Current().Host(AUTH_HOST_SETTING).empty()) {
        Log::Warning("Fitbit cannot sign in: the host {} is not configured", AUTH_HOST_SETTING);
        Player().BeginStepSourceAuth(EnergySyncOptions::Fitbit);
        FailForMissingToken();
        return;
    }
    // Sixteen bytes make 32 hex digits, which can stand in the address without encoding. The state
    // is stored before the browser opens, because the returned link is compared with it.
    const std::string state = Crypto::ToHex(Crypto::RandomBytes(SIGN_IN_STATE_BYTES));
    Credentials().Write(SignInStateName(), state);
    AppContext::Instance().NeedRelanchWhenOpenUrl = true;
    AppContext::OpenUrl(GetAuthorizationUrl(state));
    Player().BeginStepSourceAuth(EnergySyncOptions::Fitbit);
}

void FitbitFuncs::OnSignInLink(std::string_view link) {
    // The state's name contains the player's id, so the store can be asked only when there is a
    // player.
    const std::optional<std::string> state =
        HasPlayer() ? Credentials().Read(SignInStateName()) : std::nullopt;
    // Nothing has been changed up to here, so a link with a foreign or missing state leaves the
    // token and the source as they were.
    if (!state || !Crypto::SecretsEqual(*state, ReturnedState(link))) {
        return;
    }
    // Removed before the token is looked at, so the link is used up even when it brings a refusal.
    Credentials().Remove(SignInStateName());

    const std::string token = ParserRequest(link);
    if (token.empty()) {
        // A refusal drops the earlier token as well; the next sync then reports a missing token
        // instead of using the old one.
        Credentials().Remove(TokenName());
        FailForMissingToken();
        return;
    }
    // A token that could not be stored brings a notice, but does not stop the change to Fitbit.
    if (!Credentials().Write(TokenName(), token)) {
        AppContext::Instance().dataNotices().TellOnce(Tr("alert.linkunkept.title"),
                                                      Tr("alert.linkunkept.desc", WholePath("keystore")));
    }
    Player().SwitchToSync(EnergySyncOptions::Fitbit);
    Player().AnnounceStepSource(EnergySyncOptions::Fitbit);
    Player().SwitchAuthState(EnergySyncOptions::Fitbit, EnergySyncOptionAuthState::AuthSuccessed);
}

std::string FitbitFuncs::GetRedirectUrl() {
    // Already encoded here, so GetAuthorizationUrl puts it in as it is; encoding it again would
    // spoil the address.
    return UrlEncode(AppContext::FITBIT_CALLBACK_URL);
}

std::string FitbitFuncs::GetAuthorizationUrl(const std::string& state) {
    const Device::Settings& settings = Device::Settings::Current();
    const std::string clientId = settings.Key(CLIENT_ID_SETTING);
    // Ticks since the Unix epoch divided by the ticks of a millisecond: the time in milliseconds.
    const std::int64_t timestamp =
        (Clock::Now() - DateTime::UnixEpoch()).Ticks() / TimeSpan::TICKS_PER_MILLISECOND;
    return fmt::format("{}/oauth2/authorize?response_type=token&client_id={}&redirect_uri={}"
                       "&scope=activity&expires_in={}&timestamp={}&state={}",
                       settings.Host(AUTH_HOST_SETTING),
                       UrlEncode(clientId.empty() ? DEFAULT_CLIENT_ID : clientId), GetRedirectUrl(),
                       TOKEN_LIFETIME_SECONDS, timestamp, state);
}

std::string FitbitFuncs::ParserRequest(std::string_view link) {
    // Only the fragment is searched, so an access_token in the query does not count.
    const size_t fragment = link.find('#');
    if (fragment == std::string_view::npos) {
        return {};
    }
    // The token goes into a request header, which blanks and line breaks would end.
    const std::string token = FindLinkField(link.substr(fragment + 1), "access_token");
    // One unprintable letter rejects the whole token; nothing is trimmed. The letter is taken as
    // unsigned because std::isgraph is undefined for negative values.
    return std::ranges::all_of(token, [](unsigned char letter) { return std::isgraph(letter) != 0; }) ? token
                                                                                                      : "";
}

void FitbitFuncs::SyncSteps(const StepSyncWindow& window) {
    const std::optional<std::string> token = Credentials().Read(TokenName());
    if (!token) {
        // No request will go out, so no answer will come to end this sync; it has to end here.
        Player().EndStepSync(window);
        FailForMissingToken();
        return;
    }
    ReqeustDataByToken(*token, window);
}

void FitbitFuncs::ReqeustDataByToken(const std::string& token, const StepSyncWindow& window) {
    HttpRequest request;
    request.url = GetDataRequestUri(window.start, window.end);
    request.headers = {{"Authorization", "Bearer " + token}};
    // The window is captured by copy, because the answer may come after the caller's window is
    // gone.
    HttpClient::Instance().Send(Player(), std::move(request), [window](const HttpResponse* response) {
        Instance().OnRequestResponse(window, response);
    });
}

std::string FitbitFuncs::GetDataRequestUri(DateTime start, DateTime end) {
    // The address takes days, not times, so a window within one day names that day twice. The "-"
    // stands for the user whom the token belongs to.
    return fmt::format("{}/1/user/-/activities/steps/date/{}/{}.json",
                       Device::Settings::Current().Host(API_HOST_SETTING), DateTimeUtil::ToDayString(start),
                       DateTimeUtil::ToDayString(end));
}

void FitbitFuncs::OnRequestResponse(const StepSyncWindow& window, const HttpResponse* response) {
    // The player may have left while the request ran. EndStepSync comes before any look at the
    // answer, so that a failed one ends the sync too; if it returns false, the answer is dropped.
    if (!HasPlayer() || !Player().EndStepSync(window)) {
        return;
    }
    if (!response || response->isTooLarge) {
        // A missing or oversized answer says nothing against the token, so the source stays
        // authorised. The errors below use the default and mark it as failed.
        OnFitbitAsyncError("Response Error!", "Response is Null!", EnergySyncOptionAuthState::AuthSuccessed);
        return;
    }
    if (response->body.empty()) {
        OnFitbitAsyncError("No response data!", "No response data!");
        return;
    }
    m_cached = FitbitJson::Parser(response->body);
    if (m_cached.IsError) {
        OnFitbitAsyncError(m_cached.ErrorType, m_cached.ErrorMessage);
    } else {
        Player().CreditDayTotals(window, m_cached.activitiesSteps);
    }
}

void FitbitFuncs::RequestCachedSteps(DateTime day) const {
    // A day that the stored answer lacks is sent as 0 steps.
    const int steps = m_cached.GetSpecificDaySteps(DateTimeUtil::ToDayString(day));
    Send(MessageType::Model_ReceiveCachedSteps, {{"Steps", steps}});
}

void FitbitFuncs::OnFitbitAsyncError(const std::string& errorType, const std::string& errorMessage,
                                     EnergySyncOptionAuthState state) {
    // Cleared before the message goes out, so its receivers no longer see a pending change of
    // source.
    Player().GetUserModel().GetEnergyModel().SyncOptionConverted = false;
    Player().SwitchAuthState(EnergySyncOptions::Fitbit, state);
    Send(MessageType::Model_CollectedEnergyFromStepsFail,
         {{"ErrorType", errorType}, {"ErrorMessage", errorMessage}});
}

void FitbitFuncs::FailForMissingToken() {
    OnFitbitAsyncError("Non token", "Could not parser access token from redirect URI.");
}

} // namespace Tavrelo::Game
