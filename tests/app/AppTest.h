#pragma once

#include "app/launch/Application.h"
#include "app/rules/AppModel.h"
#include "engine/core/Json.h"
#include "engine/net/HttpRequest.h"
#include "support/PlayerTest.h"
#include "support/TempFolder.h"

#include <set>

namespace Tavrelo::Game {

// The whole application with no window, launched by the test against a server whose answers the test writes.
// Paths are given without "/v1". One that has no answer succeeds with empty data. Changing
// `options.server` makes the requests real.
class AppTest : public PlayerTest {
protected:
    static constexpr const char* MEMBER_ID = "member1";

    AppTest();
    void SetUp() override {}
    void TearDown() override { game.reset(); }

    // Launch ends a game that still runs. Start also gives the consent and waits for the home page.
    void Launch();
    void Start();
    void RunLoading();
    void GoAway(double seconds);
    static AppContext& App() { return AppContext::Instance(); }
    static bool IsAtHome() { return HasPlayer() && IsOpen(UIType::HomeCanvas); }
    // Chooses on the stand-in's sheet, and lets the answer and the requests that follow it arrive.
    static void ChooseOnSheet(std::string_view label);

    static std::string Success(const Json& data = Json::Object());
    static std::string Failure(int code, const std::string& message, const Json& data = {});
    // A record as the server would hold it, told apart by its name.
    static std::string GameData(const std::string& userName, std::int64_t fileVersion);

    std::vector<HttpRequest> RequestsTo(const std::string& path) const;
    // Of the last request to the path; "absent" when it has no such field or header.
    std::string FieldSent(const std::string& path, const std::string& name) const;
    std::string HeaderSent(const std::string& path, const std::string& name) const;
    std::string DataFile(const std::string& name) const { return Files::Read(folder / name).value_or(""); }

    TempFolder folder;
    // The desktop user's pretend accounts, outside the phone's folder.
    TempFolder accounts;
    GameOptions options;
    Json configuration = Json::Object();
    std::unique_ptr<Application> game;

    // What a login answers, unless `answers` says otherwise; `loginData` adds to its data or replaces keys.
    Json member = Json::Object({{"id", MEMBER_ID}, {"shortId", "SHORT1"}});
    Json loginData = Json::Object();
    // Bodies by path. None stands for a failed connection.
    std::map<std::string, std::optional<std::string>> answers;
    // Paths whose answer goes past the largest that the phone takes.
    std::set<std::string> tooLargeAnswers;

private:
    std::optional<HttpResponse> Respond(const HttpRequest& request);

    std::vector<HttpRequest> m_requests;
};

} // namespace Tavrelo::Game
