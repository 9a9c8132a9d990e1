/*
 * Builds the requests to the game's server and reads what comes back. Calling an APIPath joins the
 * current host and the path, and Request adds the shared headers and, when there is one, the login
 * token; nothing is sent until Send is called on the result. Send hands the callback an
 * APIResponse, unless the answer rejects the token: then the game restarts, after saving the
 * player if one is loaded. Crash reports skip the shared headers, the token and the restart.
 */
#include "app/rules/APIManager.h"

#include "app/rules/AppContext.h"
#include "app/rules/AppModel.h"
#include "app/rules/Env.h"
#include "device/Settings.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/HttpClient.h"
#include "framework/LocalizationService.h"
#include "state/rules/Player.h"

#include <string_view>
#include <utility>

namespace Tavrelo::Game {
namespace {

constexpr std::string_view EMPTY_ANSWER = "Error: Response Data is empty";
constexpr std::string_view NOT_JSON_ANSWER = "Error: Response Data is not json";

struct DefaultHeaders {
    DefaultHeaders() {
        AppContext& app = AppContext::Instance();
        const char* client = Device::IsAndroid() ? "android" : Device::IsIOS() ? "ios" : "unsupported";
        fields = {{"client", client}, {"deviceId", app.deviceUniqueIdentifier()}, {"version", Env::VERSION}};
        // Without a current language the header is left out rather than sent empty.
        if (const LanguageInfo& language = app.appModel().currentLanguageInfo; !language.Name.empty()) {
            fields.emplace_back("language", language.Abbreviation);
        }
        fields.emplace_back("timeUTC", Clock::UtcNow().ToString());
        fields.emplace_back("time", Clock::Now().ToString());
        fields.emplace_back("Content-Type", "application/json");
        fields.emplace_back("bundleIdentifier", APIManager::IsChinaModify()
                                                    ? AppContext::BUNDLE_ID_ANDROID_CHINA
                                                    : AppContext::BUNDLE_ID_ANDROID);
        fields.emplace_back("channel", "taptap");
    }

