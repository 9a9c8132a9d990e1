#pragma once

#include "engine/core/FieldTable.h"
#include "engine/net/HttpClient.h"

#include <map>

namespace Tavrelo::Game {

// A fixture's share that gives canned answers in the server's place. A path without an answer is a failed
// connection.
class CannedServer {
protected:
    using Form = std::map<std::string, std::string>;

    void TakeOverRequests() {
        HttpClient::Instance().SetResponder(
            [this](const HttpRequest& request) -> std::optional<HttpResponse> {
                const std::string path = request.url.substr(request.url.rfind('/') + 1);
                sent[path].emplace_back(request.form.begin(), request.form.end());
                const auto answer = m_answers.find(path);
                return answer != m_answers.end() ? std::optional(HttpResponse{200, answer->second})
                                                 : std::nullopt;
            });
    }

    void Serve(const std::string& path, std::string body) { m_answers[path] = std::move(body); }

    // Paths go by their last word. A code other than 0 is a refusal.
    void Answer(const std::string& path, Json data, int errorCode = 0) {
        const Json answer = Json::Object(
            {{"isSuccess", errorCode == 0}, {"errorCode", errorCode}, {"data", std::move(data)}});
        Serve(path, answer.Dump());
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

    // The forms that each path has received.
    std::map<std::string, std::vector<Form>> sent;

private:
    std::map<std::string, std::string> m_answers;
};

} // namespace Tavrelo::Game
