#pragma once

#include <memory>

namespace Tavrelo {
class Json;
}

namespace Tavrelo::Game {

struct UserModel;

// Reads the server's copy of a player, and weighs it against the phone's.
namespace MemberRecords {

// Ids name files on the phone, so not every text will do.
bool HasUsableId(const Json& member);

// The member's "gameData" with its id, accounts and last upload; null when that is absent or unreadable.
std::shared_ptr<UserModel> GetProcessedServerUserModel(const Json& member);
void ApplyUpdateInfo(const Json& updateInfo, UserModel& record);
// What an upload leaves out, so that taking the server's copy does not lose it.
void CopyLocalDataToServerData(UserModel& server, UserModel& local);

// The server's copy wins only when it has been saved more often. With neither copy the player is new.
std::shared_ptr<UserModel> GetActiveUserModel(std::shared_ptr<UserModel> server,
                                              std::shared_ptr<UserModel> local, const Json& member);

} // namespace MemberRecords
} // namespace Tavrelo::Game