    HttpFields fields;
};

// Takes every slash from the end of the host and the start of the path, so that neither spelling
// doubles one: "host/" and "/member/login" give "host/v1/member/login".
std::string JoinUrl(std::string_view host, std::string_view path) {
    while (host.ends_with('/')) {
        host.remove_suffix(1);
    }
    while (path.starts_with('/')) {
        path.remove_prefix(1);
    }
    return fmt::format("{}/v1/{}", host, path);
}

// The HTTP status is not looked at: any body that is a JSON object counts.
APIResponse ReadEnvelope(const HttpResponse* response) {
    // Without a response there is no raw answer either, which is how a caller can tell this
    // failure from the ones below. All of these early returns leave errorCode at 0, so they can
    // never pass for a rejected token.
    if (!response) {
        return {.errorMessage = Tr("alert.connectionerror.desc")};
    }
    if (response->isTooLarge) {
        return {.errorMessage = Tr("alert.refusal.answerTooLarge"), .raw = *response};
    }
    if (response->body.empty()) {
        return {.errorMessage = std::string(EMPTY_ANSWER), .raw = *response};
    }
    // Text that does not parse becomes a null value, so it fails the same check as valid JSON of
    // another kind, such as a list.
    const Json envelope = Json::TryParse(response->body).value_or(Json());
    if (!envelope.IsObject()) {
        return {.errorMessage = std::string(NOT_JSON_ANSWER), .raw = *response};
    }
    const Json& code = envelope["errorCode"];
    // The code may arrive as a number or as text: "2001" is read as 2001, and text that is no
    // number as 0. Data that is not an object becomes null, so callers need not tell a list from
    // nothing.
    return {.isSuccess = envelope["isSuccess"].BoolOr(),
            .data = envelope["data"].IsObject() ? envelope["data"] : Json(),
            .errorCode = code.IsString() ? ParseInt(code.AsString()).value_or(0) : code.IntOr(),
            .errorMessage = envelope["errorMessage"].StringOr(),
            .country = envelope["country"].StringOr(),
            .raw = *response};
}

// The error log's answer tells only whether the report was taken.
APIResponse ReadErrorLogAnswer(const HttpResponse* response) {
    const Json body = response ? Json::TryParse(response->body).value_or(Json()) : Json();
    return {.isSuccess = body.IsObject() && body["isSuccess"].BoolOr(),
            .raw = response ? std::optional(*response) : std::nullopt};
}

} // namespace

// The handler copies the callback and the flag instead of keeping this request, which is often a
// temporary that is gone before the answer arrives.
void APIRequest::Send(const Object& owner) const {
    HttpClient::Instance().Send(
        owner, http,
        [onFinished = callback, restarts = restartsOnRejectedToken](const HttpResponse* response) {
            if (!restarts) {
                if (onFinished) {
                    onFinished(ReadErrorLogAnswer(response));
                }
                return;
            }
            const APIResponse answer = ReadEnvelope(response);
            const bool isRejected = answer.errorCode == APIManager::AUTH_INVALID_TOKEN ||
                                    answer.errorCode == APIManager::AUTH_UNAUTHORIZED;
            // A rejected token never reaches the callback, so a caller cannot count on being
            // called for each answer. The check goes by the code alone, whatever isSuccess says.
            if (isRejected) {
                // The login after the restart reads the garden back from the phone.
                if (HasPlayer() && Player().HasUserModel() && !Player().GetUserModel().Id.empty()) {
                    // Has to come before the restart. The conditions above matter because an
                    // answer can arrive when no player is loaded, or one that has no id yet.
                    Player().SaveUserModel_DB_All();
                }
                AppContext::Instance().RelaunchApp();
            } else if (onFinished) {
                onFinished(answer);
            }
        });
}

// The host is looked up at this call, which is why the constants in the class can hold a bare
// path.
APIRequest APIPath::operator()(HttpFields fields, OnAPIRequestFinishedDelegate callback) const {
    return APIManager::POSTRequest(APIManager::GetURLWithPath(path), std::move(fields), std::move(callback));
}

bool APIManager::IsChinaModify() {
    return Device::Settings::Current().edition == Device::Edition::China;
}

std::string APIManager::Host() {
    return Device::Settings::Current().GameServer();
}

// Host and IsChinaModify read the current settings each time, so later requests follow the change,
// while one already built keeps its address.
void APIManager::UpdateHostInfo(bool isChinaServer) {
    Device::Settings::Current().edition = isChinaServer ? Device::Edition::China : Device::Edition::World;
}

std::string APIManager::GetURLWithPath(std::string_view path) {
    return JoinUrl(Host(), path);
}

std::string APIManager::GetLogServerURLWithPath(std::string_view path) {
    const std::string logHost = Device::Settings::Current().Host("errorLog");
    // Without an error log host of its own, the report goes to the game's server.
    return JoinUrl(logHost.empty() ? Host() : logHost, path);
}

std::string APIManager::GetShareToFriendURL(std::string_view shortID) {
    // Encoding keeps a character such as & in the id from ending the parameter.
    return GetURLWithPath("/invite?id=" + UrlEncode(shortID));
}

const HttpFields& APIManager::defaultHttpHeader() {
    return Static<DefaultHeaders>().fields;
}

APIRequest APIManager::Request(std::string url, HttpFields fields, HttpMethod method,
                               OnAPIRequestFinishedDelegate callback) {
    HttpRequest request{std::move(url), method, defaultHttpHeader(), std::move(fields)};
    // The token is added to this request's own copy of the headers. It is read afresh for each
    // request, so it does not age with the shared ones.
    if (AppContext::Instance().HasToken()) {
        request.headers.emplace_back("token", Player().GetUserModel().token);
        request.headers.emplace_back("tokenIssued", Player().GetUserModel().tokenIssued);
    }
    return {std::move(request), std::move(callback)};
}

APIRequest APIManager::POSTRequest(std::string url, HttpFields fields,
                                   OnAPIRequestFinishedDelegate callback) {
    return Request(std::move(url), std::move(fields), HttpMethod::Post, std::move(callback));
}

APIRequest APIManager::POSTCrashRequest(std::string url, const Json& report,
                                        OnAPIRequestFinishedDelegate callback) {
    // With the flag off, Send reads only whether the report was taken, so even an answer with code
    // 2001 cannot restart the game.
    return {.http = {.url = std::move(url),
                     .method = HttpMethod::Post,
                     .headers = {{"Content-Type", "application/json"}},
                     .body = report.Dump()},
            .callback = std::move(callback),
            .restartsOnRejectedToken = false};
}

APIRequest APIManager::Request_SendCrashReport(const Json& report, OnAPIRequestFinishedDelegate callback) {
    return POSTCrashRequest(GetLogServerURLWithPath("/errorlog/submit"), report, std::move(callback));
}

} // namespace Tavrelo::Game
