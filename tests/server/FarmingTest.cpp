/*
 * Each test starts the server as its own process, logs phones in and posts requests over HTTP,
 * then reads the limits off the error codes and the JSON in the answers. Time is moved by stopping
 * the server, setting its clock and starting it again on the same folder. Players, tokens, orders
 * and visit counts therefore have to outlive a restart, and the phones go on with the tokens they
 * had before.
 */
#include "app/AppTest.h"
#include "server/ServerCalls.h"
#include "soak/process/ServerProcess.h"
#include "social/rules/SystemFriendDefines.h"

#include <httplib.h>

// What one player can have another's residents or helper pay, played against the server's own program.
namespace Tavrelo::Game::Farming {
namespace {

// The server gives this one code both for a suborder that is already filled and for an order whose
// donors must still wait. To prove a wait, ask for a plant that nobody has given.
constexpr int DONATE_BY_ELSE = 4002;
constexpr int RESIDENT_UNAVAILABLE = 4003;

using namespace ServerCalls;

class HelperPay : public testing::Test {
protected:
    void SetUp() override { server.Start(); }

    int Port() const { return server.Port(); }

    Phone LogIn(const std::string& deviceId, const std::string& id = {}) {
        return LogInPhone(Port(), deviceId, id);
    }

    // The clock is set while the process is down, and the folder stays as it is.
    void RestartAt(const std::string& time) {
        server.Stop();
        server.SetClock(time);
        server.Start();
    }

    // A visit lasts 600 seconds. The first test moves on by eleven minutes between visits, so that
    // the explorer sent before is back by then.
    Json SendExplorer(const Phone& sender, const Phone& host) {
        return Post(Port(), "/social/requestResident",
                    {{"friendId", host.id}, {"residentId", "1"}, {"timeNeeded", "600"}}, sender.token);
    }

    // The visits that waking the residents pays for.
    int Wake(const Phone& owner) {
        const Json data = DataOf(Post(Port(), "/social/wakeUpResident", {}, owner.token));
        // The residents come as JSON text inside the JSON answer, so they need a second parse.
        const Json residents = Json::Parse(data["socialResidents"].AsString());
        int visits = 0;
        for (const Json& resident : residents.GetItems()) {
            visits += resident["sendTimes"].IntOr();
        }
        return visits;
    }

    // The friend named is the player themselves, which is how a player asks the built-in friend to
    // give to their own order.
    Json Donate(const Phone& phone, const std::string& plant) {
        return Post(Port(), "/social/donateForSocialOrder",
                    {{"friendId", phone.id}, {"plantConfigId", plant}}, phone.token);
    }

    void Publish(const Phone& phone, const std::string& order) {
        DataOf(Post(Port(), "/social/updateSocialOrder", {{"socialOrder", order}}, phone.token));
    }

