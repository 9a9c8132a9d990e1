/*
 * Drives the friend rules through requests on App() and server messages handed to User(), then
 * checks three results: the state in Model(), the messages a MessageLog caught, and the forms
 * recorded in sent. A reply is set with Answer() before the request is made, and RunFrames() must
 * pass before its effect can be read. A request with no reply set ends as a failure, which several
 * tests rely on. The built-in friend has the id "0"; it counts towards ranks and the friend limit
 * but is not in FriendsModelList().
 */
#include "device/Facebook.h"
#include "device/Sharing.h"
#include "device/SimulatedSheets.h"
#include "social/SocialTest.h"
#include "social/rules/FriendDetailModel.h"

namespace Tavrelo::Game {

namespace {

using testing::ElementsAre;

class Friends : public SocialTest {
protected:
    // Keeps the order of the list, so a match on the result checks the ranking as well as who is
    // in it.
    static std::vector<std::string> IdsOf(const FriendList& players) {
        std::vector<std::string> ids;
        std::ranges::transform(players, std::back_inserter(ids), &FriendModel::userID);
        return ids;
    }

    // The log has to exist before the request, or the success message would be missed. The 2
    // passed in is expected back as tagMask, which ties the message to this visit.
    std::shared_ptr<FriendDetailModel> Visit(const std::string& id) {
        const MessageLog visits(MessageType::Model_Social_VisitFriendByGameIDSuccessed);
        App().RequestVisitFriend(id, 2);
        RunFrames();
        EXPECT_EQ(visits.Last().Get<int>("tagMask"), 2);
        return visits.Last().Get<std::shared_ptr<FriendDetailModel>>("friendDetail");
    }
};

// Level decides first, and among the level 5 friends the third argument of Entry outweighs the
// fourth, so "worlds" with 1 comes before "plants" with 9. The second "a", the text "junk" and the
// player's own entry add nobody.
TEST_F(Friends, AreRankedWithThePlayerAndTheBuiltInFriend) {
    Model().userLevel = 7;
    FetchFriends({Entry("a", 5), Entry("b", 5), Entry("plants", 5, 0, 9), Entry("worlds", 5, 1),
                  Entry("top", 61), Entry("a", 5), "junk", Entry(USER_ID)});
    EXPECT_THAT(IdsOf(Model().FriendsModelList()), ElementsAre("top", "worlds", "plants", "b", "a"));
    // Ranks run over everyone: "top" 1, the built-in friend 2, the player at level 7 3, then
    // "worlds" 4, "plants" 5, "b" 6 and "a" 7. The count of 6 is the five fetched friends plus the
    // built-in one, without the player.
    EXPECT_EQ(User().FindFriend("0")->rangeIndex, 2);
    EXPECT_EQ(User().GetUserRange(), 3);
    EXPECT_EQ(User().FindFriend("a")->rangeIndex, 7);
    EXPECT_EQ(User().GetCurrentFriendsCount(), 6);
}

// A bad value costs only itself, not the friend. In "bare" the game data is a number, the
// residents are cut-off JSON and the date is unreadable; in "full" just the name has the wrong
// type.
TEST_F(Friends, MissingAndMalformedValuesFallBackToDefaults) {
    FetchFriends(
        {Json::Parse(R"({"id": "bare", "gameData": 3, "socialResidents": "[{", "lastLoginDate": "soon"})"),
         Json::Parse(
             R"({"id": "full", "gameData": {"userLevel": 4.0, "userName": 7}, "lastLoginDate": "2024-02-03T04:05:06Z",
                                  "socialResidents": "[{\"returnTime\": 1700000000000, \"status\": \"\"}]"})")});
    const FriendData& bare = User().FindFriend("bare")->friendData;
    EXPECT_EQ(bare.userLevel, 1);
    EXPECT_EQ(bare.discoveredPlantsCount, 2);
    // With no usable game data the name gets a default, whereas a name of the wrong type inside
    // good game data is read as empty, as "full" shows below.
    EXPECT_FALSE(bare.userName.empty());
    EXPECT_TRUE(bare.seedPackInfoV2.empty());
    EXPECT_TRUE(bare.lastLoginDate.IsNever());

    const FriendData& full = User().FindFriend("full")->friendData;
    EXPECT_EQ(full.userLevel, 4);
    EXPECT_TRUE(full.userName.empty());
    EXPECT_EQ(full.lastLoginDate, DateTime(2024, 2, 3, 4, 5, 6));
    // The time is in milliseconds since 1970: 1700000000 seconds are 19675 days and 80000 seconds,
    // and 80000 seconds are 22:13:20. The empty status beside it is read as "awake".
    EXPECT_EQ(full.seedPackInfoV2.at(0)->returnTime, DateTime(2023, 11, 14, 22, 13, 20));
    EXPECT_EQ(full.seedPackInfoV2.at(0)->status, "awake");
}

TEST_F(Friends, TheIdListIsReplacedOnlyByASuccessfulFetch) {
    // The login list drops the empty id, the repeated "a" and the number, leaving "a" and "b".
    User().OnLoginComplete({}, {}, {}, Json::Array({"a", "", "b", "a", 4}));
    const MessageLog failed(MessageType::Model_Social_GetFriendsInfoByGameIDFailed);
    App().RequestGetFriendsInfoByGameId();
    // Asked before a frame has run, so the first request is still under way and this one is
    // dropped. That is why one failure is counted, not two.
    App().RequestGetFriendsInfoByGameId();
    RunFrames();
    EXPECT_EQ(failed.Count(), 1);
    EXPECT_THAT(Model().FriendUserIDList(), ElementsAre("a", "b"));

    FetchFriends({Entry("c")});
    EXPECT_THAT(Model().FriendUserIDList(), ElementsAre("c"));
}

// The request is still open when the game reloads. If its "under way" mark outlived the reload,
// the next fetch would be dropped like the second request in the test above.
TEST_F(Friends, AFetchCutShortByARestartDoesNotBlockTheNext) {
    App().RequestGetFriendsInfoByGameId();
    Reload();
    FetchFriends({Entry("a")});
    EXPECT_TRUE(User().IsFriend("a"));
}

// The same player "a" is present as an addFriend message and as a recommendation. One successful
// add has to clear both, since neither has a purpose once the friendship exists.
TEST_F(Friends, AddingOneClearsItsNoticeAndItsRecommendation) {
    User().OnReceiveServerMessage(Json::Parse(R"({"id": "1", "type": "addFriend", "userId": "a"})"));
    User().OnReceiveGetRecommendedFriendsMessage(Entry("a"));
    const MessageLog added(MessageType::Model_Social_AddFriendByShortIDSuccessed);
    Answer("addFriendByShortId", Entry("a"));
    App().RequestAddFriendByShortID("SHORT");
    RunFrames();

    EXPECT_THAT(sent["addFriendByShortId"], ElementsAre(Form{{"shortId", "SHORT"}}));
    EXPECT_EQ(added.Count(), 1);
    EXPECT_TRUE(User().IsFriend("a"));
    EXPECT_TRUE(Model().SocialMessageList().empty());
    EXPECT_TRUE(Model().RecommendedFriendlList().empty());
}

// The reply carries error 4001 together with the friend's entry. While "a" is unknown here this
// counts as a success; once "a" is listed the same reply is reported as a failure with its code.
TEST_F(Friends, AnExistingFriendshipSucceedsOnlyWhenItIsNews) {
    const MessageLog results({MessageType::Model_Social_AddFriendByGameIDSuccessed,
                              MessageType::Model_Social_AddFriendByGameIDFailed});
    for (const int level : {3, 4}) {
        Answer("addFriendByGameId", Entry("a", level), 4001);
        App().RequestAddFriendByGameID("a");
        RunFrames();
    }
    EXPECT_THAT(results.Types(), ElementsAre(MessageType::Model_Social_AddFriendByGameIDSuccessed,
                                             MessageType::Model_Social_AddFriendByGameIDFailed));
    EXPECT_EQ(results[0].Get<std::string>("friendId"), "a");
    EXPECT_EQ(results[1].Get<int>("errorCode"), 4001);
    EXPECT_THAT(IdsOf(Model().FriendsModelList()), ElementsAre("a"));
    // The entry is taken in even when the result is a failure: the level moves from 3 to 4, and
    // "a" is still listed only once.
    EXPECT_EQ(User().FindFriend("a")->friendData.userLevel, 4);
}

// The limit is 100 with the built-in friend counted. After 98 added friends there are 99, "last"
// takes the final place, and the next three requests are refused.
TEST_F(Friends, TheLimitCountsTheBuiltInFriend) {
    for (int number = 1; number <= 98; ++number) {
        User().OnReceiveFriendInfoMessage(Entry(std::to_string(number)));
        // Recommendations are offered up to 48 added friends, which is 49 with the built-in one,
        // and stop at the next.
        EXPECT_EQ(User().IsShowRecommendedEnable(), number <= 48);
    }
    const MessageLog refused(MessageType::Model_Social_MaxiumFriendCountError);
    Answer("addFriendsBySNSId", Json::Object({{"friends", Json::Array({Entry("last")})}}));
    // Two ids are asked for with one place left. The request still goes out, because the check
    // looks at the present count and not at how many ids are named.
    App().RequestAddFriendsBySNSID(SNSPlatform::Facebook, {"x", "y"});
    RunFrames();
    App().RequestAddFriendsBySNSID(SNSPlatform::Facebook, {"z"});
    App().RequestAddFriendByGameID("more");
    App().RequestAddFriendByShortID("MORE");
    RunFrames();

    EXPECT_EQ(refused.Count(), 3);
    // One operation name in sent shows that the refused requests were stopped before reaching the
    // server.
    EXPECT_EQ(sent.size(), 1);
    EXPECT_THAT(sent["addFriendsBySNSId"],
                ElementsAre(Form{{"friendIds", R"(["x","y"])"}, {"service", "Facebook"}}));
}

// A server that sends thousands is held to the limit, in time and in what is kept.
TEST_F(Friends, ListsFromTheServerHoldNoMoreThanTheLimit) {
    Json::Items many;
    Json::Items ids;
    for (int number = 0; number < 20000; ++number) {
        many.push_back(Entry(std::to_string(number)));
        ids.emplace_back(std::to_string(number));
    }
    User().OnLoginComplete({}, {}, {}, Json::Array(ids));
    // Of 20000 ids 99 are kept, as the built-in friend takes the hundredth place.
    EXPECT_EQ(Model().FriendUserIDList().size(), 99);

    FetchFriends(many);
    EXPECT_EQ(Model().FriendUserIDList().size(), 99);
    EXPECT_EQ(Model().FriendsModelList().size(), 99);
    EXPECT_TRUE(User().IsMaximumFriendCount());

    Answer("getFriendsOrders", Json::Object({{"friends", Json::Array(many)}}));
    App().RequestGetFriendsOrderByGameId();
    Answer("addFriendsBySNSId", Json::Object({{"friends", Json::Array(many)}}));
    // Makes one place free, since at the limit the request below would be refused without being
    // sent. Its reply then offers 20000 entries for that single place.
    Model().FriendsModelList().pop_back();
    App().RequestAddFriendsBySNSID(SNSPlatform::Facebook, {"x"});
    RunFrames();
    EXPECT_EQ(Model().FriendsModelList().size(), 99);
    EXPECT_EQ(User().FindFriend("19999"), nullptr);
}

// Explorers are the seed pack models that name the friend in friendUserID. Removing "a" has to
// take its models along and leave those of "b" alone.
TEST_F(Friends, RemovingOneLosesTheExplorersThere) {
    FetchFriends({Entry("a"), Entry("b")});
    for (const char* id : {"a", "b"}) {
        Model().FinishedSocialSeedPackModels().push_back(
            std::make_shared<SocialSeedPackModel>(SocialSeedPackModel{.friendUserID = id}));
    }
    // No reply is set yet, so the removal fails and "a" must stay.
    App().RequestRemoveFriendByGameID("a");
    RunFrames();
    EXPECT_TRUE(User().IsFriend("a")) << "the request failed";

    // An empty reply is enough for success here; the removal needs no data back.
    Answer("removeFriendByGameId", {});
    App().RequestRemoveFriendByGameID("a");
    RunFrames();
    EXPECT_FALSE(User().IsFriend("a") || User().FindFriend("a"));
    EXPECT_TRUE(User().GetFriendSocialSeedPackList("a").empty());
    EXPECT_EQ(User().FindFriend("b")->getResidentCount, 1);
}

// The request names the players to leave out, as JSON text inside a form field. The built-in
// friend "0" is not among them.
TEST_F(Friends, RecommendationsLeaveOutKnownPlayersAndOutlastARestart) {
    FetchFriends({Entry("a")});
    Answer("getRecommendedFriends",
           Json::Object({{"members", Json::Array({Entry("low", 2), Entry("high", 9)})}}));
    App().RequestRecommendedFriends();
    RunFrames();
    EXPECT_EQ(sent["getRecommendedFriends"].at(0).at("excludeIds"), R"(["uid_test_1","a"])");

    const MessageLog failed(MessageType::Model_Social_GetRecommendedFriendFailed);
    // An object without "members" counts as a failure. The earlier list is kept, and it also
    // survives the reload, with the higher level first.
    Answer("getRecommendedFriends", Json::Object());
    App().RequestRecommendedFriends();
    RunFrames();
    EXPECT_EQ(failed.Count(), 1);
    Reload();
    EXPECT_THAT(IdsOf(Model().RecommendedFriendlList()), ElementsAre("high", "low"));
}

// Switching on for the first time offers a reward in the alert and switching off offers none. The
// third call switches on again at once, without an alert.
TEST_F(Friends, SwitchingRecommendationsOnPaysOnlyTheFirstTime) {
    Answer("updateRecommendStatus", {});
    for (const bool enabled : {true, false}) {
        User().RecommendedAlertTrigger();
        EXPECT_EQ(ParamsOf(UIType::RewardAlertCanvas).Has("CurrencyCount"), enabled);
        Press(UIType::RewardAlertCanvas, "RightAction");
        RunFrames();
        EXPECT_EQ(Model().hasRecommendedEnabled, enabled);
        // The flag travels as the text "True" or "False", with a capital letter.
        EXPECT_EQ(sent["updateRecommendStatus"].back().at("recommendEnabled"), enabled ? "True" : "False");
    }
    User().RecommendedAlertTrigger();
    RunFrames();
    EXPECT_FALSE(IsOpen(UIType::RewardAlertCanvas));
    EXPECT_TRUE(Model().hasRecommendedEnabled);
    // The player starts these tests with 20 rubies, so 30 means that the reward of 10 was paid
    // once over both times the setting was switched on.
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 30);
}

// A visited player may have content that is unknown here. An unknown plant leaves its place empty,
// an unknown world is dropped, and an unfit skin falls back to a default.
TEST_F(Friends, AVisitShowsTheWorldsAndPlantsThatThisGameKnows) {
    Grants::Kinds(20);
    PlantGrown(1, 2);
    // A deep copy, so that the foreign plant and world go into the reply and not into the player's
    // own worlds.
    auto worlds = DeepCopy(Model().Worlds());
    worlds[0]->Plants[0] = std::make_shared<PlantModel>("from_a_later_version");
    worlds.push_back(std::make_shared<WorldModel>("world_unheard_of"));
    const Json gameData = Json::Object({{"m_Worlds", ToJsonText(worlds)},
                                        {"is_collectAllCurrencyButtonHasProssessed", true},
                                        {"EquipedZavirovaVkin", "zeveradu_05"},
                                        {"EquipedAmethystTreeSkin", "Zeveradu_05"}});
    Answer("getMemberPublicDataByGameId", Json::Object({{"gameData", gameData}}));

    const auto detail = Visit("a");
    ASSERT_EQ(detail->Worlds().size(), 2);
    EXPECT_EQ(detail->Worlds()[0]->GetPlantsCount(), 0);
    EXPECT_EQ(detail->CurrentWorld(), detail->Worlds()[1]);
    EXPECT_EQ(detail->CurrentWorld()->GetPlantsCount(), 1);
    EXPECT_TRUE(detail->is_collectAllCurrencyButton_Possessed);
    // Skin names match whatever their capitals, so "zeveradu_05" is found. The amethyst tree was
    // given a skin of the other kind and therefore shows AmethystTree_01.
    EXPECT_EQ(detail->EquipedZavirovaVkin, SkinsRef::Zeveradu_05);
    EXPECT_EQ(detail->EquipedAmethystTreeSkin, SkinsRef::AmethystTree_01);

    // An empty object still counts as an answer, and the visit then opens on a default world.
    Answer("getMemberPublicDataByGameId", Json::Object());
    EXPECT_EQ(Visit("a")->CurrentWorld()->ConfigId, "world_greenbelt");
}

// Here the reply holds no data at all, unlike the empty object above. Neither success nor failure
// is published, so a caller cannot count on one of the two arriving.
TEST_F(Friends, AVisitAnsweredWithoutDataTellsNothing) {
    const MessageLog failed(MessageType::Model_Social_VisitFriendByGameIDFailed);
    const MessageLog visits(MessageType::Model_Social_VisitFriendByGameIDSuccessed);
    Answer("getMemberPublicDataByGameId", {});
    App().RequestVisitFriend("a", 1);
    RunFrames();
    EXPECT_EQ(failed.Count(), 0);
    EXPECT_EQ(visits.Count(), 0);
}

// The built-in friend's worlds are made locally, which is why no reply is set and sent must stay
// empty.
TEST_F(Friends, TheBuiltInFriendShowsSixWorldsWithoutTheServer) {
    const MessageLog discoveries(MessageType::Model_Plant_CollectedNewTypePlant);
    const auto detail = Visit("0");
    ASSERT_EQ(detail->Worlds().size(), 6);
    EXPECT_EQ(detail->CurrentWorld(), detail->Worlds().back());
    for (const WorldPtr& world : detail->Worlds()) {
        EXPECT_EQ(world->GetPlantsCount(), 8);
        EXPECT_EQ(std::ranges::count(world->Plants, true, &PlantModel::isVariationPlant), 4);
        // One rare variation, two uncommon and one common, all at their last stage; normal ones grown.
        std::vector<int> rarities;
        for (const PlantPtr& plant : world->Plants) {
            const PlantConfig* kind = plant ? plant->GetPlantConfig() : nullptr;
            if (!kind) {
                continue;
            }
            const int order = kind->Order;
            EXPECT_EQ(plant->GrowthStage, plant->isVariationPlant ? 3 : 2) << plant->ConfigId;
            if (plant->isVariationPlant) {
                // The kind's order gives the rarity: 19 and up is 3, 13 to 18 is 2, and below 13
                // is 1. Sorting afterwards makes the check independent of where the plants stand.
                rarities.push_back(order >= 19 ? 3 : order >= 13 ? 2 : 1);
            }
        }
        std::ranges::sort(rarities);
        EXPECT_THAT(rarities, testing::ElementsAre(1, 2, 2, 3));
        EXPECT_EQ(world->PossessedPlantConfigIds.size(), 20);
    }
    EXPECT_TRUE(sent.empty());
    // Setting up these worlds must not announce their plants as new discoveries of the player.
    EXPECT_EQ(discoveries.Count(), 0);
}

// The request has to wait for two steps: the choice on the sign-in sheet and the message that the
// account is connected. Nothing may be sent before the choice, and exactly one request after both.
TEST_F(Friends, FacebookFriendsAreAskedForOnceTheSignInIsDone) {
    Device::Service<Device::Facebook>().Init([] {});
    RunFrames();
    Answer("connect", Json::Object());
    App().PerformSNSAddFriendList(SNSPlatform::Facebook);
    RunFrames(3);
    EXPECT_TRUE(sent["addFriendsBySNSId"].empty());
    ASSERT_TRUE(Device::SimulatedSheets::Instance().ChooseAt(0));
    RunFrames(8);
    // The test publishes this message itself to stand for the end of the account connection.
    Send(MessageType::Model_LoginFlow_AccountConnectSuccessed, {{"platform", "Facebook"}});
    RunFrames(8);
    EXPECT_EQ(sent["addFriendsBySNSId"].size(), 1);
}

TEST_F(Friends, TheSharedInvitationCarriesTheShortId) {
    // Takes the place of the device's sharing service and keeps just the link, so no real sheet
    // opens.
    struct Sheet : Device::Sharing {
        void Share(const Device::SharedItem& item) override { link = item.link; }
        std::string link;
    };
    const Sheet& sheet = Device::Install<Device::Sharing, Sheet>();
    App().PerformNativeShareGame();
    EXPECT_THAT(sheet.link, testing::EndsWith("/v1/invite?id=TESTUSER"));
    // Sharing also leaves the relaunch flag set.
    EXPECT_FALSE(App().IsRelauchFlagClear());
}

} // namespace

} // namespace Tavrelo::Game
