/*
 * Drives the game's saves against a real database file and checks what the file then holds, after
 * ordinary saves as well as after refused, cut short or killed ones and on damaged files. A test
 * changes the player in memory, queues a full or a partial save, and reads the result back with
 * Load, which builds a second player, or with Sql, which asks the file directly. Drain waits for
 * the queued writes and tells whether they succeeded. Much rests on FileVersion, which a full save
 * raises by one and a partial save leaves alone.
 */
#include "collection/rules/WarehouseModel.h"
#include "device/KeyStore.h"
#include "energy/rules/EnergyModel.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Random.h"
#include "engine/sql/Database.h"
#include "framework/LogUtil.h"
#include "state/storage/DBController.h"
#include "support/ExpectedError.h"
#include "support/FullDisk.h"
#include "support/PlayerTest.h"

#include <csignal>
#include <thread>

#include <sys/wait.h>

namespace Tavrelo::Game {
namespace {

using testing::ElementsAre;

class SaveTest : public PlayerTest {
protected:
    static std::shared_ptr<UserModel> Load() { return UserContext::LoadUserModelFromCache_DB(USER_ID); }

    // Changes the file behind the game's back.
    static std::vector<Database::Row> Sql(const std::string& sql) {
        // The game's connection is closed first, so the statement meets none of its locks. The
        // closed connection also takes with it the memory of which rows it wrote, so the next full
        // save writes every row; tests that count writes have to reckon with that.
        DBController::DisposeUserConnection();
        return Database(DBController::GetUserDBPath(USER_ID)).Query(sql);
    }
};

TEST_F(SaveTest, ALatePlayerSurvivesFieldForField) {
    Grants::Kinds(120);
    PlantGrown(3, 2);
    Model().HolidayDataCountes = {4, 5, 6};
    Model().SetEventStartTime(AppContext::UtcNow().ToBinary());
    // Quotes of both kinds and a character of several bytes would show a statement or a JSON text
    // put together without escaping.
    Model().userName = "O'Fern \"花\"";
    PassTime(600);
    User().SaveUserModel_DB_All();

    // Both players go through ToJson, so a member that it writes and the file loses or alters is
    // reported by its name.
    const Json saved = ToJson(Model());
    const Json loaded = ToJson(*Load());
    for (const auto& [name, value] : saved.GetMembers()) {
        // The sales come with each login.
        if (name != "m_onSellCache") {
            EXPECT_EQ(loaded[name].Dump(), value.Dump()) << name;
        }
    }
    // The number of columns is pinned: a column added to the UserModel table or taken from it has
    // to change it here too.
    EXPECT_EQ(Sql("select count(*) from pragma_table_info('UserModel')")[0][0], 254);
    // A structured column holds the JSON text of its field.
    std::vector<std::string> structured;
    for (const DBColumn& column : DBUserModel::Table().columns) {
        if (column.type == DBColumn::Type::JsonText && saved.Has(column.name)) {
            structured.push_back(column.name);
        }
    }
    // Without this floor, a list that had shrunk to a few columns would let the comparison below
    // pass having checked next to nothing.
    ASSERT_GT(structured.size(), 10u);
    // Each name stands in double quotes, so that one that is also an SQL keyword is still read as
    // a column.
    const Database::Row texts = Sql("select \"" + Join(structured, "\",\"") + "\" from UserModel").at(0);
    for (size_t i = 0; i < structured.size(); ++i) {
        // Dump gives the JSON text of the field, and the outer Json makes a plain string of it,
        // which is how a text column comes back from a query.
        EXPECT_EQ(texts[i], Json(saved[structured[i]].Dump())) << structured[i];
    }
    // Neither a row for the empty place nor a State stored as text may be found.
    EXPECT_EQ(
        Sql("select Id, State from PlantModel where Id = 'P_NULL' or typeof(State) != 'integer'").size(), 0u);
}

TEST_F(SaveTest, AFailedSaveKeepsTheOldStateWholeAndTheNextOneWorks) {
    const PlantPtr merged = Plant(1);
    User().SaveUserModel_DB_All();
    const std::int64_t version = Model().FileVersion;
    // The trigger refuses the update of the player's row. The removal of the plant's row belongs
    // to the same save, so it has to be undone along with it.
    Sql("create trigger refuse before update on UserModel begin select raise(abort, 'no room'); end");

    const int position = World().GetPositionOfPlant(merged);
    // The plant leaves the world in memory before the save. Were only half of the save kept, the
    // loaded world would name a plant without a row, or miss one that still has its row.
    World().RemovePlantFromThisWorld(merged);
    {
        const ExpectedError failure("no room");
        User().SaveAndDeletePlants({merged});
        EXPECT_FALSE(DBController::Drain());
    }
    EXPECT_EQ(Load()->FileVersion, version);
    EXPECT_EQ(Load()->CurrentWorld()->Plants[position]->Id, merged->Id);
    ASSERT_TRUE(DBController::Failing());
    EXPECT_EQ(DBController::Failing()->file, DBController::GetUserDBPath(USER_ID));

    Sql("drop trigger refuse");
    // The same call is made again with nothing else prepared: the failed attempt must not have
    // used up the deletion, and the success has to clear Failing.
    User().SaveAndDeletePlants({merged});
    EXPECT_EQ(Sql("select 1 from PlantModel where Id = '" + merged->Id + "'").size(), 0u);
    EXPECT_FALSE(DBController::Failing());
}

// The file that a full save failed to write holds an older whole state, which a part written over it would
// mix with pieces of the newer one: until a full save lands, a part already queued is dropped and a later one
// is made whole.
TEST_F(SaveTest, AfterAFailedFullSaveOnlyAFullSaveWritesTheFile) {
    // Puts name, description and version into one text, such as Fern/Moved/7. NULL reads as empty,
    // so a row with neither gives two slashes and the version.
    const auto Saved = [] {
        return Sql("select ifnull(userName, '') || '/' || ifnull(\"desc\", '') || '/' || FileVersion from "
                   "UserModel")[0][0]
            .StringOr();
    };
    User().SaveUserModel_DB_All();
    ASSERT_TRUE(DBController::Drain());
    const std::int64_t version = Model().FileVersion;
    // The trigger fires only for an update that sets desc. The full save is refused, while a save
    // of userName alone would get through; so a name found in the file below would mean that the
    // queued part was written after all.
    Sql("create trigger refuse before update of \"desc\" on UserModel begin select raise(abort, 'no room'); "
        "end");
    Model().desc = "Moved";
    Model().userName = "Fern";
    {
        const ExpectedError failure("no room");
        User().SaveUserModel_DB_All();
        User().SaveUserColumns({"userName"});
        EXPECT_FALSE(DBController::Drain());
    }
    EXPECT_EQ(Saved(), "//" + std::to_string(version));

    Sql("drop trigger refuse");
    User().SaveUserColumns({"userName"});
    ASSERT_TRUE(DBController::Drain());
    // The refused full save had already raised the version in memory by one, and the part that was
    // made whole raises it again. From version 5 the file therefore goes straight to 7, and it
    // gains the description that nobody asked for in the second call.
    EXPECT_EQ(Saved(), "Fern/Moved/" + std::to_string(version + 2));
    // Once it has, a part is a part again.
    Model().userName = "Alder";
    User().SaveUserColumns({"userName"});
    ASSERT_TRUE(DBController::Drain());
    // The version has not moved, which shows that this save wrote its column and was not made
    // whole.
    EXPECT_EQ(Load()->FileVersion, version + 2);
    EXPECT_EQ(Load()->userName, "Alder");
}

// A disk with room for the journal and none for the file's growth takes some of the save's pages before it
// fails, and the save is rolled back: the file holds what it held, and its time, by which the garden played
// last is found, says so as well.
TEST_F(SaveTest, ASaveThatFindsNoRoomLeavesTheFileAndItsTimeAsTheyWere) {
    User().SaveUserModel_DB_All();
    ASSERT_TRUE(DBController::Drain());
    const Path file = DBController::GetUserDBPath(USER_ID);
    const auto written = std::filesystem::last_write_time(file);
    // Forty thousand letters fill about ten pages of 4096 bytes, so the save cannot do without
    // growing the file past the size it has now.
    Model().desc = std::string(40'000, 'x');
    {
        const FullDisk full(std::filesystem::file_size(file));
        const ExpectedError failure("The save failed");
        User().SaveUserModel_DB_All();
        EXPECT_FALSE(DBController::Drain());
    }
    // Load comes after this check, so that nothing but the failed save can have touched the time.
    EXPECT_EQ(std::filesystem::last_write_time(file), written);
    EXPECT_EQ(Load()->desc, "");
}

TEST_F(SaveTest, AFullSaveWritesOnlyTheRowsThatChangedSinceItsLast) {
    const PlantPtr first = Plant(1);
    const PlantPtr second = Plant(2);
    User().SaveUserModel_DB_All();
    ASSERT_TRUE(DBController::Drain());
    // The count is kept in the file itself, as each Sql call works on a connection of its own and
    // a temporary table would be gone with it.
    Sql("create table Writes (n integer)");
    Sql("insert into Writes values (0)");
    Sql("create trigger counted after update on PlantModel begin update Writes set n = n + 1; end");
    const auto saveAll = [] {
        User().SaveUserModel_DB_All();
        ASSERT_TRUE(DBController::Drain());
    };
    // Looking at the file closes the game's connection, which then forgets what it wrote.
    const int everyPlant = Sql("select count(*) from PlantModel")[0][0].AsInt();
    ASSERT_GE(everyPlant, 2);
    // The first of these saves runs on a new connection and updates every plant, the second finds
    // nothing changed, and the third writes the one plant altered in between. With 12 plants, n is
    // 12 + 0 + 1 = 13.
    saveAll();
    saveAll();
    first->showNEW = !first->showNEW;
    saveAll();
    EXPECT_EQ(Sql("select n from Writes")[0][0].AsInt(), everyPlant + 1);
    // The same moment of another kind is written otherwise.
    saveAll();
    const bool isUtc = first->CheckPointTime.Kind() == DateTimeKind::Utc;
    first->CheckPointTime =
        first->CheckPointTime.WithKind(isUtc ? DateTimeKind::Unspecified : DateTimeKind::Utc);
    saveAll();
    // To the 13 of the example come 12 for the new connection and 1 for the changed kind, which
    // makes 26, or twice 12 plus 2.
    EXPECT_EQ(Sql("select n from Writes")[0][0].AsInt(), everyPlant * 2 + 2);

    // A row that a task deleted is written again, though it holds what was last written.
    const int position = World().GetPositionOfPlant(second);
    World().RemovePlantFromThisWorld(second);
    User().SaveAndDeletePlants({second});
    ASSERT_TRUE(DBController::Drain());
    World().AddPlantIntoThisWorld(second, position);
    // The deletion must also clear what is remembered of the row. Otherwise the save would pass
    // the plant over as unchanged, and the world would name a plant that has no row.
    saveAll();
    EXPECT_EQ(Sql("select 1 from PlantModel where Id = '" + second->Id + "'").size(), 1u);
    EXPECT_EQ(Load()->CurrentWorld()->Plants[position]->Id, second->Id);
}

TEST_F(SaveTest, ARowTakenAsACopyHoldsWhatTheSnapshotFound) {
    const PlantPtr plant = Plant(1);
    std::vector<Json> found;
    for (const DBColumn& column : DBPlantModel::Table().columns) {
        // The getters read the live plant, which gives the values of this moment to compare with
        // later.
        found.push_back(column.get(plant.get()));
    }
    DBPlantModel row = GetDBPlantModelFromPlantModel(*plant);
    EXPECT_EQ(row.Id(), plant->Id);
    plant->showNEW = !plant->showNEW;
    plant->CheckPointTime = plant->CheckPointTime.AddSeconds(5);
    // The values are worked out only after the plant has changed. That they equal the earlier ones
    // shows that the row reads its own copy and no longer the plant, so a change made while a save
    // waits cannot slip into it.
    row.WorkOutValues();
    EXPECT_EQ(row.values, found);
    EXPECT_FALSE(row.IsAlike(GetDBPlantModelFromPlantModel(*plant)));
    // Two rows of an unchanged plant are alike without WorkOutValues having been called on either.
    EXPECT_TRUE(GetDBPlantModelFromPlantModel(*plant).IsAlike(GetDBPlantModelFromPlantModel(*plant)));
}

// A file may be damaged where the load did not look; the state in memory is whole all the same.
class DamagedSaveTest : public SaveTest {
protected:
    // Saves the player and spoils the file beyond its first page.
    Path SaveAndDamage() {
        Plant(1);
        User().SaveUserModel_DB_All();
        EXPECT_TRUE(DBController::Drain());
        // The connection is closed before the bytes change, since an open one might go on
        // answering from pages it has in memory.
        DBController::DisposeUserConnection();
        const Path file = DBController::GetUserDBPath(USER_ID);
        std::string bytes = Files::Read(file).value();
        constexpr size_t PAGE = 4096;
        EXPECT_GT(bytes.size(), 3 * PAGE);
        // The first page holds the header, so the file still opens as a database and the damage
        // shows only when a later page is read. The size check before it makes sure that there are
        // such pages.
        std::fill(bytes.begin() + PAGE, bytes.end(), '\xee');
        EXPECT_TRUE(Files::Write(file, bytes));
        return file;
    }
};

TEST_F(DamagedSaveTest, AFullSaveSetsTheFileAsideAndStartsANewOne) {
    const Path file = SaveAndDamage();
    // This plant exists only in memory. Finding it below shows that the new file was written from
    // the state in memory and not from what could be rescued.
    Plant(2);
    User().SaveUserModel_DB_All();
    // Meeting the damage does not count as a failed save: the state was written in full, to a new
    // file, before Drain returned.
    EXPECT_TRUE(DBController::Drain());
    EXPECT_TRUE(Files::Exists(file.string() + "_backup"));
    EXPECT_EQ(Load()->FileVersion, Model().FileVersion);
    EXPECT_EQ(Load()->CurrentWorld()->Plants[1]->ConfigId, Kind(2).ConfigId);
}

// A new file that held only the part would hold no player, and a kill before the next full save would lose
// all; so the damaged file stays until the next save, which is a full one.
TEST_F(DamagedSaveTest, APartLeavesTheFileForTheNextSaveToReplaceInFull) {
    const Path file = SaveAndDamage();
    const std::int64_t version = Model().FileVersion;
    Model().userName = "Fern";
    User().SaveUserColumns({"userName"});
    // The part is given up and reported as a failure, yet the file is neither moved nor replaced.
    EXPECT_FALSE(DBController::Drain());
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_FALSE(Files::Exists(file.string() + "_backup"));

    Plant(2);
    // Only one column is asked for, but the load below finds a higher version and the second
    // plant, neither of which a part writes.
    User().SaveUserColumns({"userName"});
    EXPECT_TRUE(DBController::Drain());
    EXPECT_TRUE(Files::Exists(file.string() + "_backup"));
    const std::shared_ptr<UserModel> loaded = Load();
    ASSERT_TRUE(loaded);
    EXPECT_GT(loaded->FileVersion, version);
    EXPECT_EQ(loaded->userName, "Fern");
    EXPECT_EQ(loaded->CurrentWorld()->Plants[1]->ConfigId, Kind(2).ConfigId);
}

TEST_F(SaveTest, AKilledProcessLeavesExactlyOneOfItsSavedStates) {
    const PlantPtr plant = Plant(1);
    // Marks the plant and the warehouse with the version that the coming save will get. At version
    // 7 the mark is 8 and the save raises FileVersion to 8, so the three numbers agree in the file
    // only if they come from one save.
    const auto saveMarked = [&] {
        const int mark = static_cast<int>(Model().FileVersion) + 1;
        plant->SynthesisNeedSeconds = mark;
        Model().GetWarehouseModel().Level = mark;
        User().SaveUserModel_DB_All();
        DBController::Drain();
    };
    saveMarked();
    const std::int64_t firstVersion = Model().FileVersion;
    for (int round = 0; round < 25; ++round) {
        // A fork carries over the calling thread alone. With the database thread still running,
        // the child could inherit its locks held, with nobody to release them.
        DBController::StopDBWorker();
        const pid_t child = fork();
        // The child saves without end and leaves this loop only by being killed; the parent, whose
        // value is the child's id, never enters it.
        while (child == 0) {
            saveMarked();
        }
        // A wait between about 1 and 60 milliseconds lets the kills fall at different moments of a
        // save from round to round.
        std::this_thread::sleep_for(std::chrono::microseconds(Random::Shared().Range(1000, 60'000)));
        kill(child, SIGKILL);
        // The child has to be gone, and its locks on the file with it, before the parent opens the
        // file.
        waitpid(child, nullptr, 0);

        const auto loaded = Load();
        ASSERT_EQ(loaded->GetWarehouseModel().Level, loaded->FileVersion);
        ASSERT_EQ(loaded->CurrentWorld()->Plants[World().GetPositionOfPlant(plant)]->SynthesisNeedSeconds,
                  loaded->FileVersion);
        // Equality is allowed, as a child killed before its first save was complete leaves the
        // file at the version it started from.
        ASSERT_GE(loaded->FileVersion, Model().FileVersion);
        // The child counted in its own memory, so the parent takes the version from the file; the
        // next child then goes on from there.
        Model().FileVersion = loaded->FileVersion;
    }
    // At least one child must have completed a save, or the rounds would have tested nothing but
    // the file from the start.
    EXPECT_GT(Model().FileVersion, firstVersion);
}

TEST_F(SaveTest, APartialSaveWritesOnlyItsColumnsUnlessNothingIsSavedYet) {
    UserContext::DeleteUserModelFile_DB(USER_ID);
    Model().userName = "first";
    // The file was just deleted, and a part alone would make a player of a single column. The save
    // therefore writes everything, which is why the name is found though only IsRated was named.
    User().SaveUserColumns({"IsRated"});
    ASSERT_TRUE(Load());
    EXPECT_EQ(Load()->userName, "first");

    Model().userName = "second";
    Model().IsRated = true;
    User().SaveUserColumns({"IsRated"});
    EXPECT_TRUE(Load()->IsRated);
    // The second name was changed in memory but not named in the save, so the file keeps the
    // first.
    EXPECT_EQ(Load()->userName, "first");
}

// Saves queued one after the other, full and partial, are written in that order, so the last one queued
// decides what the file holds.
TEST_F(SaveTest, SavesAreWrittenInTheOrderTheyWereQueued) {
    User().SaveUserModel_DB_All();
    ASSERT_TRUE(DBController::Drain());
    const auto saveName = [](const std::string& name, bool isFull) {
        Model().userName = name;
        if (isFull) {
            User().SaveUserModel_DB_All();
        } else {
            User().SaveUserColumns({"userName"});
        }
    };
    const struct {
        bool isLastFull;
        const char* kept;
    } cases[] = {{false, "partial after full"}, {true, "full after partial"}};
    for (const auto& [isLastFull, kept] : cases) {
        // Queues one save of the other kind and then two of the kind under test: full, part, part
        // in the first case and part, full, full in the second. Drain comes only after the third,
        // so they may wait in the queue together.
        saveName("first", !isLastFull);
        saveName("second", isLastFull);
        saveName(kept, isLastFull);
        const std::int64_t version = Model().FileVersion;
        ASSERT_TRUE(DBController::Drain());
        EXPECT_EQ(Load()->userName, kept);
        // Only full saves raise the version, so the number in memory is found in the file only if
        // the last full save was written, even where a part came after it.
        EXPECT_EQ(Load()->FileVersion, version) << kept;
    }
}

TEST_F(SaveTest, DamageIsToldApartFromABusyDisk) {
    for (const char* damage :
         {"update UserModel set passModel = '{oops'", "update UserModel set LastAsyncTime = '\"never\"'",
          "delete from WorldModel"}) {
        // The save puts right what the round before spoiled, so each load meets one kind of
        // damage: broken JSON, a date that is none, or a player without worlds.
        User().SaveUserModel_DB_All();
        Sql(damage);
        EXPECT_ANY_THROW(Load()) << damage;
    }
    User().SaveUserModel_DB_All();
    DBController::DisposeUserConnection();
    Database other(DBController::GetUserDBPath(USER_ID));
    // An exclusive transaction on another connection keeps readers out as well. The file is whole
    // and may be read later, so the load must not call it damaged.
    other.Execute("begin exclusive");
    EXPECT_THROW(Load(), DatabaseUnavailable);
    other.Execute("rollback");

    Database reader(DBController::GetUserDBPath(USER_ID), Database::Mode::ReadOnly);
    EXPECT_THROW(reader.Execute("delete from UserModel"), DatabaseReadOnly);
    DBController::DisposeUserConnection();
    std::filesystem::remove(DBController::GetUserDBPath(USER_ID));
    // A folder in the file's place can never be opened as a database, so it counts as damage and
    // not as a disk that is busy for the moment.
    std::filesystem::create_directory(DBController::GetUserDBPath(USER_ID));
    EXPECT_THROW(Load(), DatabaseDamaged);
    std::filesystem::remove(DBController::GetUserDBPath(USER_ID));
    // SQLite itself takes a file of no bytes for a new, empty database, so the load has to tell
    // this case by its own check.
    ASSERT_TRUE(Files::Write(DBController::GetUserDBPath(USER_ID), ""));
    EXPECT_THROW(Load(), DatabaseDamaged);
}

// An empty file can only be one that lost what it held, as a file that is being made has a name of its own
// until it is whole.
TEST_F(SaveTest, AFileThatCannotBeMadeWholeLeavesNothingBehind) {
    const Path file = DBController::GetUserDBPath(USER_ID);
    DBController::DisposeUserConnection();
    std::filesystem::remove(file);
    {
        const FullDisk full;
        EXPECT_THROW(DBController::CheckThenPrepareUserDB(USER_ID), DatabaseUnavailable);
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    // The unfinished file under its working name has to go too, not only the one under the final
    // name.
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-new"));

    // With room on the disk again, an ordinary save makes the file anew, with no trace of the
    // failed attempt in its way.
    User().SaveUserModel_DB_All();
    EXPECT_EQ(Load()->Id, USER_ID);
}

TEST_F(SaveTest, AnOlderFileGainsItsMissingColumnsEmpty) {
    // The flag is saved as true, so a false after the load can only come from the column that was
    // dropped.
    Model().IsRated = true;
    User().SaveUserModel_DB_All();
    // The columns are a flag, a number, a date, a structured field and a text, as each sort has
    // its own empty value: false, 0, never or no object.
    for (const char* column : {"IsRated", "userLevel", "LastAsyncTime", "passModel", "userName"}) {
        Sql(fmt::format("alter table UserModel drop column {}", column));
    }
    const auto loaded = Load();
    EXPECT_FALSE(loaded->IsRated);
    EXPECT_EQ(loaded->userLevel, 0);
    EXPECT_TRUE(loaded->LastAsyncTime.IsNever());
    EXPECT_FALSE(loaded->passModel);
}

// Text that starts empty is stored empty, text that is none is NULL, and so is a column without a source.
TEST_F(SaveTest, ANewPlayersRowTellsEmptyTextFromNone) {
    User().SaveUserModel_DB_All();
    const Database::Row row =
        Sql("select \"desc\", FitbitToken, tokenIssued, m_BindedSNSUsers, LastAsyncTime, hasLine9Display, "
            "g_lastSkinStoreTickTime, m_onSellSkinModels, TrackingTotalCompletedWorldOrders from UserModel")
            .at(0);
    // A bare Json() is NULL, while "null" is the four-letter text that a structured column holds
    // for a field without a value. The date carries its own quotes because it is stored as JSON
    // text too.
    EXPECT_THAT(row, ElementsAre(Json(""), Json(""), Json(), Json("null"),
                                 Json("\"0001-01-01T00:00:00.0000000\""), Json(0), Json(), Json(), Json(0)));
    EXPECT_EQ(Load()->desc, "");
}

TEST_F(SaveTest, WorldsComeBackByTheirListAndAStoredSuperPlantIsOneObject) {
    Grants::Kinds(45);
    User().SaveUserModel_DB_All();
    auto& worlds = Model().Worlds();
    ASSERT_EQ(worlds.size(), 3u);
    // The list now names the third world before the first and leaves out the second. The load has
    // to follow it, whatever order the rows have and whichever rows are still there.
    worlds = {worlds[2], worlds[0]};
    const auto super = std::make_shared<PlantModel>(Kind(2).ConfigId);
    worlds[1]->VariationPlants[2] = super;
    Model().GetWarehouseModel().Plants.push_back(super);
    User().SaveUserModel_DB_All();

    const auto loaded = Load();
    ASSERT_EQ(loaded->Worlds().size(), 2u);
    EXPECT_EQ(loaded->Worlds()[0]->Id, worlds[0]->Id);
    // Pointers are compared, not ids: with two objects for one plant, a change made through the
    // world would not reach the warehouse.
    EXPECT_EQ(loaded->Worlds()[1]->VariationPlants.at(2), loaded->GetWarehouseModel().Plants.back());
}

// A plant that stands in a world and in the warehouse at once has one row; an empty place has none, whatever
// id it was given, and is left with the placeholder's.
TEST_F(SaveTest, EachPlantIsWrittenOnceAndAnEmptyPlaceNever) {
    const PlantPtr planted = Plant(1);
    Model().GetWarehouseModel().Plants.push_back(planted);
    const auto empty = std::make_shared<PlantModel>("");
    // The plant has an id like a real one, but its empty ConfigId makes it an empty place.
    empty->SetId("stray");
    const auto place = std::ranges::find_if(
        World().Plants, [](const PlantPtr& plant) { return PlantModel::IsNullPlantModel(plant); });
    ASSERT_NE(place, World().Plants.end());
    *place = empty;

    const auto written = UserContext::GetAllPlantsNeedUpdateIntoDB(Model());
    EXPECT_EQ(std::ranges::count(written, planted), 1);
    EXPECT_EQ(std::ranges::count(written, empty), 0);
    EXPECT_EQ(empty->Id, PlantModel::PLANT_ID_NullPlantModel);

    // Listing the plants has just put the placeholder's id back, so the stray id is set again for
    // the save to meet it as well.
    empty->SetId("stray");
    User().SaveUserModel_DB_All();
    EXPECT_THAT(Sql("select count(*) from PlantModel where Id = '" + planted->Id + "'"),
                ElementsAre(ElementsAre(Json(1))));
    EXPECT_THAT(Sql("select count(*) from PlantModel where Id in ('stray', 'P_NULL')"),
                ElementsAre(ElementsAre(Json(0))));
}

// Only the files that exist are set aside.
TEST_F(SaveTest, ABackupMovesTheDatabaseAndLeavesAMissingJournalMissing) {
    // The journal goes only once the saves of the set-up are written, or one of them would lose it mid-write.
    DBController::Drain();
    const Path file = DBController::GetUserDBPath(USER_ID);
    const std::string journal = file.string() + "-journal";
    std::filesystem::remove(journal);
    // A backup from an earlier time is in the way, and the move has to replace it rather than fail
    // or keep it.
    ASSERT_TRUE(Files::Write(file.string() + "_backup", "older copy"));

    UserContext::BackupUserDBFile(USER_ID);
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_TRUE(Files::Exists(file.string() + "_backup"));
    EXPECT_NE(Files::Read(file.string() + "_backup"), "older copy");
    EXPECT_FALSE(Files::Exists(journal));
    EXPECT_FALSE(Files::Exists(journal + "_backup"));
}

// A plant whose row is gone leaves its place empty, unless none of the world's plants has a row: then the ids
// stay for a later load to find.
TEST_F(SaveTest, APlantWithoutItsRowLoadsAsAnEmptyPlace) {
    const PlantPtr kept = Plant(1);
    const PlantPtr lost = Plant(2);
    const int keptAt = World().GetPositionOfPlant(kept);
    const int lostAt = World().GetPositionOfPlant(lost);
    User().SaveUserModel_DB_All();

    Sql("delete from PlantModel where Id = '" + lost->Id + "'");
    auto loaded = Load();
    const WorldModel& world = *loaded->CurrentWorld();
    EXPECT_EQ(world.Plants.at(keptAt)->Id, kept->Id);
    EXPECT_TRUE(PlantModel::IsNullPlantModel(world.Plants.at(lostAt)));
    // Other plants of this world still have rows, so the lost id is given up in PlantIds too and
    // not just in Plants.
    EXPECT_EQ(world.PlantIds.at(lostAt), PlantModel::PLANT_ID_NullPlantModel);

    Sql("delete from PlantModel");
    loaded = Load();
    const WorldModel& bare = *loaded->CurrentWorld();
    EXPECT_TRUE(
        std::ranges::all_of(bare.Plants, [](const PlantPtr& plant) { return plant->IsNullPlantModel(); }));
    EXPECT_EQ(bare.PlantIds.at(keptAt), kept->Id);
    EXPECT_EQ(bare.PlantIds.at(lostAt), lost->Id);
}

TEST_F(SaveTest, AnEmptyEnergyTableGivesANewStepsContainerSavedUnderItsKey) {
    // A new container has level 1, as the last check shows, so level 4 tells a stored one from one
    // made by the load.
    Model().GetEnergyModel().StepsCollectionLevel = 4;
    User().SaveUserModel_DB_All();
    Sql("delete from EnergyModel");

    const auto loaded = Load();
    EXPECT_EQ(ToJson(loaded->GetEnergyModel()).Dump(), ToJson(EnergyModel()).Dump());
    // Writes the loaded player itself, so that the container made by the load has to bring the
    // right key for its row.
    UserContext::CommitUserModel_DB_All(*loaded);
    EXPECT_THAT(Sql("select Id, StepsCollectionLevel from EnergyModel"),
                testing::ElementsAre(testing::ElementsAre(Json("energy_001"), Json(1))));
}

TEST_F(SaveTest, SecretsAreSealedAndALostKeyLosesOnlyThem) {
    Model().token = "login-secret";
    User().SaveUserModel_DB_All();
    EXPECT_EQ(Load()->token, "login-secret");
    // The raw bytes of the whole file are searched, which would also find a copy of the secret
    // left outside its column.
    EXPECT_THAT(Files::Read(DBController::GetUserDBPath(USER_ID)).value(),
                testing::Not(testing::HasSubstr("login-secret")));

    Sql("update UserModel set FitbitToken = 'from an old file'");
    // Without the key the sealed token cannot be opened and loads as empty, and the load goes on.
    // The text written by hand was never sealed, so it is passed on as it stands.
    Device::Service<Device::KeyStore>().Remove("database");
    EXPECT_EQ(Load()->token, "");
    EXPECT_EQ(Load()->FitbitToken, "from an old file");
}

TEST_F(SaveTest, AUserIdCannotLeaveTheDataFolder) {
    for (const char* id : {"", "../other", "a/b"}) {
        // The id becomes part of a path, so an empty one or one with a separator is refused
        // outright instead of being altered to fit.
        EXPECT_THROW(DBController::CheckThenPrepareUserDB(id), std::invalid_argument) << id;
    }
}

TEST_F(SaveTest, ATaskNamesItsKindItsRowsAndItsColumns) {
    const DBUserModel user = GetDBUserModelFromUserModel(Model());
    const DBModel plant{&DBPlantModel::Table()};
    struct Case {
        DBTask task;
        std::string text;
    };
    // The text takes the kind from the first row alone, so a plant followed by the player reads as
    // DBPlantModel with a count of 2. A task that names no columns says that it means all of them.
    const std::vector<Case> cases{
        {{DBTaskType::UpdateOrInsert, "a.db", {user}, {"IsRated", "userName"}},
         "[DBTask] UpdateOrInsert: DBUserModel IsRated,userName"},
        {{DBTaskType::UpdateOrInsertAll, "a.db", {plant}},
         "[DBTask] UpdateOrInsertAll: DBPlantModel count: 1  all colNames"},
        {{DBTaskType::UpdateOrInsertAll, "a.db", {plant, user}},
         "[DBTask] UpdateOrInsertAll: DBPlantModel count: 2  all colNames"},
        {{.type = DBTaskType::Delete, .dbPath = "a.db", .deletions = {plant}},
         "[DBTask] Delete: DBPlantModel  all colNames"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(row.task.ToString(), row.text);
    }
}

TEST_F(SaveTest, TheDatabaseThreadTellsEachPassOfItsLoop) {
    ASSERT_TRUE(DBController::Drain());
    // The hook may be called from the database thread as well as from this one, so the lines need
    // a lock.
    std::mutex guard;
    std::vector<std::string> lines;
    const Log::Hook hook([&](Log::Level, const std::string& text) {
        const std::scoped_lock lock(guard);
        // After the thread's name and the caller's.
        lines.push_back(text.substr(text.find(" : ", text.find(" : ") + 3) + 3));
    });
    LogUtil::ActiveFlags = SectionFlags::DB;
    DBController::UpdateOrInsert(USER_ID, GetDBUserModelFromUserModel(Model(), {"IsRated"}), {"IsRated"});
    ASSERT_TRUE(DBController::Drain());
    LogUtil::ActiveFlags = SectionFlags::None;
    const std::scoped_lock lock(guard);
    // The first DoWork takes the only task, hence 0 remaining before it is carried out. The second
    // finds the queue empty, and the thread goes back to waiting.
    EXPECT_THAT(lines, ElementsAre("enqueue task : 1 task = [DBTask] UpdateOrInsert: DBUserModel IsRated",
                                   "trigered ..", "DoWork ..", "Remain task : 0", "exec begin ..",
                                   "exec end ..", "DoWork ..", "Remain task : 0", "wait .."));
}

TEST_F(SaveTest, DeletionsRemoveExactlyTheirRows) {
    for (const int order : {1, 2, 3, 4}) {
        Plant(order);
    }
    User().SaveUserModel_DB_All();
    ASSERT_TRUE(DBController::Drain());
    std::vector<DBPlantModel> rows = DBController::QueryAll<DBPlantModel>(USER_ID);
    ASSERT_GE(rows.size(), 3u);
    DBController::DeleteAll(USER_ID, {rows[0], rows[1]});
    DBController::Delete(USER_ID, rows[2]);
    // Deleting a row that is already gone is no error and removes nothing more, so four requests
    // take away three rows.
    DBController::Delete(USER_ID, rows[2]);
    ASSERT_TRUE(DBController::Drain());
    EXPECT_EQ(DBController::Count<DBPlantModel>(USER_ID), static_cast<int>(rows.size()) - 3);
    EXPECT_EQ(DBController::Count<DBUserModel>(USER_ID), 1);
}

TEST_F(SaveTest, AWorldsPictureOffsetsLieStrictlyBetweenItsLevelAndTheNext) {
    std::filesystem::remove(DBController::plantsInfoDBPath_To());
    {
        // The block closes this connection before the game opens the file, which holds no rows but
        // the six written here.
        Database offsets(DBController::plantsInfoDBPath_To());
        offsets.Execute(
            "create table PlantCropOffset (key_id integer primary key, offset_X float, offset_Y float)");
        for (const int key : {29999, 30000, 30001, 31234, 39999, 40000}) {
            offsets.Execute("insert into PlantCropOffset values (?, ?, 0.5)", {key, key / 10000.0});
        }
    }
    std::vector<int> keys;
    for (const PlantCropOffset& row : DBController::GetPlantsCropOffsets(3)) {
        keys.push_back(row.key_id);
    }
    // Level 3 takes the keys above 30000 and below 40000; both bounds are in the table to show
    // that they are left out.
    EXPECT_THAT(keys, testing::UnorderedElementsAre(30001, 31234, 39999));
    EXPECT_TRUE(DBController::GetPlantsCropOffsets(7).empty());
}

} // namespace
} // namespace Tavrelo::Game
