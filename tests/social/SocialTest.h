/*
 * Gives friend-related tests a player whose requests get prepared answers instead of reaching a
 * real server.
 */
#pragma once

#include "social/CannedServer.h"
#include "support/PlayerTest.h"

namespace Tavrelo::Game {

// A player whose server gives canned answers.
class SocialTest : public PlayerTest, protected CannedServer {
protected:
    void SetUp() override {
        // Done before the base set-up, so that requests made during it already meet the canned
        // answers.
        TakeOverRequests();
        PlayerTest::SetUp();
    }

    static AppContext& App() { return AppContext::Instance(); }

    void FetchFriends(Json::Items entries) {
        Answer("getFriendsByGameId", Json::Object({{"friends", Json::Array(std::move(entries))}}));
        App().RequestGetFriendsInfoByGameId();
        RunFrames();
    }
};

} // namespace Tavrelo::Game
