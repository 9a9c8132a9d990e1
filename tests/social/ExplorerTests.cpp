/*
 * Drives sending explorers to friends' residents, from the offer and its price through the
 * server's answer and the return to the collected bag. Residents are built as JSON and reach the
 * game through the friend list, a visited friend's detail or a canned answer, and a path without
 * an answer stands for a lost connection. Requests get their answer while frames run, so checks
 * made before RunFrames see the state from before it. PassTime brings explorers home, and
 * CrashAndReload before a check shows that the result had already been saved.
 */
#include "framework/LocalizationService.h"
#include "framework/UIManager.h"
#include "social/SocialTest.h"
#include "social/rules/ExplorerActions.h"
#include "social/rules/FriendListing.h"
#include "social/rules/PlayerEntry.h"
#include "social/rules/SocialExploreController.h"
#include "social/rules/SystemFriendController.h"
#include "tasks/rules/TaskMesageType.h"
#include "worlds/rules/SeedBagIngrediantConfigDatabase.h"
#include "worlds/rules/VillagerConfigDatabase.h"

namespace Tavrelo::Game {

namespace {

class Explorers : public SocialTest {
protected:
    // The return time is absolute and taken from the clock at the call, so a resident built before
    // PassTime comes home as the clock moves on. The defaults give one that is at home, awake and
    // unvisited.
    static Json Resident(double secondsAway = 0, int visits = 0, const char* status = "awake") {
        return Json::Object(
            {{"returnTime", AppContext::UtcNow().AddSeconds(secondsAway).ToUnixMilliseconds()},
             {"sendTimes", visits},
             {"status", status}});
    }

    // The residents go in as a string of dumped JSON, not as a nested array. They carry no id:
    // their place in the list, counted from 1, is the id that FindResident and the request use.
    static Json Host(const std::string& id, Json::Items residents) {
        return With(Entry(id), "socialResidents", Json::Array(std::move(residents)).Dump());
    }

    // Puts trips straight into the finished list, past any request or wait. An id given twice
    // makes two bags from that friend.
    void BringBackFrom(const std::vector<std::string>& friendIds) {
        const auto* bag =
            App().GetSeedBagIngrediantConfigDatabase().GetSeedBagIngrediantConfigByWorldAndLevel(1, 1);
        for (const std::string& id : friendIds) {
            Model().FinishedSocialSeedPackModels().push_back(std::make_shared<SocialSeedPackModel>(
                SocialSeedPackModel{AppContext::UtcNow(), bag->configId, id, 1}));
        }
    }

