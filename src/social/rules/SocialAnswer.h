#pragma once

#include "app/rules/APIResponse.h"
#include "framework/MessageCenter.h"

#include <vector>

// What the handlers of the social requests share.

namespace Tavrelo::Game::SocialAnswer {

// Sends the message with the answer's "errorCode" and "errorMessage" beside the given values.
void Report(MessageType type, const APIResponse& response, Params values = {});
void Report(const APIResponse& response, MessageType success, MessageType failure);

// The objects of a list in the data of a successful answer, the first `most` of them; nothing for any other
// answer. A server that sends more than the game could hold is cut short, so that it cannot stall the game.
std::vector<Json> Entries(const APIResponse& response, std::string_view key, size_t most);

// A refusal with that code which brings data along.
bool IsRefusedWith(const APIResponse& response, int errorCode);

} // namespace Tavrelo::Game::SocialAnswer
