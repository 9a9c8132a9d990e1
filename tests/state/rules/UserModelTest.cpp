/*
 * Checks that the player's record survives storage and that its daily and weekly parts start anew
 * at the right moment. Storage tests write the record as JSON, as upload text or into the
 * database, read it into a second record and compare the two field by field. Calendar tests stamp
 * the record at one moment, move the wall clock or the time zone, and read through the accessors,
 * which do the resetting themselves. So setting a value, moving the clock and reading it again
 * must stay in that order.
 */
#include "collection/rules/WarehouseModel.h"
#include "engine/core/Clock.h"
#include "engine/core/FieldTable.h"
#include "home/rules/GroundRules.h"
#include "state/storage/DBModel.h"
#include "store/rules/GiftPackConfigDatabase.h"
#include "store/rules/GiftPackModel.h"
#include "support/PlayerTest.h"
#include "tasks/rules/TaskDailyModel.h"

namespace Tavrelo::Game {
namespace {

class UserModelTest : public PlayerTest {
protected:
    // Moves the wall clock to the given hour in UTC, whatever the phone's zone. The shift is
    // relative, so the target's distance from the present is what gets passed.
    static void SetClock(int year, int month, int day, int hour) {
        Clock::ShiftWallClock(DateTime(year, month, day, hour) - Clock::UtcNow());
    }

    // Collects five chips of the super kind and returns the plant that the world itself holds. The
    // test on shared objects relies on getting that very object and not a copy.
    static PlantPtr WinSuperPlant(int order) {
        User().CollectVariationChips(
            World(), *AppContext::Instance().GetPlantConfigByPlantOrderAndWorldOrder(order, 1, true), 5);
        return World().GetVariationPlant(order);
    }
};

TEST_F(UserModelTest, ANewPlayerHasTheStartingWorldAndPurse) {
    EXPECT_THAT(Model().AllPossessedPlantConfigs(),
                testing::ElementsAre("plant_greenbelt_01", "plant_greenbelt_02"));
    EXPECT_EQ(Model().GetAllPlantsInWorlds().size(), 16u);
    EXPECT_EQ(Possessed(CurrencyType::Energy), 930);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 20);
    // Nothing grows or merges in a new garden, so the currency generator is the one process still
    // waiting for its first pass.
    EXPECT_EQ(User().CurrenctWaitingFlag(), ToInt(BoostTimerAffectedFlag::CurrencyGenerator));