    // Gives a new detail at each call and leaves the friend list alone, so the friend is still a
    // stranger to ExplorerActions. RequestSocialResident takes the detail all the same.
    static std::shared_ptr<FriendDetailModel> VisitedFriend() {
        return PlayerEntry::OnReceiveFriendDetailMessage(Host("a", {Resident()}), "a");
    }
};

// Of the five, the second is still away for a second, the fourth sleeps and the fifth is in a
// world that 74 kinds leave locked. That leaves the first and the third, hence a count of 2 and a
// highest level of 3.
TEST_F(Explorers, AResidentIsFreeWhenAwakeAtHomeAndUnlocked) {
    Grants::Kinds(74);
    FetchFriends({Host("a", {Resident(), Resident(1), Resident(), Resident(0, 3, "sleep"), Resident()})});
    EXPECT_EQ(User().FindFriend("a")->freeResidentCount, 2);
    EXPECT_EQ(User().FindFriend("a")->maxResidentWorldLevel, 3);
}

TEST_F(Explorers, ATripIsPaidAndRecordedEvenIfTheVisitHasEnded) {
    SetPossessed(CurrencyType::Energy, 20000);
    Answer("requestResident", Resident(700, 1));
    // The test's pointer to the detail is gone when this statement ends, before the answer
    // arrives, so handling the answer must not rely on the caller keeping the visit alive.
    User().RequestSocialResident(*VisitedFriend(), false);
    EXPECT_EQ(Possessed(CurrencyType::Energy), 20000);
    RunFrames();
    CrashAndReload();
    // The first resident's price of 16000 is taken when the answer comes, not when the request is
    // made.
    EXPECT_EQ(Possessed(CurrencyType::Energy), 4000);
    EXPECT_EQ(sent["requestResident"].at(0).at("residentId"), "1");

    const MessageLog back(MessageType::View_Social_Explore_ResearchComplete);
    // The answer set the return 700 seconds ahead: nobody is back after 699, and one explorer is
    // by 702.
    PassTime(699);
    EXPECT_EQ(back.Count(), 0);
    PassTime(3);
    ASSERT_EQ(back.Count(), 1);

    const MessageLog collected(MessageType::Model_Social_GetExploreReward);
    const ExplorerPtr explorer = User().GetFinishSocialSeedPackList("a").at(0);
    // The same trip is collected through both calls, and the second must do nothing: one reward
    // message in all. The shared pointer keeps the trip alive after it has left the list.
    User().GetSocialVillagerExploreResult(explorer);
    User().GetSocialVillagerExploreResultWithoutDisplay(explorer);
    EXPECT_EQ(collected.Count(), 1);
    EXPECT_FALSE(World().VariationPlants.empty());
    EXPECT_TRUE(IsOpen(UIType::SeedsPackageCanvas));
}

// Resident 11 costs the same as 10, and 0 and below cost the first price. Friend "0" asks a
// quarter more: -3 is held to 16000, which makes 20000 there.
TEST_F(Explorers, ThePriceGoesByTheResidentsWorldOrderHeldToTheTable) {
    const struct {
        int residentId;
        const char* friendId;
        double energy;
    } cases[] = {{10, "a", 56000}, {10, "0", 70000}, {11, "a", 56000},
                 {0, "a", 16000},  {-3, "0", 20000}, {4, "a", 31000}};
    for (const auto& c : cases) {
        const CurrencyPriceModel price = ResidentRules::GetSocialExplorePrice(c.residentId, c.friendId);
        EXPECT_EQ(price, CurrencyPriceModel(c.energy, 0, 0)) << c.residentId << " at " << c.friendId;
    }
}

TEST_F(Explorers, ABagOfNoKnownKindIsTakenAwayForNothingButStillCounts) {
    const auto explorer = std::make_shared<SocialSeedPackModel>(
        SocialSeedPackModel{AppContext::UtcNow(), "no_such_bag", "a", 1});
    Model().FinishedSocialSeedPackModels().push_back(explorer);
    const double energy = Possessed(CurrencyType::Energy);
    const MessageLog log({MessageType::Model_Task_Updated, MessageType::Model_Social_GetExploreReward});
    User().GetSocialVillagerExploreResult(explorer);
    EXPECT_TRUE(Model().FinishedSocialSeedPackModels().empty());
    EXPECT_EQ(Possessed(CurrencyType::Energy), energy);
    EXPECT_TRUE(World().VariationPlants.empty());
    EXPECT_FALSE(IsOpen(UIType::SeedsPackageCanvas));
    // The order is checked as well as the kinds: the task hears of the trip before the reward is
    // announced. It is an assertion because the next check reads the first entry.
    ASSERT_THAT(log.Types(), testing::ElementsAre(MessageType::Model_Task_Updated,
                                                  MessageType::Model_Social_GetExploreReward));
    EXPECT_EQ(log[0].Get<int>("Type"), ToInt(TaskMesageType::SocialOrder));
}

TEST_F(Explorers, ARefusalCostsNothingAndTellsTheResidentsState) {
    const MessageLog failed(MessageType::Model_Social_Explore_ResidentFailed);
    const auto detail = VisitedFriend();
    // The refusal carries the resident's state, which must reach both the message and the detail
    // still on show. The detail is held in a variable here so that the change can be seen.
    Answer("requestResident", Resident(0, 3, "sleep"), 1);
    User().RequestSocialResident(*detail, false);
    RunFrames();
    EXPECT_EQ(failed.Last().Get<std::string>("status"), "sleep");
    EXPECT_EQ(detail->FindResident(1)->status, "sleep");
    // 930 is the energy that the player starts with, as nothing in this test sets it.
    EXPECT_EQ(Possessed(CurrencyType::Energy), 930);
    EXPECT_TRUE(User().GetFriendSocialSeedPackList("a").empty());

    // A refusal that does not tell the resident's state leaves the one shown as it was.
    Answer("requestResident", Json::Object({{"reason", "busy"}}), 1);
    User().RequestSocialResident(*detail, false);
    RunFrames();
    EXPECT_FALSE(failed.Last().Has("returnTime"));
    EXPECT_EQ(detail->FindResident(1)->status, "sleep");
    EXPECT_EQ(detail->FindResident(1)->sendTimes, 3);
}

TEST_F(Explorers, MissingEnergyCostsRubiesUnlessAVideoPaid) {
    Answer("requestResident", Resident(700));
    // The price is 16000, so 13000 falls short by 3000, which costs 2 rubies unless a video paid.
    // Energy is set anew for each case but rubies are not, so the free case must come first: 20
    // stay, then 18 are left.
    for (const auto& [isFree, rubiesLeft] : {std::pair{true, 20}, {false, 18}}) {
        SetPossessed(CurrencyType::Energy, 13000);
        User().RequestSocialResident(*VisitedFriend(), isFree);
        RunFrames();
        EXPECT_EQ(Possessed(CurrencyType::Energy), 0);
        EXPECT_EQ(Possessed(CurrencyType::Ruby), rubiesLeft);
    }
}

TEST_F(Explorers, AVisitToTheBuiltInFriendOpensOnTheLastWorldThatTakesOne) {
    const auto visit = [] { return User().GetSystemFriendController().PrepareVisit(); };
    EXPECT_FALSE(visit()->FindMaxLevelWorldWithVillager());
    Grants::Kinds(36);
    SetPossessed(CurrencyType::Energy, 24000);
    const auto detail = visit();
    ASSERT_EQ(detail->FindMaxLevelWorldWithVillager(), detail->Worlds()[1]->ConfigId);
    // The request names no resident, so the detail's current world decides. The second world's
    // costs 24000 here and uses up all the energy; the first's would cost 20000 and leave 4000.
    detail->SetCurrentWorldId(detail->Worlds()[1]->ConfigId);
    User().RequestSocialResident(*detail, false);
    // No frame has run yet: a trip to the built-in friend is paid at once, without waiting for a
    // server.
    EXPECT_EQ(Possessed(CurrencyType::Energy), 0);

    CrashAndReload();
    EXPECT_EQ(User().GetFriendFreeResidentCount(*User().FindFriend("0")), 1);
    PassTime(10810);
    EXPECT_EQ(visit()->FindMaxLevelWorldWithVillager(), "world_greenbelt") << "a bag waits in the second";
    EXPECT_TRUE(sent["requestResident"].empty());
}

TEST_F(Explorers, ExplorersComeBackOnceTheirTimeHasPassedInTheOrderSentAndOnlyWithABagAreKept) {
    const std::string bag =
        App().GetSeedBagIngrediantConfigDatabase().GetSeedBagIngrediantConfigByWorldAndLevel(1, 1)->configId;
    const DateTime start = AppContext::UtcNow();
    const auto explorer = [&](double seconds, std::string bagId) {
        return std::make_shared<SocialSeedPackModel>(
            SocialSeedPackModel{start.AddSeconds(seconds), std::move(bagId), "a", 1});
    };
    // After 10 seconds the clock stands exactly on this return time and the explorer still counts
    // as out. It comes back with the next second.
    const ExplorerPtr onTheHour = explorer(10, bag);
    // Both are back by the first tick, and come in the order of the list rather than of their times.
    const ExplorerPtr withBag = explorer(-1, bag);
    const ExplorerPtr emptyHanded = explorer(-3, "");
    Model().UnfinishedSocialSeedPackModels() = {onTheHour, withBag, emptyHanded};
    User().GetSocialExploreController().CheckThenStartExplore();

    const MessageLog back(MessageType::View_Social_Explore_ResearchComplete);
    PassTime(10);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back[0].Get<ExplorerPtr>("SeedPack"), withBag);
    EXPECT_EQ(back[1].Get<ExplorerPtr>("SeedPack"), emptyHanded);
    EXPECT_EQ(Model().UnfinishedSocialSeedPackModels(), ExplorerList{onTheHour});
    // The one without a bag is announced like the others but is not kept, as there is nothing to
    // collect from it.
    EXPECT_EQ(Model().FinishedSocialSeedPackModels(), ExplorerList{withBag});

