/*
 * Checks how saved players of older or damaged form are brought up to date. Some tests write an
 * old save file, call DataMigrateController directly and then look at the database, the backup and
 * the flags. Others edit the live record through Model() and call Reload(), which saves and loads
 * it again. Records fetched before a Reload() are not the ones in use afterwards, so results are
 * looked up afresh.
 */
#include "app/rules/AppModel.h"
#include "engine/core/FieldTable.h"
#include "lab/rules/LabConfigDatabase.h"
#include "lab/rules/LabIngrediantModel.h"
#include "lab/rules/LabPowerupModel.h"
#include "lab/rules/LabSlotModel.h"
#include "social/rules/FriendModel.h"
#include "social/rules/SocialMessageModel.h"
#include "social/rules/SocialSeedPackModel.h"
#include "social/rules/SocialTaskOrderController.h"
#include "social/rules/SocialTaskOrderSlotModel.h"
#include "social/rules/SystemFriendModel.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/storage/DBController.h"
#include "state/storage/DataMigrateController.h"
#include "support/AnalyticsLog.h"
#include "support/ExpectedError.h"
#include "support/PlayerTest.h"
#include "tasks/rules/TaskDailyController.h"
#include "tasks/rules/TaskDailyModel.h"
#include "tasks/rules/TaskOrderModel.h"

