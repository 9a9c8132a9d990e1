/*
 * Runs the server inside the test process and talks to it over HTTP at its own address. Because
 * both share one clock, a test moves the server's time with Clock::Advance and needs no restart.
 * The fixture's helpers log players in, upload their records and make friendships, and the tests
 * check error codes, stored bytes and the JSON that other players get to see. Each login replaces
 * the player's token, so a test that logs a player in again must go on with the new Phone. The
 * last test asks the schedule of events directly, without a server.
 */
#include "server/LocalServer.h"

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "server/Schedule.h"
#include "support/TempFolder.h"

#include <future>

#include <httplib.h>

namespace Tavrelo::Server {
namespace {

using testing::HasSubstr;
using testing::Not;

// Two suborders, so that friends can compete for one while the other is left for the built-in
// friend.
constexpr const char* ORDER = R"({"SubOrders":[{"PlantConfigId":"a"},{"PlantConfigId":"b"}]})";

struct Phone {
    std::string id;
    std::string shortId;
    std::string token;
};

class LocalServerTest : public testing::Test {
protected:
    // A client is made for each call, so two threads can post at once, as the donation test does.
    Json Post(const Phone& phone, const std::string& path, const httplib::Params& fields = {}) {
        const auto answer =
            httplib::Client(server.Url()).Post("/v1" + path, {{"token", phone.token}}, fields);
        return Json::Parse(answer ? answer->body : "");
    }

    int Code(const Phone& phone, const std::string& path, const httplib::Params& fields = {}) {
        return Post(phone, path, fields)["errorCode"].AsInt();
    }

    // The data of the answer stays in the shared login member, where tests read the player's
    // record. Each call overwrites it, so read it before the next login and do not log in from two
    // threads. Without an id the device gets a new player.
    Phone Login(const std::string& device, const std::string& id = {}) {
        login = Post({}, "/member/login", {{"deviceId", device}, {"id", id}})["data"];
        return {login["member"]["id"].AsString(), login["member"]["shortId"].AsString(),
                login["token"].AsString()};
    }

    // The record mixes what others may see (the name, the worlds) with what they may not (the
    // device token, the version), and names resident 2 as the one at home.
    int Upload(const Phone& phone, int version, const char* forced = "False") {
        const Json record = Json::Object({{"FileVersion", version},
                                          {"userName", "Ivy"},
                                          {"deviceToken", "private"},
                                          {"m_Worlds", Json::Array({1})}});
        return Code(phone, "/member/updateWithResident",
                    {{"forced", forced}, {"residentId", "2"}, {"gameData", record.Dump()}});
    }

    // The file and the log of its latest writes.
    std::string StoredBytes() const {
        return Files::Read(folder / "server.db").value() + Files::Read(folder / "server.db-wal").value_or("");
    }

    // The friendship runs from the visitor to the host only. The login member holds the visitor's
    // record afterwards.
    Phone FriendOf(const Phone& host, const std::string& device) {
        const Phone visitor = Login(device);
        EXPECT_EQ(Code(visitor, "/social/addFriendByShortId", {{"shortId", host.shortId}}), 0);
        return visitor;
    }