    // 71 hours are two whole days and 23 hours, and the rest of a day is dropped.
    Clock::Advance(TimeSpan::FromHours(71));
    EXPECT_EQ(Model().GetDaysFromCreate(), 2);
    Model().createdAt = "some day";
    // A creation date that cannot be read gives -1 instead of a number of days.
    EXPECT_EQ(Model().GetDaysFromCreate(), -1);
}

TEST_F(UserModelTest, APlayedGameSurvivesJsonAndTheDatabaseFieldForField) {
    Grants::Kinds(40);
    PlantGrown(1);
    Plant(19, 2);
    User().StartNewBoostTimer();
    // Calling the accessors makes these lists, so that they go through storage with entries
    // instead of as null.
    Model().TaskDailyModels();
    Model().SocialTaskOrderSlotModels();
    Model().AddSNSUser({SNSPlatform::TapTap, "tap-1"});
    PassTime(20);
    // Saved before the JSON is taken, with no time passing in between, so both forms hold the same
    // moment.
    User().SaveUserModel_DB_All();

    const Json saved = ToJson(Model());
    // The upload writes its text straight from the record.
    EXPECT_EQ(ToJsonText(Model()), saved.Dump());
    EXPECT_EQ(ToJsonText(Model(), JsonFilter::Level1), ToJson(Model(), JsonFilter::Level1).Dump());
    const Json fromJson = ToJson(FromJsonText<UserModel>(saved.Dump()));
    const Json fromDatabase = ToJson(*UserContext::LoadUserModelFromCache_DB(USER_ID));
    // Compares member by member, so a failure names the field that was lost. FreeRefreshTime is
    // compared for JSON but left out for the database.
    for (const auto& [name, value] : saved.GetMembers()) {
        EXPECT_EQ(fromJson[name].Dump(), value.Dump()) << name;
        if (name != "FreeRefreshTime") {
            EXPECT_EQ(fromDatabase[name].Dump(), value.Dump()) << name;
        }
    }
}

// A first day with no window: two plants grow and merge, a third produces through a boost that runs out while
// the game is closed, and what the garden did comes back whole from the disk and from JSON.
TEST_F(UserModelTest, ANewGardenGrowsMergesAndProducesAndComesBackFieldForField) {
    // The boost lasts 150 s and makes each of them count as 18, which gives 2700 s of production.
    constexpr double BOOSTED_SECONDS = 150 * 18;
    constexpr double AWAY_SECONDS = 3600;
    Grants::FinishTutorials();
    const PlantPtr first = Plant(1);
    const PlantPtr second = Plant(2);
    const PlantPtr producer = Plant(1);
    PassTime(200);
    ASSERT_TRUE(first->IsFullGrowth() && second->IsFullGrowth() && producer->IsFullGrowth());

    const PlantPtr merged = GroundRules::DoSynthesisForPlants(first, second);
    ASSERT_TRUE(merged);
    // The reload further down builds new plant objects, so the merged plant and the producer are
    // found again by position.
    const int mergedAt = World().GetPositionOfPlant(merged);
    PassTime(100);
    EXPECT_EQ(merged->State, EnumPlantState::Locked);

    const int producerAt = World().GetPositionOfPlant(producer);
    // Taken before the boost and the absence, because the old pointer no longer follows the garden
    // after the reload.
    const double activeBefore = producer->StoredActivedSeconds;
    User().StartNewBoostTimer();
    Reload(AWAY_SECONDS);
    PassTime(6);
    EXPECT_FALSE(User().IsRunningBoostTimer());
    const PlantPtr produced = World().Plants[producerAt];
    // The boost uses up the first 150 s away as 2700. The other 3450 s count once and the 6 s
    // after the return are added, which makes 6156 s.
    EXPECT_NEAR(produced->StoredActivedSeconds - activeBefore, BOOSTED_SECONDS + AWAY_SECONDS - 150 + 6, 10);
    // Brings the store up to date first; otherwise collecting would add energy that the figure
    // read below does not contain.
    User().Handle_CalculateCurrencyPlant_Logic(produced);
    const double stored = produced->StoredCurrency[CurrencyType::Energy];
    const double energy = Possessed(CurrencyType::Energy);
    User().CollectAllStoredCurrency();
    EXPECT_GT(stored, 0);
    EXPECT_NEAR(Possessed(CurrencyType::Energy), energy + stored, 1);

    User().SaveUserModel_DB_All();
    const Json saved = ToJson(Model());
    const auto fromDatabase = UserContext::LoadUserModelFromCache_DB(USER_ID);
    const Json loaded = ToJson(*fromDatabase);
    const Json fromJson = ToJson(FromJsonText<UserModel>(saved.Dump()));
    for (const auto& [name, value] : saved.GetMembers()) {
        EXPECT_EQ(fromJson[name].Dump(), value.Dump()) << name;
        if (name != "FreeRefreshTime") {
            EXPECT_EQ(loaded[name].Dump(), value.Dump()) << name;
        }
    }
    const auto& plants = fromDatabase->CurrentWorld()->Plants;
    // The merged plant must come back at its place with the same id and still locked, while
    // neither source may reappear from the rows saved earlier.
    EXPECT_EQ(plants.at(mergedAt)->Id, merged->Id);
    EXPECT_EQ(plants.at(mergedAt)->State, EnumPlantState::Locked);
    for (const PlantPtr& gone : {first, second}) {
        EXPECT_TRUE(
            std::ranges::none_of(plants, [&](const PlantPtr& plant) { return plant->Id == gone->Id; }));
    }
}

TEST_F(UserModelTest, JsonKeepsSecretsAndLocalFieldsToItself) {
    const auto record =
        FromJsonText<UserModel>(R"({"Id": "u", "token": "t0k", "FitbitToken": "f1t", "EnergyModel": null})");
    EXPECT_EQ(record.token, "t0k");
    EXPECT_EQ(record.FitbitToken, "f1t");
    // An explicit null for the energy model still leaves the record with one, so code that reads
    // it after a load finds an object.
    EXPECT_TRUE(record.m_EnergyModel);

    const Json whole = ToJson(record);
    const Json upload = ToJson(record, JsonFilter::Level1);
    // These can be read from JSON or live in the record, but are not written, not even in the
    // unfiltered form.
    for (const char* name : {"token", "FitbitToken", "worldIds", "m_friendModelList"}) {
        EXPECT_FALSE(whole.Has(name)) << name;
    }
    // Kept in the full JSON but dropped at the first filter level, which is the one used for the
    // upload.
    for (const char* name : {"RangeIndex", "hasFilterByBackpack", "m_socialMessageList"}) {
        EXPECT_TRUE(whole.Has(name) && !upload.Has(name)) << name;
    }
}

// A text that is none writes null, in the record's JSON and in the upload's text alike; a text that starts
// empty, or has a value, writes it.
TEST_F(UserModelTest, JsonWritesATextThatIsNoneAsNull) {
    UserModel record("u1");
    // Emptied on purpose: this field belongs to the texts that are written as empty text, so it
    // must not turn into null as the ones below do.
    record.userProfileImage.clear();
    const Json whole = ToJson(record);
    EXPECT_EQ(ToJsonText(record), whole.Dump());
    for (const char* name : {"shortId", "tokenIssued", "deviceToken", "swrveUserId", "userName",
                             "warehouseModelId", "energyModelId", "AppVersion", "BackupDeviceModel"}) {
        EXPECT_TRUE(whole[name].IsNull()) << name;
    }
    EXPECT_EQ(whole["desc"], Json(""));
    EXPECT_EQ(whole["userProfileImage"], Json(""));
    EXPECT_EQ(whole["m_CurrentWorldId"], Json("world_greenbelt"));
    record.userName = "Fern";
    EXPECT_EQ(ToJson(record, JsonFilter::Level1)["userName"], Json("Fern"));
    // Null reads back as empty text, so the fields themselves do not tell the two apart.
    EXPECT_EQ(FromJsonText<UserModel>(whole.Dump()).userName, "");
}

// Backups and older save files wrote such a text as empty text. Read either way, it is the same record, and
// it is written out again as null.
TEST_F(UserModelTest, ATextThatIsNoneReadsAlikeFromNullAndFromEmptyText) {
    const char* const names[] = {"shortId",           "tokenIssued",      "deviceToken",   "swrveUserId",
                                 "userName",          "warehouseModelId", "energyModelId", "AppVersion",
                                 "BackupDeviceModel", "BackupDeviceName"};
    Json withNull = ToJson(Model());
    // Both texts start from one and the same record and differ in the listed names alone, so a
    // difference in the result can come from nothing else.
    Json withEmptyText = withNull;
    for (const char* name : names) {
        withNull.Set(name, Json());
        withEmptyText.Set(name, Json(""));
    }
    const auto fromNull = FromJsonText<std::shared_ptr<UserModel>>(withNull.Dump());
    const auto fromEmptyText = FromJsonText<std::shared_ptr<UserModel>>(withEmptyText.Dump());
    ASSERT_TRUE(fromNull && fromEmptyText);
    // Comparing the complete output also catches a field outside the list that the two readings
    // would set differently.
    EXPECT_EQ(ToJsonText(*fromEmptyText), ToJsonText(*fromNull));
    const Json written = ToJson(*fromEmptyText, JsonFilter::Level1);
    for (const char* name : names) {
        EXPECT_TRUE(written[name].IsNull()) << name;
    }
    // Fields outside the list keep their values, whichever form the others were read from.
    EXPECT_EQ(fromEmptyText->m_CurrentWorldId, Model().m_CurrentWorldId);
    EXPECT_EQ(fromEmptyText->FileVersion, Model().FileVersion);
}

// The same holds inside the record: a plant that no merge made has no source kinds, and one in the warehouse
// stands in no world.
TEST_F(UserModelTest, APlantsTextsThatAreNoneAreWrittenAsNull) {
    const PlantPtr plant = Plant(1);
    Json written = ToJson(*plant);
    EXPECT_EQ(written["PlantedWorldId"], Json(World().Id));
    EXPECT_TRUE(written["SynthesisSourcePlantConfigId1"].IsNull());
    EXPECT_TRUE(written["SynthesisSourcePlantConfigId2"].IsNull());
    // Leaving the world clears the plant's world id, which is what turns the field into null
    // below.
    ASSERT_TRUE(World().RemovePlantFromThisWorld(plant));
    written = ToJson(*plant);
    EXPECT_TRUE(written["PlantedWorldId"].IsNull());
    EXPECT_EQ(ToJsonText(*plant), written.Dump());
    EXPECT_EQ(FromJsonText<PlantModel>(written.Dump()).PlantedWorldId, "");
}

// A list that no rule has read yet is none, in the JSON form and in its column, until its accessor makes it.
TEST_F(UserModelTest, AListNeverReadIsStoredAsNullUntilItsAccessorMakesIt) {
    // Pairs the field's name in JSON with the accessor that creates the list on first use.
    const std::pair<const char*, std::function<void(UserModel&)>> lists[] = {
        {"m_BindedSNSUsers", [](UserModel& user) { user.BindedSNSUsers(); }},
        {"m_BindedSNSPlantforms", [](UserModel& user) { user.BindedSNSPlantforms(); }},
        {"m_taskDailyModels", [](UserModel& user) { user.TaskDailyModels(); }},
        {"m_giftPackModels", [](UserModel& user) { user.GiftPackModels(); }},
        {"m_activityZavirovaVkins", [](UserModel& user) { user.ActivityZavirovaVkins(); }},
        {"m_activityAmethystTreeSkins", [](UserModel& user) { user.ActivityAmethystSkins(); }},
        {"m_friendUserIDList", [](UserModel& user) { user.FriendUserIDList(); }},
        {"m_socialMessageList", [](UserModel& user) { user.SocialMessageList(); }},
        {"m_systemMessageList", [](UserModel& user) { user.SystemMessageList(); }},
        {"m_recommendedFriendlList", [](UserModel& user) { user.RecommendedFriendlList(); }},
        {"m_socialWaitingOrderList", [](UserModel& user) { user.SocialWaitingOrderList(); }},
        {"m_unfinishedSocialSeedPackModels", [](UserModel& user) { user.UnfinishedSocialSeedPackModels(); }},
        {"m_finishedSocialSeedPackModels", [](UserModel& user) { user.FinishedSocialSeedPackModels(); }},
    };
    UserModel record("u", "s");
    // Asking for an account must work without a list and must not create one; the first row of the
    // table would otherwise already fail.
    EXPECT_FALSE(record.IsSNSUserExisted({SNSPlatform::TapTap, "t"}));
    const Json fresh = ToJson(record);
    const Json again = ToJson(FromJsonText<UserModel>(fresh.Dump()));
    const auto& columns = DBUserModel::Table().columns;
    for (const auto& [name, read] : lists) {
        EXPECT_TRUE(fresh[name].IsNull()) << name;
        EXPECT_TRUE(again[name].IsNull()) << name;
        // The friends come with each login, so their ids have no column.
        const auto at = std::ranges::find(columns, name, &DBColumn::name) - columns.begin();
        const bool hasColumn = at < std::ssize(columns);
        EXPECT_EQ(hasColumn, name != std::string_view("m_friendUserIDList")) << name;
        // Builds the row again at each call, so it shows the record before and after the accessor.
        // The position found among the columns also serves as the index into the values.
        const auto column = [&] { return GetDBUserModelFromUserModel(record, {name}).values.at(at); };
        if (hasColumn) {
            // The column holds the text of the list, so an absent list is the four letters null in
            // a string and not a JSON null. It also shows that no accessor earlier in the table
            // made this list.
            EXPECT_EQ(column(), Json("null")) << name;
        }
        read(record);
        EXPECT_TRUE(ToJson(record)[name].IsArray()) << name;
        if (hasColumn) {
            EXPECT_NE(column(), Json("null")) << name;
        }
    }
}

TEST_F(UserModelTest, ASuperPlantIsOneObjectAfterAJsonLoad) {
    User().AddPlantModelIntoWarehouse(WinSuperPlant(1));
    const int position = User().AddPlantModelIntoWorldToSortedPosition(WinSuperPlant(2), World());

    // The copy goes through JSON, where the warehouse, the cells and the super plants are separate
    // entries.
    UserModel loaded = DeepCopy(Model());
    WorldModel& world = *loaded.CurrentWorld();
    // Compares the pointers and not the contents. With two equal copies, a change made through the
    // warehouse would not reach the plant the world knows.
    EXPECT_EQ(loaded.GetWarehouseModel().Plants.at(0), world.GetVariationPlant(1));
    EXPECT_EQ(world.Plants.at(position), world.GetVariationPlant(2));
    EXPECT_EQ(world.PlantedVariationPlants.at(position), world.GetVariationPlant(2));
}

TEST_F(UserModelTest, DailyCountersLastUntilTheLocalDateChanges) {
    ASSERT_TRUE(Clock::SetTimeZone("Asia/Tokyo"));
    // Stamps the day at 10:00 in Tokyo, sets the counter, moves the clock and reads back; a lost
    // counter means that the day was taken as a new one.
    const auto survivesUntil = [](int month, int day, int utcHour) {
        SetClock(2025, 3, 5, 1);
        Model().SetAsyncTime();
        Model().SetPlayRubyAdvertiseTimeToday(3);
        SetClock(2025, month, day, utcHour);
        return Model().PlayRubyAdvertiseTimeToday() == 3;
    };
    // Tokyo is nine hours ahead of UTC: 14:00 UTC is still 23:00 on the 5th, and 15:00 UTC is
    // midnight. The 5th of April has the same day number, so the month has to count as well.
    EXPECT_TRUE(survivesUntil(3, 5, 14));
    EXPECT_FALSE(survivesUntil(3, 5, 15));
    EXPECT_FALSE(survivesUntil(4, 5, 1));
}

TEST_F(UserModelTest, AWeekEndsOnSundayAndWithTheYear) {
    const auto progressSurvives = [](DateTime from, DateTime to) {
        Clock::ShiftWallClock(from - Clock::UtcNow());
        // The accessor first starts a new week if one is due and the progress is written after
        // that, so it belongs to the week of the first date.
        Model().TaskDailyModels().at(0)->currentQuantity = 1;
        Clock::ShiftWallClock(to - from);
        return Model().TaskDailyModels().at(0)->currentQuantity == 1;
    };
    // 10 March 2025 is a Monday and the 16th a Sunday, so the whole span is one week, and the 17th
    // begins the next.
    EXPECT_TRUE(progressSurvives({2025, 3, 10}, {2025, 3, 16, 23}));
    EXPECT_FALSE(progressSurvives({2025, 3, 16, 23}, {2025, 3, 17}));
    // Tuesday and Friday of the same week, but the year changes between them, and that alone ends
    // it.
    EXPECT_FALSE(progressSurvives({2025, 12, 30}, {2026, 1, 2}));
}

// Stamped on Monday 17 March 2025 at noon in Tokyo. A stamp is the trusted UTC time, and its day is the
// phone's date of it now: any other date begins the day's counts anew, and any other week of the year the
// daily tasks, an earlier one or one reached by a flight as well.
TEST_F(UserModelTest, AnotherDateOrWeekOfThePhoneBeginsTheCountsAnew) {
    struct Read {
        const char* zone;
        DateTime utc;
        bool daySurvives;
        bool weekSurvives;
    };
    // Kiritimati is 14 hours ahead of UTC, so the stamp reads as 17:00 on the 17th there; 09:00
    // UTC is still that day, 10:00 UTC is midnight. In Los Angeles the stamp falls on Sunday the
    // 16th at 20:00 and the reading on Monday at 03:00, so day and week both change.
    const Read reads[] = {
        {"Asia/Tokyo", {2025, 3, 17, 14}, true, true},
        {"Asia/Tokyo", {2025, 3, 17, 15}, false, true},
        {"Asia/Tokyo", {2025, 3, 16, 3}, false, false},
        {"America/Los_Angeles", {2025, 3, 17, 10}, false, false},
        {"Pacific/Kiritimati", {2025, 3, 17, 9}, true, true},
        {"Pacific/Kiritimati", {2025, 3, 17, 10}, false, true},
    };
    for (const Read& read : reads) {
        // The row before may have left another zone and another time, so zone, clock and both
        // stamps are set anew before the values are written.
        ASSERT_TRUE(Clock::SetTimeZone("Asia/Tokyo"));
        SetClock(2025, 3, 17, 3);
        Model().LastAsyncTime = {};
        Model().LastWeeklyAsyncTime = {};
        // The inner read comes first and resets the count because the stamp is empty, so adding 3
        // gives exactly 3.
        Model().SetPlayRubyAdvertiseTimeToday(Model().PlayRubyAdvertiseTimeToday() + 3);
        Model().TaskDailyModels().at(0)->currentQuantity = 1;
        EXPECT_EQ(Model().LastAsyncTime, AppContext::UtcNow());
        EXPECT_EQ(Model().LastAsyncTime.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(Model().LastWeeklyAsyncTime, AppContext::UtcNow());

        ASSERT_TRUE(Clock::SetTimeZone(read.zone));
        // The zone has changed by now, but the shift is worked out in UTC and does not depend on
        // it.
        Clock::ShiftWallClock(read.utc - Clock::UtcNow());
        EXPECT_EQ(Model().PlayRubyAdvertiseTimeToday() == 3, read.daySurvives)
            << read.zone << read.utc.ToString();
        EXPECT_EQ(Model().TaskDailyModels().at(0)->currentQuantity == 1, read.weekSurvives)
            << read.zone << read.utc.ToString();
    }
}

// Older versions stamped the phone's wall clock with no zone; such a stamp still names its own day and week.
TEST_F(UserModelTest, AnOlderWallClockStampKeepsItsDayAndWeek) {
    ASSERT_TRUE(Clock::SetTimeZone("America/New_York"));
    const auto survivesUntil = [](DateTime utc) {
        Model().TaskDailyModels().at(0)->currentQuantity = 1;
        // A time built without a kind stands for the old form. The stamps are put in after the
        // accessor above, which would otherwise replace them with the present.
        Model().LastAsyncTime = DateTime(2026, 12, 30, 23);
        Model().LastWeeklyAsyncTime = DateTime(2026, 12, 30, 23);
        Model().SetPlayRubyAdvertiseTimeToday(3);
        Clock::ShiftWallClock(utc - Clock::UtcNow());
        return std::pair(Model().PlayRubyAdvertiseTimeToday() == 3,
                         Model().TaskDailyModels().at(0)->currentQuantity == 1);
    };
    // New York is five hours behind UTC in winter: 04:30 UTC is 23:30 on the 30th, the day of the
    // stamp, and 05:30 UTC is 00:30 on the 31st, a new day in the same week.
    EXPECT_EQ(survivesUntil({2026, 12, 31, 4, 30}), std::pair(true, true));
    EXPECT_EQ(survivesUntil({2026, 12, 31, 5, 30}), std::pair(false, true));
    EXPECT_EQ(survivesUntil({2027, 1, 1, 1}), std::pair(false, false));
}

TEST_F(UserModelTest, OnlyWeeklyGiftPacksCanBeBoughtAgain) {
    // Marks one purchase of each pack there is, so the weekly kind and the others go through the
    // same refresh.
    for (const GiftPackConfig& config : GiftPackConfigDatabase::Instance().GiftPackConfigs()) {
        Model().GiftPackModels().push_back(std::make_shared<GiftPackModel>(GiftPackModel{config.id, 1, 1}));
    }
    Clock::Advance(TimeSpan::FromDays(7));
    Model().CheckGiftPackRefresh();
    CrashAndReload();
    // Reads the stored list directly. The accessor could do the refresh itself and hide that the
    // reset had not been saved before the reload.
    ASSERT_TRUE(Model().m_giftPackModels && !Model().m_giftPackModels->empty());
    for (const auto& pack : *Model().m_giftPackModels) {
        EXPECT_EQ(pack->purchaseCount, pack->GetConfig()->type == GiftType::Weekly ? 0 : 1) << pack->packId;
    }
}

// The packs are bought on the first date, then read on the second; 2027-01-03 is a Sunday.
TEST_F(UserModelTest, AWeeklyPackComesBackInAnyOtherWeek) {
    struct Read {
        DateTime bought, read;
        bool back;
    };
    // The first four rows turn on the Sunday and on an earlier week, which counts as another one
    // too. In the last, Tuesday and Friday share a week but not a year.
    const Read reads[] = {
        {{2027, 1, 3, 12}, {2027, 1, 3, 20}, false},  {{2027, 1, 3, 12}, {2027, 1, 4, 9}, true},
        {{2027, 1, 6, 12}, {2027, 1, 10, 22}, false}, {{2027, 1, 6, 12}, {2026, 12, 30, 12}, true},
        {{2026, 12, 29, 12}, {2027, 1, 1, 12}, true},
    };
    ASSERT_TRUE(Clock::SetTimeZone("UTC"));
    for (const Read& read : reads) {
        Clock::ShiftWallClock(read.bought - Clock::UtcNow());
        // With the stamp empty, the accessor in the next statement stamps the date of purchase.
        // The packs are put in after that, so this first refresh does not touch them.
        Model().GiftPackLastSyncTime = {};
        Model().GiftPackModels() = {std::make_shared<GiftPackModel>(GiftPackModel{"202", 1, 1}),
                                    std::make_shared<GiftPackModel>(GiftPackModel{"101", 1, 1})};
        Clock::ShiftWallClock(read.read - Clock::UtcNow());
        const auto& packs = Model().GiftPackModels();
        EXPECT_EQ(packs[0]->purchaseCount == 0, read.back) << read.read.ToString();
        // Pack 101 is not weekly, so its purchase stays in each case, also where pack 202 comes
        // back.
        EXPECT_EQ(packs[1]->purchaseCount, 1) << read.read.ToString();
    }
}

// An account is the same only with the same platform and the very same id; a platform is listed once.
TEST_F(UserModelTest, BoundAccountsAreMatchedExactlyAndRemovingOneUnlistsItsPlatform) {
    UserModel record("u", "s");
    record.AddSNSUser({SNSPlatform::TapTap, "tap-1"});
    // The same account a second time adds nothing, so there are two accounts and one entry per
    // platform.
    record.AddSNSUser({SNSPlatform::TapTap, "tap-1"});
    record.AddSNSUser({SNSPlatform::Facebook, "fb-1"});
    EXPECT_EQ(record.BindedSNSUsers().size(), 2u);
    EXPECT_THAT(record.BindedSNSPlantforms(),
                testing::ElementsAre(SNSPlatform::TapTap, SNSPlatform::Facebook));
    EXPECT_FALSE(record.IsSNSUserExisted({SNSPlatform::TapTap, "TAP-1"}));
    // The id exists, but under the other platform, so platform and id have to match together.
    EXPECT_FALSE(record.IsSNSUserExisted({SNSPlatform::Facebook, "tap-1"}));

    record.RemoveSNSUser({SNSPlatform::TapTap, "tap-1"});
    EXPECT_FALSE(record.IsSNSUserExisted({SNSPlatform::TapTap, "tap-1"}));
    EXPECT_THAT(record.BindedSNSPlantforms(), testing::ElementsAre(SNSPlatform::Facebook));
    EXPECT_TRUE(record.IsSNSUserExisted({SNSPlatform::Facebook, "fb-1"}));
}

TEST_F(UserModelTest, FiveKindsEndTheMainTutorialEvenIfSomeAreLocked) {
    // The new player already has two kinds; with the two locked ones added there are four, one
    // short of the five that end the tutorial.
    World().AddLockedPlantConfigId(Kind(3).ConfigId);
    World().AddLockedPlantConfigId(Kind(4).ConfigId);
    EXPECT_FALSE(Model().HasTutorialFinished(TutorialPageMode::Main));
    World().AddLockedPlantConfigId(Kind(5).ConfigId);
    EXPECT_TRUE(Model().HasTutorialFinished(TutorialPageMode::Main));
    // The number of kinds ends the main tutorial alone; the lab's is still open.
    EXPECT_FALSE(Model().HasTutorialFinished(TutorialPageMode::Lab));
}

TEST_F(UserModelTest, EachTrackedRowIsReportedOnce) {
    // The values are single bits, 1, 16 and 16384 among them, so one number can hold a mark for
    // many rows at once.
    EXPECT_EQ(UserModel::GetUnlockWorldRowValue(2, 2), 1);
    EXPECT_EQ(UserModel::GetUnlockWorldRowValue(3, 4), 16);
    EXPECT_EQ(UserModel::GetUnlockWorldRowValue(7, 2), 0);
    // A row whose value is 0 has no bit to mark, so it never asks to be reported.
    EXPECT_FALSE(Model().NeedTrackUnlockWorldRow(7, 2));
    Model().AddUnlockWorldRow(6, 6);
    EXPECT_EQ(Model().UnlockWorldRowFlag, 16384);
    EXPECT_FALSE(Model().NeedTrackUnlockWorldRow(6, 6));
    // Marking one row leaves the others still to be reported.
    EXPECT_TRUE(Model().NeedTrackUnlockWorldRow(2, 2));
}

} // namespace
} // namespace Tavrelo::Game