    PassTime(1);
    ASSERT_EQ(back.Count(), 3);
    EXPECT_EQ(back.Last().Get<ExplorerPtr>("SeedPack"), onTheHour);
    EXPECT_TRUE(Model().UnfinishedSocialSeedPackModels().empty());
}

TEST_F(Explorers, TripsKeepToTheirTable) {
    const VillagerConfig* villager = App().GetVillagerConfigDatabase().GetSocialVillagerConfigByWorldOrder(1);
    int longTrips = 0;
    for (int trip = 0; trip < 10000; ++trip) {
        SocialSeedPackModel explorer{.friendUserID = "a"};
        const int seconds = SocialExploreController::SetSeedPackIngrediantConfigIds(explorer, villager);
        // The bag's level tells a long trip from a short one. The seconds cannot, since both kinds
        // may last from 3600 up to 4800.
        const bool isLong = App()
                                .GetSeedBagIngrediantConfigDatabase()
                                .GetSeedBagIngrediantConfigByID(explorer.ingrediantConfigId)
                                ->level == 2;
        longTrips += isLong;
        ASSERT_GE(seconds, isLong ? 3600 : 600);
        ASSERT_LT(seconds, isLong ? 7200 : 4800);
    }
    // About 4 in 100 trips are long. The spread over 10000 draws is near 20, so the margin of 60
    // is some three times that.
    EXPECT_NEAR(longTrips, 400, 60);
}

TEST_F(Explorers, WakingPaysForTheVisitsThatTheServerCounted) {
    FetchFriends({Host(USER_ID, {Resident(0, 1, "sleep")})});
    App().RequestWakeupSocialResident();
    RunFrames();
    // No answer is set for the path yet, so the request fails and the one visit known here, worth
    // 5000, stays unpaid.
    EXPECT_EQ(User().GetWakeupReward(Model().SocialSeedPackModelList()), 5000) << "the request failed";

    Answer("wakeUpResident", Host(USER_ID, {Resident(0, 2, "sleep"), Resident(), Resident(0, 1)}));
    App().RequestWakeupSocialResident();
    RunFrames();
    EXPECT_EQ(Model().SocialSeedPackModelList().at(0)->sendTimes, 0);
    EXPECT_EQ(Model().SocialSeedPackModelList().at(0)->status, "awake");
    CrashAndReload();
    // The pay follows the visits in the answer, 17000, and not the 5000 known before. The failed
    // request added nothing to the 930 at the start.
    EXPECT_EQ(Possessed(CurrencyType::Energy), 930 + 17000);
}

TEST_F(Explorers, FiltersExcludeEachOtherAndOrderTheFriends) {
    Grants::Kinds(36);
    const Json asleep = Resident(0, 3, "sleep");
    FetchFriends({Host("a", {Resident()}), Host("b", {asleep, Resident()}), Host("c", {asleep})});
    BringBackFrom({"a", "c", "c"});
    const auto listed = [] {
        std::string ids;
        for (const FriendPtr& record : FriendListing::Rows()) {
            ids += record->userID;
        }
        return ids;
    };
    EXPECT_EQ(listed(), "0cba");
    FriendListing::ToggleFreeResidentFilter();
    // c drops out because its one resident sleeps, while b stays for its second resident.
    EXPECT_EQ(listed(), "0ba");
    FriendListing::ToggleBackpackFilter();
    // Had the free resident filter stayed on, c would be missing. It leads with two bags against
    // a's one, and the built-in friend has none.
    EXPECT_EQ(listed(), "ca");
    FriendListing::ToggleBackpackFilter();
    // Switching the second filter off does not bring the first one back.
    EXPECT_EQ(listed(), "0cba");
}

TEST_F(Explorers, NoneLeavesForAStrangerALockedWorldOrASleeper) {
    const auto refusal = [](const Json& resident) {
        UIManager::Instance().CloseUI(UIType::AlertCanvas);
        ExplorerActions::SendExplorer(PlayerEntry::OnReceiveFriendDetailMessage(Host("a", {resident}), "a"));
        return UIManager::Instance().LastRequest(UIType::AlertCanvas)->UIParams.Get<std::string>("Title");
    };
    // The world is locked at this point too, so being a stranger is what gets told first. Each
    // later case removes one obstacle and meets the next.
    EXPECT_EQ(refusal(Resident()), Tr("social.visit.alert.needAddFriends.title"));
    FetchFriends({Entry("a")});
    EXPECT_EQ(refusal(Resident()), Tr("social.visit.alert.needUnlockVillager.title"));
    Grants::Kinds(24);
    EXPECT_EQ(refusal(Resident(0, 3, "sleep")), Tr("social.visit.alert.residentSleepy.title"));
    // Lets any request that was wrongly queued reach the responder before the check that none was
    // sent.
    RunFrames();
    EXPECT_THAT(sent["requestResident"], testing::IsEmpty());
}

TEST_F(Explorers, ASleeperGivesTheOneSleepyAnswerHoweverManyVisitsPutItToSleep) {
    FetchFriends({Entry("a")});
    Grants::Kinds(24);
    for (const int visits : {3, 1, 0}) {
        UIManager::Instance().CloseUI(UIType::AlertCanvas);
        const Json resident = Resident(0, visits, "sleep");
        ExplorerActions::SendExplorer(PlayerEntry::OnReceiveFriendDetailMessage(Host("a", {resident}), "a"));
        EXPECT_EQ(UIManager::Instance().LastRequest(UIType::AlertCanvas)->UIParams.Get<std::string>("Detail"),
                  Tr("social.visit.alert.residentSleepy.desc"))
            << visits;
    }
    RunFrames();
    EXPECT_THAT(sent["requestResident"], testing::IsEmpty());
}

TEST_F(Explorers, ANewResidentIsReportedUntilTheServerHasHeard) {
    Model().token = "token";
    Model().tokenIssued = "1";
    // Gives the total number of reports so far, so the same number twice means that the later
    // discovery sent none.
    const auto reportsAfterDiscovery = [this] {
        Send(MessageType::Model_Plant_CollectedNewTypePlant);
        RunFrames(2);
        return sent["updateWithResident"].size();
    };
    Grants::Kinds(23);
    EXPECT_EQ(reportsAfterDiscovery(), 0);
    Grants::Kinds(24);
    // The 24th kind brings the first resident. This report goes out but gets no answer, so the
    // next discovery has to send it again.
    EXPECT_EQ(reportsAfterDiscovery(), 1);
    Answer("updateWithResident", Json::Object());
    EXPECT_EQ(reportsAfterDiscovery(), 2);
    EXPECT_EQ(reportsAfterDiscovery(), 2);
    EXPECT_EQ(Model().needUpdateWithResidentId, 1);
}

} // namespace

} // namespace Tavrelo::Game