    TempFolder folder;
    LocalServer server{{.dataFolder = folder.GetPath(), .packageFile = folder / "package.zip"}};
    Json login;
};

TEST_F(LocalServerTest, AnIdLogsInOnlyFromItsOwnDeviceAndTokensAreKeptHashed) {
    const Phone first = Login("phone");
    // A strange device is not turned away: it gets a new player in place of the one it asked for.
    EXPECT_NE(Login("thief", first.id).id, first.id);

    const Phone again = Login("phone", first.id);
    EXPECT_EQ(again.id, first.id);
    EXPECT_EQ(login["timeUTC"], "2025-03-12T12:00:00.000Z");
    // The second login ended the first token, though both belong to the same device and player.
    EXPECT_EQ(Code(first, "/message/get"), 2001);
    EXPECT_EQ(Code({}, "/message/get"), 2001);
    EXPECT_EQ(Code(again, "/message/get"), 0);
    EXPECT_THAT(StoredBytes(), Not(HasSubstr(again.token)));

    EXPECT_EQ(Code(again, "/member/deleteMember"), 0);
    // A deleted player does not come back, even for their own device.
    EXPECT_NE(Login("phone", first.id).id, first.id);
}

TEST_F(LocalServerTest, AStaleUploadNeedsForce) {
    const Phone phone = Login("phone");
    // Version 5 is stored, so 4 is refused as older. Force lets 3 through, and 3 is what the next
    // login returns.
    EXPECT_EQ(Upload(phone, 5), 0);
    EXPECT_EQ(Upload(phone, 4), 1002);
    EXPECT_EQ(Upload(phone, 3, "True"), 0);
    Login("phone", phone.id);
    EXPECT_EQ(Json::Parse(login["member"]["gameData"].AsString())["FileVersion"], 3);
}

TEST(LocalServerFile, HoldsAllThatTheServerKeptOnceItHasStopped) {
    TempFolder folder;
    {
        const LocalServer server{{.dataFolder = folder.GetPath()}};
        httplib::Client client(server.Url());
        const auto login = client.Post("/v1/member/login", httplib::Params{{"deviceId", "phone"}});
        const httplib::Headers token{{"token", Json::Parse(login->body)["data"]["token"].AsString()}};
        const httplib::Params fields{{"forced", "False"},
                                     {"gameData", R"({"FileVersion":1,"userName":"Ivy"})"}};
        const auto upload = client.Post("/v1/member/update", token, fields);
        EXPECT_EQ(Json::Parse(upload->body)["errorCode"], 0);
    }
    // The inner scope has destroyed the server, which must fold the log into the database: the
    // name has to be found in the main file alone.
    EXPECT_FALSE(std::filesystem::exists(folder / "server.db-wal"));
    EXPECT_THAT(Files::Read(folder / "server.db").value(), HasSubstr("Ivy"));
}

TEST_F(LocalServerTest, KeepsAnUploadAsItWouldWriteItWithoutSecrets) {
    Phone phone = Login("phone");
    // In turn: text already in the server's form stays byte for byte; spaces go and 1.5e-7 becomes
    // 1.5e-07; token fields are dropped and an escaped slash is made plain; the last of two equal
    // keys wins; a null stays, even under a secret's name.
    for (const auto& [sent, kept] : std::vector<std::pair<std::string, std::string>>{
             {R"({"FileVersion":1,"userName":"Ivy","rate":1.5e-07})",
              R"({"FileVersion":1,"userName":"Ivy","rate":1.5e-07})"},
             {R"({ "FileVersion": 2, "rate": 1.5e-7 })", R"({"FileVersion":2,"rate":1.5e-07})"},
             {R"({"FileVersion":3,"token":"t","FitbitToken":"f","a":"\/"})", R"({"FileVersion":3,"a":"/"})"},
             {R"({"FileVersion":4,"a":1,"a":2})", R"({"FileVersion":4,"a":2})"},
             {R"({"FileVersion":5,"userName":null,"deviceToken":null})",
              R"({"FileVersion":5,"userName":null,"deviceToken":null})"},
         }) {
        // Forced, so that versions play no part here.
        EXPECT_EQ(Code(phone, "/member/update", {{"forced", "True"}, {"gameData", sent}}), 0);
        // The stored text is only seen through a login, which also changes the token for the next
        // upload.
        phone = Login("phone", phone.id);
        EXPECT_EQ(login["member"]["gameData"], kept);
    }
    // Valid JSON is not enough: a record has to be an object.
    EXPECT_EQ(Code(phone, "/member/update", {{"forced", "True"}, {"gameData", "[1]"}}), 1);
}

TEST_F(LocalServerTest, FriendshipIsOneWayAndShowsOnlyPublicData) {
    const Phone host = Login("host");
    Upload(host, 1);
    const Phone visitor = FriendOf(host, "visitor");
    // The friendship was made by short id, and adding by game id still finds it.
    EXPECT_EQ(Post(visitor, "/social/addFriendByGameId", {{"friendId", host.id}})["errorCode"], 4001);
    EXPECT_EQ(Code(visitor, "/social/addFriendByGameId", {{"friendId", visitor.id}}), 4004);
    EXPECT_EQ(Code(visitor, "/social/addFriendByShortId", {{"shortId", "' or 1=1 --"}}), 1001);

    const Json friends = Post(visitor, "/social/getFriendsByGameId")["data"]["friends"];
    // A player's own entry comes first in their list, and friends follow.
    EXPECT_EQ(friends[0]["id"], visitor.id);
    // The list shows the name alone. Asking for one member adds the worlds, as JSON text and not
    // as an array, and neither shows the version or the device token.
    EXPECT_EQ(friends[1]["gameData"].Dump(), R"({"userName":"Ivy"})");
    EXPECT_EQ(Post(host, "/social/getFriendsByGameId")["data"]["friends"].Size(), 1u);
    EXPECT_EQ(Post(visitor, "/social/getMemberPublicDataByGameId", {{"gameId", host.id}})["data"]["gameData"]
                  .Dump(),
              R"({"userName":"Ivy","m_Worlds":"[1]"})");

    EXPECT_EQ(Post(host, "/message/get")["data"]["messages"][0]["userId"], visitor.id);
    // The first fetch handed the note over, so a second finds nothing new.
    EXPECT_EQ(Post(host, "/message/get")["data"]["messages"].Size(), 0u);
    // Adding again and again leaves one note.
    for (int again = 0; again < 3; ++again) {
        EXPECT_EQ(Code(visitor, "/social/removeFriendByGameId", {{"friendId", host.id}}), 0);
        EXPECT_EQ(Code(visitor, "/social/addFriendByGameId", {{"friendId", host.id}}), 0);
    }
    EXPECT_EQ(Post(host, "/message/get")["data"]["messages"].Size(), 1u);

    const auto recommended = [&] {
        return Post(host, "/social/getRecommendedFriends", {{"excludeIds", "[]"}})["data"]["members"].Size();
    };
    // Nobody is recommended until they have agreed to it themselves.
    EXPECT_EQ(recommended(), 0u);
    Post(visitor, "/member/updateRecommendStatus", {{"recommendEnabled", "True"}});
    EXPECT_EQ(recommended(), 1u);
}

TEST_F(LocalServerTest, OfTwoDonationsAtOnceOnlyOneFillsTheSubOrder) {
    const Phone host = Login("host");
    Post(host, "/social/updateSocialOrder", {{"socialOrder", ORDER}});
    const auto donate = [&](Phone donor, const char* plant) {
        return Code(donor, "/social/donateForSocialOrder", {{"friendId", host.id}, {"plantConfigId", plant}});
    };
    // Only those who have the host as a friend may give.
    EXPECT_EQ(donate(Login("stranger"), "a"), 1001);
    // Both logins are done before the threads start, since Login writes to the fixture.
    const Phone one = FriendOf(host, "one");
    const Phone other = FriendOf(host, "other");
    auto racing = std::async(std::launch::async, donate, one, "a");
    // The elements of a braced list are evaluated in order, so this thread donates while the other
    // may still be at it, and only then waits for its result. Either may win, hence the unordered
    // match.
    EXPECT_THAT((std::array{donate(other, "a"), racing.get()}), testing::UnorderedElementsAre(0, 4002));

    // The built-in friend gives to the player's own order, eight hours after the order was first made.
    EXPECT_EQ(donate(host, "b"), 4002);
    Clock::Advance(TimeSpan::FromHours(8));
    EXPECT_EQ(donate(host, "b"), 0);
    const Json order =
        Json::Parse(Post(host, "/social/getFriendsOrders")["data"]["friends"][0]["socialOrder"].AsString());
    EXPECT_EQ(order["SubOrders"][1]["MemberDonated"]["id"], "0");
    Login("host", host.id);
    // With one suborder filled by a friend and the other by the built-in friend, the order is
    // complete.
    EXPECT_EQ(login["member"]["socialOrderFinished"], true);
}

TEST_F(LocalServerTest, AResidentTakesExplorersWhileHomeAndAwake) {
    const Phone host = Login("host");
    Upload(host, 1);
    const Phone visitor = FriendOf(host, "visitor");
    const auto explore = [&](const char* resident, const char* seconds = "900") {
        return Code(visitor, "/social/requestResident",
                    {{"friendId", host.id}, {"residentId", resident}, {"timeNeeded", seconds}}) == 0;
    };
    // The upload named resident 2, so 3 is not at home.
    EXPECT_FALSE(explore("3"));
    // Trips are held to the explorers' table, from ten minutes to two hours.
    for (const auto& [seconds, away] : {std::pair{"0", 600}, {"900", 900}, {"86400", 7200}}) {
        EXPECT_TRUE(explore("2", seconds));
        // One second before the end the resident is still away; a second later the next trip may
        // start. So a request for 0 seconds lasts 600, and one for 86400 ends after 7200.
        Clock::Advance(TimeSpan::FromSeconds(away - 1));
        EXPECT_FALSE(explore("2")) << seconds;
        Clock::Advance(TimeSpan::FromSeconds(1));
    }
    // The three trips above used up the day, so this is refused although nobody is away.
    EXPECT_FALSE(explore("2"));

    const Json woken =
        Json::Parse(Post(host, "/social/wakeUpResident")["data"]["socialResidents"].AsString());
    // The entry of resident 2 is the second in the list.
    EXPECT_EQ(woken[1]["sendTimes"], 3);
    // Three visits a day, however often the owner wakes the resident.
    EXPECT_FALSE(explore("2"));
    Clock::Advance(TimeSpan::FromDays(1));
    EXPECT_TRUE(explore("2"));
}

TEST_F(LocalServerTest, BadRequestsGetAnErrorEnvelopeAndChangeNothing) {
    const Phone phone = Login("phone");
    const std::pair<const char*, httplib::Params> cases[] = {
        {"/member/login", {}},
        {"/member/updateWithResident", {{"forced", "True"}, {"residentId", "3"}, {"gameData", "[oops"}}},
        {"/member/update", {{"forced", "True"}, {"gameData", std::string(100'000, 'x')}}},
        {"/social/updateSocialOrder", {{"socialOrder", R"({"SubOrders":[1]})"}}},
        {"/message/addReward", {}},
        {"/util/downloadFile", {{"fileName", "server.db"}}},
        {"/util/downloadFile", {{"fileName", "lua.zip"}}},
        {"/no/such/path", {}},
    };
    // An unknown path, too, has to answer with the same envelope, not just a bare HTTP error.
    for (const auto& [path, fields] : cases) {
        EXPECT_EQ(Post(phone, path, fields)["isSuccess"], false) << path;
    }
    // The player's own entry shows that neither the refused resident nor the refused order was
    // stored.
    const Json entry = Post(phone, "/social/getFriendsOrders")["data"]["friends"][0];
    EXPECT_EQ(entry["socialResidents"], "[]");
    EXPECT_FALSE(entry.Has("socialOrder"));
}

TEST_F(LocalServerTest, TheInboxKeepsWhatComesAfterTheMessageThatThePhoneNamesAsKept) {
    Phone host = Login("host");
    const auto announce = [&] {
        EXPECT_EQ(Code(host, "/message/addAnnouncement", {{"shortId", host.shortId}, {"title", "News"}}), 0);
    };
    const auto fetch = [&](const std::string& lastKept) {
        std::vector<std::string> ids;
        const Json answer = Post(host, "/message/get", {{"lastMessageId", lastKept}});
        for (const Json& message : answer["data"]["messages"].GetItems()) {
            EXPECT_FALSE(message.Has("sent"));
            ids.push_back(message["id"].AsString());
        }
        return ids;
    };
    const auto unreadAtLogin = [&] {
        // The login ends the old token, so host is replaced, and the other lambdas see the new one
        // as they capture it by reference.
        host = Login("host", host.id);
        return login["member"]["unreadMessageCount"].AsInt();
    };
    announce();
    announce();
    EXPECT_EQ(unreadAtLogin(), 2);
    const std::vector<std::string> all = fetch("");
    ASSERT_EQ(all.size(), 2u);
    // An id the server does not know counts as nothing kept, so all is sent again.
    EXPECT_EQ(fetch("unknown"), all);
    // Messages that were fetched no longer count as unread, even before the phone names them as
    // kept.
    EXPECT_EQ(unreadAtLogin(), 0);

    EXPECT_THAT(fetch(all[0]), testing::ElementsAre(all[1]));
    // Asking twice gives the same answer: the second message is sent until the phone names it.
    EXPECT_THAT(fetch(all[0]), testing::ElementsAre(all[1]));
    EXPECT_THAT(fetch(all[1]), testing::IsEmpty());
    announce();
    EXPECT_EQ(unreadAtLogin(), 1);
    EXPECT_EQ(fetch(all[1]).size(), 1u);
}

TEST_F(LocalServerTest, TheInvitationPageShowsTheCodeInTheBrowsersLanguageAndEscapesIt) {
    const auto page = [&](const std::string& id, const std::string& languages) {
        const auto answer = httplib::Client(server.Url())
                                .Get("/v1/invite?id=" + UrlEncode(id), {{"Accept-Language", languages}});
        return answer ? answer->body : "";
    };
    // The unknown xx is passed over, and de-AT falls back to German, which outranks English by 0.8
    // to 0.5.
    const std::string german = page("ABCD2345", "xx, de-AT;q=0.8, en;q=0.5");
    EXPECT_THAT(german, HasSubstr(R"(lang="de")"));
    EXPECT_THAT(german, HasSubstr("<b>ABCD2345</b>"));
    EXPECT_THAT(german, HasSubstr(R"(href="lumfern://addFriend?id=ABCD2345")"));
    EXPECT_THAT(page("A", "zh-TW"), HasSubstr("開啟 Lumfern"));
    EXPECT_THAT(page("A", "zh"), HasSubstr("打开 Lumfern"));
    // A weight of 0 rules a language out, so Russian is taken though it is named last.
    EXPECT_THAT(page("A", "fr;q=0, ru"), HasSubstr(R"(lang="ru")"));
    EXPECT_THAT(page("A", ""), HasSubstr("Open Lumfern"));

    const std::string hostile = page(R"("><script>alert(1)</script>&)", "en");
    // The code lands in two places, each with its own escape: entities in the text, percent signs
    // in the link.
    EXPECT_THAT(hostile, Not(HasSubstr("<script")));
    EXPECT_THAT(hostile, HasSubstr("<b>&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;&amp;</b>"));
    EXPECT_THAT(
        hostile,
        HasSubstr(R"(href="lumfern://addFriend?id=%22%3E%3Cscript%3Ealert%281%29%3C%2Fscript%3E%26")"));
    // A code of 100 letters is left out altogether, not cut short.
    EXPECT_THAT(page(std::string(100, 'A'), "en"), Not(HasSubstr("AAAA")));
}

TEST(Schedule, FestivalsRecurAndEachMonthHasItsOwnLottery) {
    const Schedule schedule;
    // Where no second event runs, the text ends in the blank, as for 30 October below.
    const auto ids = [&](DateTime now) {
        const Json events = schedule.Events(now);
        return events[0]["eventId"].StringOr() + " " + events[1]["eventId"].StringOr();
    };
    EXPECT_EQ(ids({2031, 12, 14}), "2020_xmas 2031_12_draw");
    // The festival runs on past New Year and keeps its id from one year to the next, while the
    // draw takes the year and month of the date asked for.
    EXPECT_EQ(ids({2032, 1, 11}), "2020_xmas 2032_01_draw");
    EXPECT_EQ(ids({2032, 10, 30}), "2021_halloween ");
    // 86400 seconds from 5 January at midnight: the sale ends as 6 January begins.
    EXPECT_EQ(schedule.LimitedSales({2032, 1, 5}).Dump(), R"([{"itemId":"Zeveradu_02","secsLeft":86400}])");
}

} // namespace
} // namespace Tavrelo::Server
