#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "engine/net/HttpRequest.h"

namespace Tavrelo::Game {

// The server's answer. A failure on the phone's side has code 0 and a message that says what happened.
struct APIResponse {
    bool isSuccess = false;
    // An object, or null when the answer has none.
    Json data;
    int errorCode = 0;
    std::string errorMessage;
    std::string country;

    // None when no answer arrived.
    std::optional<HttpResponse> raw;
};

using OnAPIRequestFinishedDelegate = std::function<void(const APIResponse&)>;

} // namespace Tavrelo::Game
