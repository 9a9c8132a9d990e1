#pragma once

#include "engine/core/Json.h"

#include <string>

#include <gtest/gtest.h>
#include <httplib.h>

// Requests made straight to a running server, as a phone of a player would make them.
namespace Tavrelo::Game::ServerCalls {

struct Phone {
    std::string deviceId;
    std::string id;
    std::string shortId;
    std::string token;
};

inline Json Post(int port, const std::string& path, const httplib::Params& fields,
                 const std::string& token = {}) {
    const auto answer = httplib::Client("127.0.0.1", port).Post("/v1" + path, {{"token", token}}, fields);
    if (!answer) {
        ADD_FAILURE() << path << " had no answer";
    }
    return Json::Parse(answer ? answer->body : "null");
}

inline Json DataOf(const Json& envelope) {
    EXPECT_TRUE(envelope["isSuccess"].BoolOr(false)) << envelope.Dump();
    return envelope["data"];
}

inline Phone LogInPhone(int port, const std::string& deviceId, const std::string& id = {}) {
    const Json data = DataOf(Post(port, "/member/login", {{"deviceId", deviceId}, {"id", id}}));
    return {deviceId, data["member"]["id"].AsString(), data["member"]["shortId"].AsString(),
            data["token"].AsString()};
}

} // namespace Tavrelo::Game::ServerCalls
