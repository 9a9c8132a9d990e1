/*
 * Checks how the player's counters turn into achievement records, how reached levels pay rubies,
 * and how progress and scores reach the platform. Counters are set on the model or raised through
 * User, and the controller copies them into the records. For the reports a recording fake takes
 * the place of the device's service, or the journal in the data folder is read back.
 */
#include "collection/rules/WarehouseModel.h"
#include "device/Achievements.h"
#include "device/Settings.h"
#include "energy/rules/EnergyModel.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "support/ExpectedError.h"
#include "support/PlayerTest.h"
#include "tasks/rules/SocialSKU.h"
#include "tasks/rules/TaskAchievementController.h"
#include "tasks/rules/TaskAchievementModel.h"

namespace Tavrelo::Game {
namespace {

// Keeps the last value sent under each id. Progress and scores share one map, so a single
// comparison covers everything reported; the callbacks are not called.
struct GamesService : Device::Achievements {
    bool IsSignedIn() override { return isSignedIn; }
    void ShowAchievementsUI() override {}
    void ReportProgress(const std::string& id, double percent, Callback) override { reports[id] = percent; }
    void ReportScore(std::int64_t score, const std::string& id, Callback) override {
        reports[id] = static_cast<double>(score);
    }

    bool isSignedIn = true;
    std::map<std::string, double> reports;
};

class AchievementTest : public PlayerTest {
protected:
    static TaskAchievementController& Achievements() { return User().GetTaskAchievementController(); }
    // The number is the one in the id, not a position: there are twelve records, yet number 15
    // exists. The record must be there, since the result is dereferenced at once.
    static TaskAchievementModel& Record(int number) {
        return *User().GetTaskAchievementModelOfId(fmt::format("task_achievement_{:02}", number));
    }
};

TEST_F(AchievementTest, EachRecordFollowsItsOwnCounter) {
    Grants::Kinds(23);
    Model().Worlds()[0]->AddPossessedPlantConfigId(Kind(20).ConfigId, true);
    Model().PlantsCountGeneratedFromDish = 101;
    Model().PlantsCountSynthesised = 102;
    Model().EnergyEarnedFromSteps = 103;
    Model().GetEnergyModel().StepsCollectionLevel = 4;
    Model().GetWarehouseModel().Level = 7;
    Model().FinishedTaskOrderModelsCount = 104;
    Model().unlockedWorldsCount = 8;
    Model().BindedSNSPlantforms() = {SNSPlatform::Facebook, SNSPlatform::TapTap};
    Model().WatchAdsCount = 105;

    const MessageLog updates(MessageType::Model_Task_Updated);
    Achievements().UpdateAchievements();
    std::vector<double> quantities;
    for (const auto& record : Model().TaskAchievementModels) {
        quantities.push_back(record->TaskCurrentQuantity);
    }
    EXPECT_THAT(quantities, testing::ElementsAre(101, 102, 23, 103, 4, 7, 104, 5, 8, 1, 2, 105));
    // Twelve records were brought up to date, but listeners hear of it once.
    EXPECT_EQ(updates.Count(), 1);
}

TEST_F(AchievementTest, ReachedLevelsAreCollectedOneByOne) {
    SetPossessed(CurrencyType::Ruby, 0);
    User().IncreasePlantsCountGeneratedFromDish(23);
    EXPECT_FALSE(Achievements().CollectReward(Record(1)));

    User().IncreasePlantsCountGeneratedFromDish(97);
    // The counter is now 23 + 97 = 120, which reaches three levels, but the count is of records
    // and not of levels.
    EXPECT_EQ(User().GetAllCollectableAchievementsCount(), 1);
    // The three levels pay 2, 2 and 4 rubies, one to a call. The fourth call finds its target of
    // 192 unreached and pays nothing, so the sum stays at 8.
    for (int rubies : {2, 4, 8, 8}) {
        Achievements().CollectReward(Record(1));
        EXPECT_EQ(Possessed(CurrencyType::Ruby), rubies);
    }
    Reload();
    EXPECT_EQ(Record(1).TaskTotalQuantity(), 192);
    EXPECT_EQ(Record(1).IconAssetPath(), "icon_plant_task");
}

// The rubies are paid while the row still shows the level collected, the row then shows the next level, and
// only then are the records brought up to date and the badges told.
TEST_F(AchievementTest, ACollectPaysThenRedrawsThenUpdates) {
    User().IncreasePlantsCountGeneratedFromDish(60);
    std::vector<std::string> order;
    const Object listener;
    Subscribe(MessageType::Model_CurrencyChanged, &listener,
              [&](const Message&) { order.push_back(fmt::format("paid at level {}", Record(1).TaskLevel)); });
    Subscribe(MessageType::Model_Task_Updated, &listener,
              [&](const Message&) { order.push_back("updated"); });
    // Set on the model alone, so the record still holds 60. The next level's target is 60 too,
    // hence the row's 60 of 60, and the 130 arrives only with the update that ends the collect.
    Model().PlantsCountGeneratedFromDish = 130;
    Achievements().CollectReward(Record(1), [&] {
        order.push_back(
            fmt::format("row shows {} of {}", Record(1).TaskCurrentQuantity, Record(1).TaskTotalQuantity()));
    });
    EXPECT_THAT(order, testing::ElementsAre("paid at level 0", "row shows 60 of 60", "updated"));
    EXPECT_EQ(Record(1).TaskCurrentQuantity, 130);
}

TEST_F(AchievementTest, TheLastLevelPaysOnceAndStaysOnShow) {
    Model().WatchAdsCount = 5;
    Achievements().UpdateAchievementForWatchAdsCount(false);
    EXPECT_TRUE(Achievements().CollectReward(Record(15)));
    // The record has a single level with a target of 1. Once that is paid, five views bring
    // nothing more, and the row goes on showing the last target and reward.
    EXPECT_FALSE(Achievements().CollectReward(Record(15)));
    EXPECT_EQ(Record(15).TaskTotalQuantity(), 1);
    EXPECT_EQ(Record(15).TaskReward(), 2);
}

TEST_F(AchievementTest, TheMergeThatReachesATargetOffersItsRubiesAndShowsTheNext) {
    SetPossessed(CurrencyType::Ruby, 0);
    // One short of the first target, so the merge lands exactly on 8 and shows that equal is
    // enough.
    Model().PlantsCountSynthesised = 7;
    User().IncreasePlantsCountSynthesised();
    EXPECT_EQ(Record(4).TaskCurrentQuantity, 8);
    EXPECT_EQ(Record(4).TaskTotalQuantity(), 8);
    ASSERT_TRUE(Record(4).CanCollectReward());

    EXPECT_TRUE(Achievements().CollectReward(Record(4)));
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 2);
    EXPECT_EQ(Record(4).TaskLevel, 1);
    EXPECT_EQ(Record(4).TaskTotalQuantity(), 20);
    EXPECT_FALSE(Record(4).CanCollectReward());
}

// A collected level stays collected when the counter falls back.
TEST_F(AchievementTest, UnlinkingEveryAccountLowersTheQuantityAndKeepsTheLevel) {
    Model().BindedSNSPlantforms() = {SNSPlatform::Facebook};
    Achievements().UpdateAchievementForSNSConnect(true);
    ASSERT_TRUE(Achievements().CollectReward(Record(14)));
    Model().BindedSNSPlantforms().clear();
    Achievements().UpdateAchievementForSNSConnect(true);
    EXPECT_EQ(Record(14).TaskCurrentQuantity, 0);
    EXPECT_EQ(Record(14).TaskLevel, 1);
    // Holds although the quantity is back at 0, so it must not be worked out from the quantity.
    EXPECT_TRUE(Record(14).IsFullyReached());
    EXPECT_EQ(Record(14).TaskTotalQuantity(), 1);
    EXPECT_EQ(Record(14).TaskReward(), 2);
}

TEST_F(AchievementTest, ThePlatformHearsOfProgressOnlyWhileSignedIn) {
    auto& service = Device::Install<Device::Achievements, GamesService>();
    Model().PlantsCountSynthesised = 40;
    service.isSignedIn = false;
    Achievements().UpdateAchievementForPlantsCountSynthesised(false);
    EXPECT_TRUE(service.reports.empty());

    // A save that lacks the record still reports.
    const ExpectedError missing("task_achievement_04 not found !!!");
    // Looking the record up fails from here on and logs the error claimed above. An unclaimed
    // error would fail the test through the hook in TestMain.cpp.
    std::erase(Model().TaskAchievementModels, User().GetTaskAchievementModelOfId("task_achievement_04"));
    service.isSignedIn = true;
    Achievements().UpdateAchievementForPlantsCountSynthesised(false);
    // With 40 merges the first stands at 100, while 50 is 40 of 80 and 3.125 is 40 of 1280.
    EXPECT_EQ(service.reports, (std::map<std::string, double>{{"achievement_secret_recipe_1", 100},
                                                              {"achievement_secret_recipe_2", 50},
                                                              {"achievement_secret_recipe_3", 3.125}}));
}

TEST_F(AchievementTest, ScoresGoToTheIdConfiguredForThePlatform) {
    auto& service = Device::Install<Device::Achievements, GamesService>();
    Device::Settings& settings = Device::Settings::Current();
    settings.keys["android.leaderboard_player_level"] = "board-1";
    TaskAchievementController::CheckThenReportScore(SocialSKU::leaderboard_player_level(), 6);
    // The id is set under the android prefix only. If the 7 still went to board-1, it would
    // replace the 6 there.
    settings.platform = Device::Platform::Other;
    TaskAchievementController::CheckThenReportScore(SocialSKU::leaderboard_player_level(), 7);
    EXPECT_EQ(service.reports, (std::map<std::string, double>{{"board-1", 6}}));
}

TEST_F(AchievementTest, TheDesktopWritesDownImprovementsOnly) {
    const Path journal = Device::DataFolder() / "achievements.log";
    TaskAchievementController::CheckThenReportProgress("medal", 0.25);
    EXPECT_FALSE(std::filesystem::exists(journal));

    Device::Settings::Current().platform = Device::Platform::IOS;
    // Progress is a fraction here and a percentage in the journal: 0.5 becomes 50%, its repeat
    // adds no line, and 1.0 adds the second.
    for (double progress : {0.5, 0.5, 1.0}) {
        TaskAchievementController::CheckThenReportProgress("medal", progress);
    }
    EXPECT_THAT(Split(Trim(Files::Read(journal).value()), '\n'),
                testing::ElementsAre(testing::EndsWith("medal 50%"), testing::EndsWith("medal 100%")));
}

} // namespace
} // namespace Tavrelo::Game
