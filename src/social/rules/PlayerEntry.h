#pragma once

#include "engine/core/Json.h"
#include "social/rules/FriendDetailModel.h"
#include "social/rules/FriendModel.h"

// Reads what the server tells about a player. Other players' phones wrote much of it, so whatever is
// missing or malformed falls back to a default, and nothing here throws.

namespace Tavrelo::Game::PlayerEntry {

// The statistics under "gameData".
FriendData OnReceiveFriendDataMessage(const Json& gameData);
// Those of a whole entry, with the residents and the last login.
FriendData ReadFriendData(const Json& entry);
// One object of "returnTime" in Unix milliseconds, "sendTimes" and "status".
FriendSeedPackModel ReadResident(const Json& state);
// A list of those, as JSON text under "socialResidents".
ResidentList ParseFriendSeedPackModel(const Json& entry);
// An order as JSON text. Null when it is unreadable or could not be shown.
SocialOrderPtr ReadOrder(const Json& text);
// The answer to a visit.
std::shared_ptr<FriendDetailModel> OnReceiveFriendDetailMessage(const Json& entry, const std::string& userId);

// Takes a number or a numeric text.
std::int64_t ReadWholeNumber(const Json& value, std::int64_t fallback = 0);
int ReadInt(const Json& value, int fallback = 0);

} // namespace Tavrelo::Game::PlayerEntry
