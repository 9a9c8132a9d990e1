#include "server/ServerCalls.h"
#include "soak/process/ServerProcess.h"
#include "social/rules/FriendRules.h"
#include "support/TempFolder.h"

// How many friends the server lets a player have, played against the server's own program.
namespace Tavrelo::Game {
namespace {

constexpr int FRIEND_LIST_FULL = 4005;

using namespace ServerCalls;

// The game counts its built-in friend, whom the server does not know, among the friends it allows, and stops
// adding at that count: the server must refuse the one more that the game would not show.
TEST(FriendLimit, TheServerRefusesTheFriendPastTheGamesCountOfFriends) {
    const TempFolder folder;
    Soak::ServerProcess server{SERVER_PROGRAM, folder / "server", folder / "server.log"};
    server.Start();
    const int port = server.Port();
    const Phone player = LogInPhone(port, "player");
    const int roomBesideTheBuiltInFriend = FriendRules::GetMaxFriendsCount() - 1;
    for (int number = 0; number < roomBesideTheBuiltInFriend; ++number) {
        const Phone other = LogInPhone(port, "other-" + std::to_string(number));
        ASSERT_TRUE(
            Post(port, "/social/addFriendByGameId", {{"friendId", other.id}}, player.token)["isSuccess"]
                .BoolOr(false))
            << "friend " << number + 1;
    }
    const Json friends = DataOf(Post(port, "/social/getFriendsByGameId", {}, player.token))["friends"];
    EXPECT_EQ(friends.GetItems().size(), 1 + roomBesideTheBuiltInFriend) << "the player and the friends";

    const Phone oneMore = LogInPhone(port, "one-more");
    EXPECT_EQ(Post(port, "/social/addFriendByGameId", {{"friendId", oneMore.id}}, player.token)["errorCode"]
                  .AsInt(),
              FRIEND_LIST_FULL);
    EXPECT_EQ(
        Post(port, "/social/addFriendByShortId", {{"shortId", oneMore.shortId}}, player.token)["errorCode"]
            .AsInt(),
        FRIEND_LIST_FULL);
}

} // namespace
} // namespace Tavrelo::Game