    TempFolder folder;
    Soak::ServerProcess server{SERVER_PROGRAM, folder / "server", folder / "server.log"};
};

TEST_F(HelperPay, AResidentTakesThreeVisitsADayHoweverOftenItsOwnerWakesIt) {
    const Phone owner = LogIn("owner-phone");
    const Phone second = LogIn("second-phone");
    // The upload names resident 1 as the one at home, which is the one that SendExplorer asks for.
    DataOf(Post(Port(), "/member/updateWithResident",
                {{"residentId", "1"}, {"forced", "True"}, {"gameData", R"({"FileVersion": 1})"}},
                owner.token));
    DataOf(Post(Port(), "/social/addFriendByShortId", {{"shortId", owner.shortId}}, second.token));

    // Waking comes before each send, so the first pays 0 and those at 12:11, 12:22 and 12:33 pay 1
    // each: 3 in all.
    int paid = 0;
    for (const char* time : {"2025-03-12T12:00:00Z", "2025-03-12T12:11:00Z", "2025-03-12T12:22:00Z"}) {
        RestartAt(time);
        paid += Wake(owner);
        DataOf(SendExplorer(second, owner));
    }
    RestartAt("2025-03-12T12:33:00Z");
    paid += Wake(owner);
    EXPECT_EQ(paid, 3);
    const Json fourth = SendExplorer(second, owner);
    EXPECT_EQ(fourth["errorCode"].IntOr(), RESIDENT_UNAVAILABLE) << fourth.Dump();
    EXPECT_EQ(fourth["data"]["status"], "sleep");
    // The refused fourth visit leaves nothing to pay.
    EXPECT_EQ(Wake(owner), 0);

    const Json entry = DataOf(Post(Port(), "/social/getFriendsByGameId", {}, second.token));
    // The status lies in JSON text within the JSON, so its quotes are escaped in the dump.
    EXPECT_NE(entry.Dump().find(R"(\"status\":\"sleep\")"), std::string::npos) << entry.Dump();

    // The allowance goes by the date, not by 24 hours: the last visit was sent at 12:22, under
    // twelve hours before this midnight. The new one ends at 00:10.
    RestartAt("2025-03-13T00:00:00Z");
    DataOf(SendExplorer(second, owner));
    RestartAt("2025-03-13T00:11:00Z");
    EXPECT_EQ(Wake(owner), 1);
}

TEST_F(HelperPay, TheBuiltInFriendGivesToThePlayersOrderOnceInEightHours) {
    const Phone player = LogIn("player-phone");
    const std::string order =
        R"({"SubOrders": [{"PlantConfigId": "plant_a"}, {"PlantConfigId": "plant_b"}, {"PlantConfigId": "plant_c"}]})";
    Publish(player, order);
    EXPECT_EQ(Donate(player, "plant_a")["errorCode"].IntOr(), DONATE_BY_ELSE);

    RestartAt("2025-03-12T20:00:00Z");
    DataOf(Donate(player, "plant_a"));
    // The gift just made starts the next eight hours, so even an unfilled suborder is refused.
    const Json again = Donate(player, "plant_b");
    EXPECT_EQ(again["errorCode"].IntOr(), DONATE_BY_ELSE);
    const Json kept = Json::Parse(again["data"]["order"].AsString());
    EXPECT_TRUE(kept["SubOrders"][1]["MemberDonated"].IsNull()) << kept.Dump();

    // A new order, or one that names its own wait, does not start the wait afresh.
    Publish(player, R"({"BuiltInFriendDue": 0, "SubOrders": [{"PlantConfigId": "plant_d"}]})");
    EXPECT_EQ(Donate(player, "plant_d")["errorCode"].IntOr(), DONATE_BY_ELSE);

    // Eight hours after the gift at 20:00, whatever orders were published in between.
    RestartAt("2025-03-13T04:00:00Z");
    const Json given = Json::Parse(DataOf(Donate(player, "plant_d"))["order"].AsString());
    const Json& donor = given["SubOrders"][0]["MemberDonated"];
    EXPECT_EQ(donor["id"], "0");
    EXPECT_EQ(donor["userName"], SystemFriendDefines::DefaultNPCUserName)
        << "the name of her row in the game";
}

TEST_F(HelperPay, TheOrderAfterAFinishedOneWaitsSixHoursForItsDonors) {
    const Phone owner = LogIn("owner-phone");
    const Phone donor = LogIn("donor-phone");
    DataOf(Post(Port(), "/social/addFriendByShortId", {{"shortId", owner.shortId}}, donor.token));
    const auto donate = [&](const char* plant) {
        return Post(Port(), "/social/donateForSocialOrder",
                    {{"friendId", owner.id}, {"plantConfigId", plant}}, donor.token)["errorCode"]
            .IntOr();
    };
    Publish(owner, R"({"SubOrders": [{"PlantConfigId": "plant_a"}]})");
    EXPECT_EQ(donate("plant_a"), 0);

    // The next order says it waits no longer, and is sent again once it has been taken.
    const std::string next = R"({"WaitingNeedSeconds": 0, "SubOrders": [{"PlantConfigId": "plant_b"}]})";
    Publish(owner, next);
    // Six hours run from the finished order, and the zero sent by the phone does not shorten them.
    EXPECT_EQ(donate("plant_b"), DONATE_BY_ELSE);
    Publish(owner, next);
    EXPECT_EQ(donate("plant_b"), DONATE_BY_ELSE);
    RestartAt("2025-03-12T18:00:00Z");
    EXPECT_EQ(donate("plant_b"), 0);
}

TEST_F(HelperPay, AnOrderSentAgainInPlaceOfItsPartFilledSelfWaitsSixHoursForItsDonors) {
    const Phone owner = LogIn("owner-phone");
    const Phone donor = LogIn("donor-phone");
    DataOf(Post(Port(), "/social/addFriendByShortId", {{"shortId", owner.shortId}}, donor.token));
    const auto donate = [&](const char* plant) {
        return Post(Port(), "/social/donateForSocialOrder",
                    {{"friendId", owner.id}, {"plantConfigId", plant}}, donor.token)["errorCode"]
            .IntOr();
    };
    const std::string order =
        R"({"SubOrders": [{"PlantConfigId": "plant_a"}, {"PlantConfigId": "plant_b"}]})";
    // An order that nobody has given to yet may be replaced, and the new one is open at once.
    Publish(owner, order);
    Publish(owner, order);
    EXPECT_EQ(donate("plant_a"), 0);

    // The same order again, its donor wiped, would take the same plant again at once.
    Publish(owner, order);
    EXPECT_EQ(donate("plant_a"), DONATE_BY_ELSE);
    // Nobody has given plant_b, so this refusal shows that the wait holds for the whole order and
    // not just for the plant given before.
    EXPECT_EQ(donate("plant_b"), DONATE_BY_ELSE);
    RestartAt("2025-03-12T18:00:00Z");
    EXPECT_EQ(donate("plant_a"), 0);
}

} // namespace
} // namespace Tavrelo::Game::Farming