namespace Tavrelo::Game {
namespace {

using MigrationTest = PlayerTest;

// The token must reach the database while the backup keeps an empty one, so a plain rename of the
// old file is not enough: the backup has to be written with that field cleared.
TEST_F(MigrationTest, AnOldSaveFileMovesIntoTheDatabaseAndItsBackupHoldsNoSecret) {
    Json old = ToJson(Model());
    old.Set("userName", "Old Ivy").Set("token", "login-secret").Set("FileVersion", 41);
    const Path file = UserContext::userFilePath("old");
    ASSERT_TRUE(Files::Write(file, old.Dump(1)));

    DataMigrateController::MigrateOldSaveFile("old");

    const auto loaded = UserContext::LoadUserModelFromCache_DB("old");
    EXPECT_EQ(loaded->userName, "Old Ivy");
    EXPECT_EQ(loaded->token, "login-secret");
    EXPECT_EQ(loaded->FileVersion, 41);
    EXPECT_FALSE(Files::Exists(file));
    const Json backup = Json::Parse(Files::Read(file.string() + "_backup").value());
    EXPECT_EQ(backup["userName"], "Old Ivy");
    EXPECT_EQ(backup["token"], "");
}

TEST_F(MigrationTest, AnOldSaveFileBesideADatabaseIsOnlyMovedAside) {
    Model().userName = "Saved Ivy";
    // Reload puts Saved Ivy into the database first, so the file with Old Ivy meets an existing
    // record and must lose to it.
    Reload();
    Json old = ToJson(Model());
    old.Set("userName", "Old Ivy");
    const Path file = UserContext::userFilePath(USER_ID);
    ASSERT_TRUE(Files::Write(file, old.Dump(1)));

    DataMigrateController::MigrateOldSaveFile(USER_ID);

    EXPECT_FALSE(Files::Exists(file));
    EXPECT_TRUE(Files::Exists(file.string() + "_backup"));
    EXPECT_EQ(UserContext::LoadUserModelFromCache_DB(USER_ID)->userName, "Saved Ivy");
}

TEST_F(MigrationTest, ACopyOfThePlantTablesThatDiffersFromThePackagesIsCopiedAnew) {
    const std::string packaged = Files::Read(DBController::plantsInfoDBPath_From()).value();
    // One copy ends after the SQLite header text, one is cut off after 4096 bytes and one is
    // empty. The first two begin like a real database, so checking only the header would miss
    // them.
    for (const std::string& damaged :
         {std::string("SQLite format 3"), packaged.substr(0, 4096), std::string()}) {
        ASSERT_TRUE(Files::Write(DBController::plantsInfoDBPath_To(), damaged));
        DataMigrateController::MigrateForPlantsInfoDB();
        EXPECT_EQ(Files::Read(DBController::plantsInfoDBPath_To()), packaged);
    }
}

TEST_F(MigrationTest, ReadingAnOldSaveFileTellsAnalyticsWhetherItHeldARecord) {
    const struct {
        std::string text;
        bool isRecord;
        const char* error;
    } cases[] = {
        {"", false, "usermodel_deserialize_error:null_or_empty"},
        {"null", false, "usermodel_deserialize_error:deserialize_failed"},
        {ToJson(Model()).Dump(), true, nullptr},
    };
    for (const auto& [text, isRecord, error] : cases) {
        ASSERT_TRUE(Files::Write(UserContext::userFilePath("old"), text));
        // Installed anew on each pass, so the count of one below covers a single load. A
        // successful read is reported too, just without the error text.
        const AnalyticsLog& log = AnalyticsLog::Install();
        EXPECT_EQ(UserContext::LoadUserModelFromCache("old") != nullptr, isRecord) << text;
        const std::vector<std::string> told = log.Events("usermodel_deserialize");
        ASSERT_EQ(told.size(), 1u) << text;
        if (error) {
            EXPECT_THAT(told[0], testing::HasSubstr(error));
        } else {
            EXPECT_THAT(told[0], testing::Not(testing::HasSubstr("usermodel_deserialize_error")));
        }
    }
}

TEST_F(MigrationTest, AnUnreadableOldFileAsksForARestore) {
    ASSERT_TRUE(Files::Write(UserContext::userFilePath("old"), "{\"userName\":"));
    const ExpectedError unreadable("needRestore cache");
    DataMigrateController::MigrateOldSaveFile("old");
    EXPECT_TRUE(AppContext::Instance().appModel().needRestore);
    EXPECT_FALSE(DBController::IsUserDBExists("old"));
    EXPECT_FALSE(UserContext::IsUserFileExists("old"));
}

TEST_F(MigrationTest, OnlyAPlayerFromAnotherVersionIsCompensated) {
    EXPECT_FALSE(User().IsCompenstatePopupTrigger);
    EXPECT_TRUE(Model().NeedTrackFirstAd);

    Model().AppVersion = "1.0";
    Model().IsCompensatedOldUser = false;
    Reload();
    // The trigger is set on the first load with a different AppVersion and the flag unset. The
    // second Reload shows that it does not repeat, so the first load must leave its mark in the
    // saved record.
    EXPECT_TRUE(User().IsCompenstatePopupTrigger);
    EXPECT_FALSE(User().IsVariationPlantChipsMigratePopupPopupTrigger);
    Reload();
    EXPECT_FALSE(User().IsCompenstatePopupTrigger);
}

TEST_F(MigrationTest, MendsWhatOlderRulesLeftInTheRecord) {
    const LabPowerupConfig& powerup = AppContext::Instance().labConfigDatabase().LabPowerupConfigs().front();
    const auto record = User().SharedUserModel();
    // Level 99 must come down to the number of RewardQuantities entries, and the entry with the id
    // retired must be dropped.
    record->labPowerupModels_v2 = FromJson<UserModel::List<LabPowerupModel>>(
        Json::Array({Json::Object({{"configId", powerup.configId}, {"powerupLevel", 99}}),
                     Json::Object({{"configId", "retired"}})}));
    // This has the same ConfigId as the current world and so makes a duplicate, of which only one
    // may remain.
    record->Worlds().push_back(std::make_shared<WorldModel>(World().ConfigId));
    constexpr int CLOSED_SLOT = 14;
    World().Plants[CLOSED_SLOT] = std::make_shared<PlantModel>(Kind(1).ConfigId);

    DataMigrateController(User()).MigrateAll();

    ASSERT_EQ(record->labPowerupModels_v2.size(), 1u);
    EXPECT_EQ(record->labPowerupModels_v2[0]->powerupLevel, std::ssize(powerup.RewardQuantities));
    EXPECT_EQ(record->Worlds().size(), 1u);
    // The slot does not become a null pointer: it holds a PlantModel that answers true to
    // IsNullPlantModel, so callers can still dereference it.
    EXPECT_TRUE(World().Plants[CLOSED_SLOT]->IsNullPlantModel());
}

TEST_F(MigrationTest, ACompleteSuperPlantOfTheOldTableStaysComplete) {
    constexpr int ORDER = 2;
    User().CollectVariationChips(World(), Kind(ORDER), 1);
    const PlantPtr super = World().GetVariationPlant(ORDER);
    // Adds chips one at a time up to the smallest count that the old table calls complete. The
    // percentage is a fraction, so 1 means full.
    while (PlantConfigDatabase::GetVariationPlantChipsCollectedPercent_Old(
               super->variationChipsCollectedCount, ORDER, 1) < 1) {
        ++super->variationChipsCollectedCount;
    }
    // Cleared so that the chip migration runs again during Reload.
    Model().HasFinishedVariationPlantChipsMigrate = false;
    Reload();
    EXPECT_TRUE(World().GetVariationPlant(ORDER)->IsVariationChipsFullyCollected());
}

// A damaged save can hold null in place of a record, or a flask of no known kind, which each rule would
// otherwise have to look out for.
TEST_F(MigrationTest, RecordsThatADamagedSaveLostAreLeftOutOrStartedAfresh) {
    Grants::Kinds(38);
    const auto flask = [](const char* kind, LabIngrediantStatus status) {
        auto model = std::make_shared<LabIngrediantModel>(kind);
        model->status = status;
        return model;
    };
    // The three slots have different outcomes: the null one is replaced by an idle slot, the one
    // marked Researching with no flask set here falls back to Idle, and the finished one keeps its
    // status.
    Model().labResearchSlots_v2[0] = nullptr;
    Model().labResearchSlots_v2[1]->slotStatus = LabResearchSlotStatus::Researching;
    LabSlotModel& opened = *Model().labResearchSlots_v2[2];
    opened.slotStatus = LabResearchSlotStatus::ResearchCompleted;
    opened.ingrediantModel = flask("lab_ingrediant_99", LabIngrediantStatus::ResearchCompleted);
    // The box is made for kind 03 while the flask claims the unknown kind 99, so the repair can
    // take the kind from the box and the finished research is not lost.
    opened.boxModel = User().GenerateLabBoxForIngrediantModel(LabIngrediantModel("lab_ingrediant_03"));
    Model().freeLabResearchSlots->ingrediantModel = nullptr;
    Model().TaskDailyModels().push_back(nullptr);
    TaskDailyModel& allTasks = *Model().TaskDailyModels()[ToInt(TaskDailyType::TaskComplete)];
    const std::vector<std::string> bagWorlds = allTasks.seedbagsWorldIDs;
    allTasks.rewardSeedBags.insert(allTasks.rewardSeedBags.begin(), nullptr);
    // World ids run parallel to the seed bags by index. The null bag and world_lost both go in at
    // index 0 and must leave together; dropping only the bag would pair the remaining bags with
    // the wrong worlds.
    allTasks.seedbagsWorldIDs.insert(allTasks.seedbagsWorldIDs.begin(), "world_lost");
    Model().UnFinishedTaskOrderModels_v2[0]->IngrediantModels = {
        nullptr, flask("lab_ingrediant_99", LabIngrediantStatus::None),
        flask("lab_ingrediant_02", LabIngrediantStatus::None)};
    Model().SocialMessageList().push_back(nullptr);
    Model().SystemMessageList().push_back(nullptr);
    Model().RecommendedFriendlList().push_back(nullptr);
    Model().UnfinishedSocialSeedPackModels().push_back(nullptr);
    Model().FinishedSocialSeedPackModels().push_back(nullptr);
    // Position matters here, so the lost slot has to be rebuilt in place with slotIndex 3 rather
    // than erased, which would shift any later ones.
    Model().SocialTaskOrderSlotModels()[3] = nullptr;
    Model().UnFinishedFriendOrderModels = std::make_shared<SocialTaskOrderModel>();
    // SubOrders is used like an optional, and emplace builds its list from (1, nullptr): one
    // element that is null, not an insertion at position 1.
    Model().UnFinishedFriendOrderModels->SubOrders.emplace(1, nullptr);
    // Holding the pointer keeps this order alive across Reload with its null still in the list,
    // which is why the comparison further down subtracts one.
    const SocialOrderPtr askedOfFriend =
        Model().GetSystemFriendModel().Data()->friendData.UnFinishedFriendOrderModels;
    askedOfFriend->SubOrders->push_back(nullptr);
    Model().RecommendedFriendlList().push_back(std::make_shared<FriendModel>());
    Model().RecommendedFriendlList().back()->friendData.seedPackInfoV2 = {nullptr};
    Reload();
    PassTime(2);

    const auto hasNull = [](const auto& records) { return std::ranges::count(records, nullptr) > 0; };
    std::vector<LabResearchSlotStatus> slots;
    for (const auto& slot : Model().labResearchSlots_v2) {
        slots.push_back(slot->slotStatus);
    }
    using enum LabResearchSlotStatus;
    EXPECT_THAT(slots, testing::ElementsAre(Idle, Idle, ResearchCompleted));
    EXPECT_EQ(Model().labResearchSlots_v2[2]->ingrediantModel->configId, "lab_ingrediant_03");
    EXPECT_NE(Model().freeLabResearchSlots->ingrediantModel, nullptr);
    EXPECT_EQ(Model().TaskDailyModels().size(), 7u);
    EXPECT_FALSE(hasNull(Model().TaskDailyModels()));
    const TaskDailyModel& bags = *Model().TaskDailyModels()[ToInt(TaskDailyType::TaskComplete)];
    EXPECT_FALSE(hasNull(bags.rewardSeedBags));
    EXPECT_EQ(bags.seedbagsWorldIDs, bagWorlds);
    ASSERT_EQ(Model().UnFinishedTaskOrderModels_v2[0]->IngrediantModels.size(), 1u);
    EXPECT_EQ(Model().UnFinishedTaskOrderModels_v2[0]->IngrediantModels[0]->configId, "lab_ingrediant_02");
    for (const auto* records : {&Model().SocialMessageList(), &Model().SystemMessageList()}) {
        EXPECT_FALSE(hasNull(*records));
    }
    ASSERT_EQ(Model().RecommendedFriendlList().size(), 1u);
    EXPECT_TRUE(Model().RecommendedFriendlList()[0]->friendData.seedPackInfoV2.empty());
    EXPECT_EQ(
        Model().GetSystemFriendModel().Data()->friendData.UnFinishedFriendOrderModels->AllSubOrders().size(),
        askedOfFriend->AllSubOrders().size() - 1);
    EXPECT_FALSE(hasNull(Model().UnfinishedSocialSeedPackModels()));
    EXPECT_FALSE(hasNull(Model().FinishedSocialSeedPackModels()));
    // Asserted rather than expected, because the next line dereferences slot 3.
    ASSERT_FALSE(hasNull(Model().SocialTaskOrderSlotModels()));
    EXPECT_EQ(Model().SocialTaskOrderSlotModels()[3]->slotIndex, 3);
    EXPECT_TRUE(Model().UnFinishedFriendOrderModels->AllSubOrders().empty());
    EXPECT_EQ(User().GetTaskDailyController().GetCompleteDailyCount(), 0);
    EXPECT_EQ(User().GetSocialTaskOrderController().GetDonateableOrderCount(), 0);
}

} // namespace
} // namespace Tavrelo::Game
