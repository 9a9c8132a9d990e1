/*
 * Runs the whole game for a test, with a scripted server in place of a real one. Launch writes the
 * configuration, directs HTTP requests to Respond and builds a new Application; Start carries on
 * to the home screen. Respond records what it is asked and answers from the test's tables, or with
 * a plain success, and the lookup helpers search that record.
 */
#include "app/AppTest.h"

#include "device/SimulatedSheets.h"
#include "engine/core/Clock.h"
#include "engine/core/FieldTable.h"
#include "engine/net/HttpClient.h"

namespace Tavrelo::Game {
namespace {

constexpr std::string_view SCRIPTED_SERVER = "https://game.example/";
constexpr std::string_view API_PREFIX = "https://game.example/v1";

// A missing field gives the word "absent", which a test can tell from an empty value and from "no
// request". Of several fields with one name the first is taken.
std::string ValueSent(const HttpFields& fields, const std::string& name) {
    const auto found = std::ranges::find(fields, name, &HttpFields::value_type::first);
    return found == fields.end() ? "absent" : found->second;
}

} // namespace

AppTest::AppTest() {
    options.dataDir = folder.GetPath();
    options.accountsDir = accounts.GetPath();
    options.configFile = folder / "configuration.json";
    options.server = SCRIPTED_SERVER;
    options.language = "en";
}

void AppTest::Launch() {
    // The old game is gone before the new one is built, so launching twice acts as a restart on
    // the same folders.
    game.reset();
    ASSERT_TRUE(Files::Write(options.configFile, configuration.Dump()));
    if (options.server == SCRIPTED_SERVER) {
        HttpClient::Instance().SetResponder([this](const HttpRequest& request) { return Respond(request); });
    }
    game = std::make_unique<Application>(options);
    game->Launch();
}

void AppTest::Start() {
    Launch();
    App().appModel().isShowGDRPAlert = true;
    RunLoading();
    ASSERT_TRUE(IsAtHome());
}

void AppTest::RunLoading() {
    RunFrames(30);
}

void AppTest::GoAway(double seconds) {
    game->Pause();
    // The clock moves while the game is paused and no frame runs, so it meets the whole gap at
    // once on resuming.
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    game->Resume();
}

void AppTest::ChooseOnSheet(std::string_view label) {
    ASSERT_TRUE(Device::SimulatedSheets::Instance().Choose(label)) << label;
    RunFrames(4);
}

std::string AppTest::Success(const Json& data) {
    return Json::Object({{"isSuccess", true}, {"data", data}, {"country", "NZ"}}).Dump();
}

std::string AppTest::Failure(int code, const std::string& message, const Json& data) {
    return Json::Object(
               {{"isSuccess", false}, {"errorCode", code}, {"errorMessage", message}, {"data", data}})
        .Dump();
}

std::string AppTest::GameData(const std::string& userName, std::int64_t fileVersion) {
    // An id that matches no member, to show whether the game wrongly takes it from here.
    return Json::Object({{"Id", "stale"}, {"userName", userName}, {"FileVersion", fileVersion}}).Dump();
}

std::vector<HttpRequest> AppTest::RequestsTo(const std::string& path) const {
    std::vector<HttpRequest> requests = m_requests;
    // Compares the whole address, so /member/update does not pick up /member/updateWithResident.
    std::erase_if(requests,
                  [&](const HttpRequest& request) { return request.url != std::string(API_PREFIX) + path; });
    return requests;
}

std::string AppTest::FieldSent(const std::string& path, const std::string& name) const {
    const std::vector<HttpRequest> requests = RequestsTo(path);
    return requests.empty() ? "no request" : ValueSent(requests.back().form, name);
}

std::string AppTest::HeaderSent(const std::string& path, const std::string& name) const {
    const std::vector<HttpRequest> requests = RequestsTo(path);
    return requests.empty() ? "no request" : ValueSent(requests.back().headers, name);
}

std::optional<HttpResponse> AppTest::Respond(const HttpRequest& request) {
    // Recorded before an answer is chosen, so that requests left without a response are counted
    // too.
    m_requests.push_back(request);
    // Expects an address that starts with the prefix; what remains begins with a slash, as in
    // /member/login.
    const std::string path = request.url.substr(API_PREFIX.size());
    if (tooLargeAnswers.contains(path)) {
        return HttpResponse{.status = 200, .isTooLarge = true};
    }
    if (const auto answer = answers.find(path); answer != answers.end()) {
        // An entry that holds nothing means no response, whereas a path without an entry falls
        // through to the defaults below.
        return answer->second ? std::optional(HttpResponse{200, *answer->second}) : std::nullopt;
    }
    if (path != "/member/login") {
        return HttpResponse{200, Success()};
    }
    Json data = Json::Object({{"token", "secret-token"},
                              {"tokenIssued", "1741780800"},
                              {"timeUTC", Clock::UtcNow().ToIsoString()},
                              {"member", member}});
    // Set after the defaults, so a test can replace any of them as well as add fields.
    for (const auto& [key, value] : loginData.GetMembers()) {
        data.Set(key, value);
    }
    return HttpResponse{200, Success(data)};
}

} // namespace Tavrelo::Game
