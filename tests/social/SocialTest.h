#pragma once

#include "engine/core/FieldTable.h"
#include "engine/net/HttpClient.h"
#include "support/PlayerTest.h"

namespace Tavrelo::Game {

// A player whose server gives canned answers. A path without an answer is a failed connection.
class SocialTest : public PlayerTest {
protected:
    using Form = std::map<std::string, std::string>;

    void SetUp() override {
        HttpClient::Instance().SetResponder(
            [this](const HttpRequest& request) -> std::optional<HttpResponse> {
                const std::string path = request.url.substr(request.url.rfind('/') + 1);
                sent[path].emplace_back(request.form.begin(), request.form.end());
                const auto answer = m_answers.find(path);
                return answer != m_answers.end() ? std::optional(HttpResponse{200, answer->second.Dump()})
                                                 : std::nullopt;
            });
        PlayerTest::SetUp();
    }

    static AppContext& App() { return AppContext::Instance(); }

    // Paths go by their last word. A code other than 0 is a refusal.
    void Answer(const std::string& path, Json data, int errorCode = 0) {
        m_answers[path] = Json::Object(
            {{"isSuccess", errorCode == 0}, {"errorCode", errorCode}, {"data", std::move(data)}});
    }

    static Json Entry(const std::string& id, int level = 1, int worlds = 0, int plants = 2) {
        const Json gameData = Json::Object({{"userName", "Name of " + id},
                                            {"userLevel", level},
                                            {"unlockedWorldsCount", worlds},
                                            {"discoveredPlantsCount", plants}});
        return Json::Object({{"id", id}, {"gameData", gameData}});
    }

    static Json With(Json entry, std::string_view key, Json value) {
        entry.Set(key, std::move(value));
        return entry;
    }

    void FetchFriends(Json::Items entries) {
        Answer("getFriendsByGameId", Json::Object({{"friends", Json::Array(std::move(entries))}}));
        App().RequestGetFriendsInfoByGameId();
        RunFrames();
    }

    // The forms that each path has received.
    std::map<std::string, std::vector<Form>> sent;

private:
    std::map<std::string, Json> m_answers;
};

} // namespace Tavrelo::Game
