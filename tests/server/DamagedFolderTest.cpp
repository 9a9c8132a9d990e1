#include "app/AppTest.h"
#include "engine/sql/Database.h"
#include "server/ServerCalls.h"
#include "soak/process/ServerProcess.h"
#include "state/rules/Player.h"
#include "state/storage/SaveObserver.h"
#include "support/ExpectedError.h"
#include "support/FullDisk.h"

// The game's data folder damaged, or taken from server to server, against the server's own program: the
// player's garden is found where it still is, the server's copy takes its place where it is not, and the
// player hears of it; a server that the folder comes back to knows it as the member it was there.
namespace Tavrelo::Game::DamagedFolder {
namespace {

using namespace ServerCalls;

class DamagedFolder : public AppTest {
protected:
    void SetUp() override {
        first.Start();
        options.server = Url(first);
    }
    void TearDown() override {
        AppTest::TearDown();
        first.Stop();
        second.Stop();
        newServer.Stop();
    }

    static std::string Url(const Soak::ServerProcess& server, const char* host = "127.0.0.1") {
        return fmt::format("http://{}:{}", host, server.Port());
    }

    // A garden that the server holds a copy of, with what only the phone holds since. Gives the player's id.
    std::string MakeGarden() {
        Start();
        Model().userName = "Fern";
        Model().currencyProperty()[CurrencyType::Ruby].Earned = 370;
        App().MemberUpdate(true);
        RunFrames(30);
        EXPECT_FALSE(User().IsNeededUploadData());
        Model().currencyProperty()[CurrencyType::Ruby].Earned = 400;
        User().SaveUserModel_DB_All();
        const std::string id = Model().Id;
        game.reset();
        return id;
    }

    // The garden made at the first server is played on at the second, and taken up back at the first, as the
    // member it was there, on a disk too full for the garden, which has grown since: every save fails, and
    // that member's file holds its older copy still. Gives that file. The game runs meanwhile on that disk
    // after the take-up, if given, and before is done before it.
    Path TakeUpOnAFullDisk(const std::function<void()>& meanwhile = {},
                           const std::function<void()>& before = {}) {
        options.server = Url(first);
        const std::string atFirst = MakeGarden();
        const Path firstFile = options.dataDir / (atFirst + ".db");
        options.server = Url(second);
        Start();
        Model().userName = "Moved";
        Model().desc = std::string(40'000, 'x');
        User().SaveUserModel_DB_All();
        game.reset();

        options.server = Url(first);
        {
            const FullDisk full(std::filesystem::file_size(firstFile));
            const ExpectedError failed("The save failed");
            if (before) {
                before();
            }
            Start();
            EXPECT_EQ(Model().Id, atFirst);
            EXPECT_EQ(Model().userName, "Moved");
            // A part of the garden fits where the whole does not, and would land in the older copy.
            User().SaveUserColumns({"userName"});
            if (meanwhile) {
                meanwhile();
            }
            game.reset();
        }
        EXPECT_EQ(Database(firstFile).Query("select userName from UserModel")[0][0].StringOr(), "Fern");
        return firstFile;
    }

    // The game plays the garden as it was played last at the second server.
    void ExpectTheGardenPlayedOn() {
        EXPECT_EQ(Model().userName, "Moved");
        EXPECT_EQ(Model().desc.size(), 40'000);
        EXPECT_EQ(Player().GetPossessedCurrency(CurrencyType::Ruby), 400);
    }

    // The next start is at a new server, after a save cut short whose rollback left the older copy newest.
    void StartAtANewServerWithTheOlderCopyNewest(const Path& olderCopy) {
        std::filesystem::last_write_time(olderCopy, std::filesystem::file_time_type::clock::now());
        newServer.Start();
        options.server = Url(newServer);
        Start();
    }

    static std::string TitleShown() { return IsAlertOpen() ? Alert().Get<std::string>("Title") : ""; }

    // Whether the server that the game talks to counts the member among the player's friends, as the game
    // hears it.
    bool HasFriend(const std::string& id) {
        App().RequestGetFriendsInfoByGameId();
        RunFrames(30);
        const std::vector<std::string>& friends = Model().FriendUserIDList();
        return std::ranges::find(friends, id) != friends.end();
    }

    Soak::ServerProcess first{SERVER_PROGRAM, folder / "first", folder / "first.log"};
    Soak::ServerProcess second{SERVER_PROGRAM, folder / "second", folder / "second.log"};
    Soak::ServerProcess newServer{SERVER_PROGRAM, folder / "new", folder / "new.log"};
};

TEST_F(DamagedFolder, ThePlayerKeepsTheGardenOrTheServersCopyAndHearsOfTheDamage) {
    struct Case {
        std::string name;
        std::function<void(const Path& phone, const std::string& id)> damage;
        // 400 where the phone's garden is found, 370 where the server's copy takes its place.
        double rubies;
        std::string notice;
    };
    const std::vector<Case> cases{
        {"one digit of the player's id changed",
         [](const Path& phone, const std::string& id) {
             std::string text = Files::Read(phone / "appModel.txt").value();
             const size_t at = text.find(id);
             ASSERT_NE(at, std::string::npos);
             text[at + id.size() - 1] = text[at + id.size() - 1] == '0' ? '1' : '0';
             ASSERT_TRUE(Files::Write(phone / "appModel.txt", text));
         },
         400, "alert.settingsdamaged.title"},
        {"a folder in place of the app model",
         [](const Path& phone, const std::string&) {
             std::filesystem::remove(phone / "appModel.txt");
             std::filesystem::create_directory(phone / "appModel.txt");
         },
         400, "alert.settingsdamaged.title"},
        {"the player's table dropped",
         [](const Path& phone, const std::string& id) {
             Database(phone / (id + ".db")).Execute("drop table UserModel");
         },
         370, "alert.restored.title"},
        {"the player's file gone",
         [](const Path& phone, const std::string& id) { std::filesystem::remove(phone / (id + ".db")); }, 370,
         "alert.restored.title"},
        {"every table of the player's file dropped",
         [](const Path& phone, const std::string& id) {
             Database file(phone / (id + ".db"));
             for (const std::string& table :
                  {"EnergyModel", "PlantModel", "UserModel", "WarehouseModel", "WorldModel"}) {
                 file.Execute("drop table " + table);
             }
         },
         370, "alert.restored.title"},
        {"an empty purse",
         [](const Path& phone, const std::string& id) {
             Database(phone / (id + ".db"))
                 .Execute(R"(update UserModel set m_CurrencyProperty = '{"m_CurrencyDict": {}}')");
         },
         370, "alert.restored.title"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        options.dataDir = folder / ("phone " + test.name);
        const std::string id = MakeGarden();
        test.damage(options.dataDir, id);

        Start();
        EXPECT_EQ(Model().Id, id);
        EXPECT_EQ(Model().userName, "Fern");
        EXPECT_EQ(Player().GetPossessedCurrency(CurrencyType::Ruby), test.rubies);
        EXPECT_EQ(TitleShown(), Tr(test.notice));
        game.reset();
    }
}

// The copy that a folder keeps of the member it was at another server is no stand-in for the garden it lost.
TEST_F(DamagedFolder, AFileLostAfterAMoveComesBackFromTheServersCopy) {
    second.Start();
    options.dataDir = folder / "phone";
    Start();
    game.reset();
    options.server = Url(second);
    Start();
    const std::string atSecond = Model().Id;
    Model().currencyProperty()[CurrencyType::Ruby].Earned = 370;
    App().MemberUpdate(true);
    RunFrames(30);
    ASSERT_FALSE(User().IsNeededUploadData());
    game.reset();

    std::filesystem::remove(options.dataDir / (atSecond + ".db"));
    Start();
    EXPECT_EQ(Model().Id, atSecond);
    EXPECT_EQ(Player().GetPossessedCurrency(CurrencyType::Ruby), 370);
    EXPECT_EQ(TitleShown(), Tr("alert.restored.title"));
}

// The garden played at another server lost, a folder brought back goes on from the phone's own copy of the
// member it was here where that is newer than the server's, and the player hears of it.
TEST_F(DamagedFolder, AGardenLostElsewhereGivesWayToThePhonesNewestCopyOfTheMemberHere) {
    struct Case {
        std::string name;
        std::function<void(const Path& file)> damage;
    };
    const std::vector<Case> cases{
        {"its file cut",
         [](const Path& file) {
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2 + 100);
         }},
        // As a login leaves it that set the file aside and was stopped before the player heard.
        {"its file set aside untold",
         [](const Path& file) { std::filesystem::rename(file, file.string() + "_backup"); }},
    };
    second.Start();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        options.dataDir = folder / ("phone " + test.name);
        options.server = Url(first);
        const std::string atFirst = MakeGarden();
        options.server = Url(second);
        Start();
        const std::string atSecond = Model().Id;
        ASSERT_NE(atSecond, atFirst);
        ASSERT_EQ(Player().GetPossessedCurrency(CurrencyType::Ruby), 400);
        game.reset();
        test.damage(options.dataDir / (atSecond + ".db"));

        options.server = Url(first);
        Start();
        EXPECT_EQ(Model().Id, atFirst);
        EXPECT_EQ(Model().userName, "Fern");
        EXPECT_EQ(Player().GetPossessedCurrency(CurrencyType::Ruby), 400);
        EXPECT_EQ(TitleShown(), Tr("alert.restored.title"));
        game.reset();
    }
}

// A folder brought back to a server whose garden played elsewhere holds fewer saves than the phone's own copy
// of the member it was here, as a garden begun anew there does: that copy, newer than the server's, goes on,
// rather than the server's copy taking the place of both.
TEST_F(DamagedFolder, AFolderBroughtBackKeepsThePhonesCopyThatIsNewerThanTheGardenPlayedElsewhere) {
    second.Start();
    options.dataDir = folder / "phone";
    const std::string atFirst = MakeGarden();
    options.server = Url(second);
    Start();
    const std::string atSecond = Model().Id;
    ASSERT_NE(atSecond, atFirst);
    Model().userName = "Sprout";
    User().SaveUserModel_DB_All();
    game.reset();
    Database(options.dataDir / (atSecond + ".db")).Execute("update UserModel set FileVersion = 1");
    const std::int64_t saved = Database(options.dataDir / (atFirst + ".db"))
                                   .Query("select FileVersion from UserModel")[0][0]
                                   .Int64Or();

    options.server = Url(first);
    Start();
    EXPECT_EQ(Model().Id, atFirst);
    EXPECT_EQ(Model().userName, "Fern");
    EXPECT_EQ(Player().GetPossessedCurrency(CurrencyType::Ruby), 400);
    EXPECT_GT(Model().FileVersion, saved);
    EXPECT_EQ(TitleShown(), "");
    game.reset();
    EXPECT_EQ(Database(options.dataDir / (atSecond + ".db"))
                  .Query("select userName from UserModel")[0][0]
                  .StringOr(),
              "Sprout");
}

// A member new to the phone whose file a full disk kept from being made played on from the garden it took up:
// the next server, and the one that the folder comes back to, find that garden in the file written last.
TEST_F(DamagedFolder, AGardenGoesOnWhereTheFileOfANewMemberWasNeverMade) {
    Soak::ServerProcess third{SERVER_PROGRAM, folder / "third", folder / "third.log"};
    second.Start();
    third.Start();
    options.dataDir = folder / "phone";
    const std::string atFirst = MakeGarden();
    const auto neverMade = [this] {
        const std::string id = Model().Id;
        game.reset();
        std::filesystem::remove(options.dataDir / (id + ".db"));
    };
    options.server = Url(second);
    Start();
    neverMade();

    options.server = Url(third);
    Start();
    EXPECT_EQ(Model().userName, "Fern");
    EXPECT_EQ(Player().GetPossessedCurrency(CurrencyType::Ruby), 400);
    Model().userName = "Moved";
    User().SaveUserModel_DB_All();
    game.reset();

    options.server = Url(first, "localhost");
    Start();
    neverMade();
    options.server = Url(first);
    Start();
    EXPECT_EQ(Model().Id, atFirst);
    EXPECT_EQ(Model().userName, "Moved");
    EXPECT_EQ(Player().GetPossessedCurrency(CurrencyType::Ruby), 400);
    game.reset();
    third.Stop();
}

// A member new to the phone whose file a full disk kept from being made logs in again at the same server,
// which holds no garden of it, or one begun anew: the garden that it took up goes on from the file written
// last, rather than a new garden or the server's older copy.
TEST_F(DamagedFolder, AMemberWhoseFileWasNeverMadeFindsItsGardenAtTheSameServer) {
    second.Start();
    for (const bool serverHoldsAGarden : {false, true}) {
        SCOPED_TRACE(serverHoldsAGarden);
        options.dataDir = folder / fmt::format("phone-{}", serverHoldsAGarden);
        options.server = Url(first);
        MakeGarden();
        options.server = Url(second);
        Start();
        const std::string id = Model().Id;
        EXPECT_EQ(Model().userName, "Fern");
        if (serverHoldsAGarden) {
            Model().userName = "Anew";
            Model().FileVersion = 1;
            App().MemberUpdate(true);
            RunFrames(30);
        }
        game.reset();
        std::filesystem::remove(options.dataDir / (id + ".db"));

        Start();
        EXPECT_EQ(Model().Id, id);
        EXPECT_EQ(Model().userName, "Fern");
        EXPECT_EQ(Player().GetPossessedCurrency(CurrencyType::Ruby), 400);
        game.reset();
    }
}

// A folder plays on at another server as the member it is there, and a full disk keeps the phone from noting
// that member, so that the phone still names the member it was at the first server: brought back there, the
// garden goes on from the file written last, which holds more than that member's own older copy.
TEST_F(DamagedFolder, AFolderBroughtBackFindsTheGardenPlayedSinceWhereThePhoneStillNamesItsMember) {
    second.Start();
    options.dataDir = folder / "phone";
    const std::string atFirst = MakeGarden();
    const std::string appModel = Files::Read(options.dataDir / "appModel.txt").value();
    options.server = Url(second);
    Start();
    ASSERT_NE(Model().Id, atFirst);
    Model().userName = "Moved";
    Model().currencyProperty()[CurrencyType::Ruby].Earned = 450;
    User().SaveUserModel_DB_All();
    game.reset();
    ASSERT_TRUE(Files::Write(options.dataDir / "appModel.txt", appModel));

    options.server = Url(first);
    Start();
    EXPECT_EQ(Model().Id, atFirst);
    EXPECT_EQ(Model().userName, "Moved");
    EXPECT_EQ(Player().GetPossessedCurrency(CurrencyType::Ruby), 450);
    game.reset();
}

// A folder brought back to a server takes the garden played elsewhere up as the member it was there, and a
// full disk keeps every save of it from being written, so that the member's file holds its older copy still:
// the next server finds the garden in the file written last, which holds more.
TEST_F(DamagedFolder, AGardenGoesOnWhereTheMemberThatTookItUpSavedNothing) {
    Soak::ServerProcess third{SERVER_PROGRAM, folder / "third", folder / "third.log"};
    second.Start();
    third.Start();
    options.dataDir = folder / "phone";
    const std::string atFirst = MakeGarden();
    const Path firstFile = options.dataDir / (atFirst + ".db");
    std::filesystem::copy_file(firstFile, folder / "before.db");
    options.server = Url(second);
    Start();
    const std::string atSecond = Model().Id;
    Model().userName = "Moved";
    User().SaveUserModel_DB_All();
    game.reset();
    options.server = Url(first);
    Start();
    ASSERT_EQ(Model().Id, atFirst);
    ASSERT_EQ(Model().userName, "Moved");
    game.reset();
    std::filesystem::copy_file(folder / "before.db", firstFile,
                               std::filesystem::copy_options::overwrite_existing);
    const Path secondFile = options.dataDir / (atSecond + ".db");
    std::filesystem::last_write_time(firstFile,
                                     std::filesystem::last_write_time(secondFile) - std::chrono::minutes(1));

    options.server = Url(third);
    Start();
    EXPECT_EQ(Model().userName, "Moved");
    EXPECT_EQ(Player().GetPossessedCurrency(CurrencyType::Ruby), 400);
    game.reset();
    third.Stop();
}

// A folder brought back to a server takes the garden played elsewhere up as the member it was there, on a
// disk too full for the garden, which has grown since that member last saved it: every save fails, and the
// member's file holds its older copy still. The next start, at any server, finds the garden in the file that
// it came from, also where the game was stopped in the midst of its last save, whose rollback then moves the
// time of the member's file.
TEST_F(DamagedFolder, AGardenTakenUpOnAFullDiskGoesOnFromTheFileItCameFrom) {
    Soak::ServerProcess third{SERVER_PROGRAM, folder / "third", folder / "third.log"};
    second.Start();
    third.Start();
    const std::vector<std::pair<std::string, const Soak::ServerProcess*>> nextServers{
        {"a new server", &third}, {"the same server", &first}, {"the server before", &second}};
    for (const bool isLastSaveCut : {false, true}) {
        for (const auto& [name, next] : nextServers) {
            SCOPED_TRACE(fmt::format("{}{}", name, isLastSaveCut ? ", the last save cut short" : ""));
            options.dataDir = folder / fmt::format("phone at {} {}", name, isLastSaveCut);
            const Path firstFile = TakeUpOnAFullDisk();
            ASSERT_FALSE(HasFailure());
            if (isLastSaveCut) {
                std::filesystem::last_write_time(firstFile, std::filesystem::file_time_type::clock::now());
            }

            options.server = Url(*next);
            Start();
            ExpectTheGardenPlayedOn();
            game.reset();
        }
    }
    third.Stop();
}

// The garden taken up on a full disk, as above, is taken up again by a member new to the phone at the next
// server, whose file the disk keeps from being made, and whose note of the garden that it took up the disk
// keeps from the preferences, while the app model and the member's server come to be noted. The server after
// finds the garden in the file that it came from still, not in the older copy that the rollback of a save cut
// short left newest.
TEST_F(DamagedFolder, AGardenGoesOnFromTheFileItCameFromThoughTheDiskKeptTheNoteOfItsLastMember) {
    Soak::ServerProcess third{SERVER_PROGRAM, folder / "third", folder / "third.log"};
    Soak::ServerProcess fourth{SERVER_PROGRAM, folder / "fourth", folder / "fourth.log"};
    second.Start();
    third.Start();
    fourth.Start();
    options.dataDir = folder / "phone";
    const Path firstFile = TakeUpOnAFullDisk();
    ASSERT_FALSE(HasFailure());
    const Path preferences = options.dataDir / "preferences.json";
    const Json noteOfTheFirstMember =
        Json::TryParse(Files::Read(preferences).value()).value()["GardenTakenUp"];
    ASSERT_NE(noteOfTheFirstMember.StringOr(), "");

    options.server = Url(third);
    Start();
    const std::string neverMade = Model().Id;
    ASSERT_EQ(Model().userName, "Moved");
    game.reset();
    std::filesystem::remove(options.dataDir / (neverMade + ".db"));
    Json kept = Json::TryParse(Files::Read(preferences).value()).value();
    kept.Set("GardenTakenUp", noteOfTheFirstMember);
    ASSERT_TRUE(Files::Write(preferences, kept.Dump()));
    std::filesystem::last_write_time(firstFile, std::filesystem::file_time_type::clock::now());

    options.server = Url(fourth);
    Start();
    ExpectTheGardenPlayedOn();
    game.reset();
    third.Stop();
    fourth.Stop();
}

// The garden taken up on a full disk, as above, is backed up from there, and the next start at that server
// takes the server's copy of it, while the member's file still holds its older copy. The next start at a new
// server finds the garden in the file that it came from, though the rollback of a save cut short left the
// older copy newest.
TEST_F(DamagedFolder, AGardenTakenUpOnAFullDiskAndBackedUpGoesOnFromTheFileItCameFrom) {
    second.Start();
    options.dataDir = folder / "phone";
    const Path firstFile = TakeUpOnAFullDisk([this] {
        App().MemberUpdate(true);
        RunFrames(30);
        EXPECT_FALSE(User().IsNeededUploadData());
        game.reset();
        Start();
        ExpectTheGardenPlayedOn();
    });
    ASSERT_FALSE(HasFailure());

    StartAtANewServerWithTheOlderCopyNewest(firstFile);
    ExpectTheGardenPlayedOn();
    game.reset();
}

// The garden taken up on a full disk, as above, where the disk takes the app model but not the preferences,
// which keep the note of the take-up before. The next start at a new server finds the garden in the file that
// it came from, though the rollback of a save cut short left the member's older copy newest.
TEST_F(DamagedFolder, AGardenTakenUpWhoseNoteThePreferencesCannotTakeGoesOnFromTheFileItCameFrom) {
    second.Start();
    options.dataDir = folder / "phone";
    const Path unwritable = options.dataDir / "preferences.json.partial";
    std::optional<ExpectedError> unwritten;
    const Path firstFile = TakeUpOnAFullDisk({}, [&] {
        unwritten.emplace("The preferences could not be written");
        std::filesystem::create_directory(unwritable);
    });
    ASSERT_FALSE(HasFailure());
    unwritten.reset();
    std::filesystem::remove(unwritable);

    StartAtANewServerWithTheOlderCopyNewest(firstFile);
    ExpectTheGardenPlayedOn();
    game.reset();
}

// The server's copy of a member, of a garden played there before the phone began anew, holds more saves than
// the new garden that the member's own file holds an early copy of, and than the garden played on since at
// another server. Back at the first server on a full disk, the garden played since is taken up and gives way
// to the server's copy, whose saves all fail. The next start at a new server goes on from the newest that
// the phone holds, the garden played since, not from the member's older copy that a cut save left newest.
TEST_F(DamagedFolder, AGardenThatGaveWayToTheServersCopyOfAnotherGardenGoesOnFromItsOwnFile) {
    second.Start();
    options.dataDir = folder / "phone";
    options.server = Url(first);
    Start();
    const std::string atFirst = Model().Id;
    Model().userName = "Before";
    Model().desc = std::string(100'000, 'b');
    Model().FileVersion += 500;
    User().SaveUserModel_DB_All();
    App().MemberUpdate(true);
    RunFrames(30);
    EXPECT_FALSE(User().IsNeededUploadData());
    game.reset();
    const Path firstFile = options.dataDir / (atFirst + ".db");
    {
        Database file(firstFile);
        file.Execute("update UserModel set userName = 'Anew', \"desc\" = '', FileVersion = 3");
        file.Execute("vacuum");
    }

    options.server = Url(second);
    Start();
    ASSERT_EQ(Model().userName, "Anew");
    Model().userName = "Moved";
    User().SaveUserModel_DB_All();
    game.reset();

    options.server = Url(first);
    {
        const FullDisk full(std::filesystem::file_size(firstFile));
        const ExpectedError failed("The save failed");
        Start();
        EXPECT_EQ(Model().Id, atFirst);
        EXPECT_EQ(Model().userName, "Before");
        game.reset();
    }
    ASSERT_EQ(Database(firstFile).Query("select userName from UserModel")[0][0].StringOr(), "Anew");

    StartAtANewServerWithTheOlderCopyNewest(firstFile);
    EXPECT_EQ(Model().userName, "Moved");
    game.reset();
}

// A member new to the phone whose file was made, but whose first save the game did not live to finish, holds
// nobody: the next server finds the garden that it took up in the file written last that holds a player.
TEST_F(DamagedFolder, AGardenGoesOnWhereTheFileOfANewMemberWasNeverSaved) {
    Soak::ServerProcess third{SERVER_PROGRAM, folder / "third", folder / "third.log"};
    second.Start();
    third.Start();
    options.dataDir = folder / "phone";
    MakeGarden();
    options.server = Url(second);
    Start();
    const std::string unsaved = Model().Id;
    game.reset();
    {
        Database file(options.dataDir / (unsaved + ".db"));
        for (const char* table : {"UserModel", "PlantModel", "WorldModel", "EnergyModel", "WarehouseModel"}) {
            file.Execute(fmt::format("delete from \"{}\"", table));
        }
    }

    options.server = Url(third);
    Start();
    EXPECT_NE(Model().Id, unsaved);
    EXPECT_EQ(Model().userName, "Fern");
    EXPECT_EQ(Player().GetPossessedCurrency(CurrencyType::Ruby), 400);
    game.reset();
    third.Stop();
}

// The files that the game deletes on purpose, as the tools that check its saves hear of them.
class Deletions : public SaveObserver {
public:
    Deletions() { SaveObserver::Set(this); }
    Deletions(const Deletions&) = delete;
    ~Deletions() override { SaveObserver::Set(nullptr); }

    void Queued(const DBTask&) override {}
    void Committing(Database&, const DBTask&) override {}
    void Ended(const DBTask&, bool) override {}
    void Deleting(const Path& file) override { files.push_back(file.filename().string()); }

    std::vector<std::string> files;
};

// The player deletes the member that took the garden up while a full disk kept every save of it, and its
// file, from being written: the garden goes with the member, though the file that it came from still holds
// it, and the next server begins a new one.
TEST_F(DamagedFolder, AGardenTakenUpOnAFullDiskGoesWithTheMemberThatThePlayerDeletes) {
    Soak::ServerProcess third{SERVER_PROGRAM, folder / "third", folder / "third.log"};
    second.Start();
    third.Start();
    options.dataDir = folder / "phone";
    const std::string atFirst = MakeGarden();
    const Deletions deletions;
    options.server = Url(second);
    std::string deleted;
    {
        constexpr rlim_t SMALLER_THAN_A_PAGE = 2048;
        const FullDisk full(SMALLER_THAN_A_PAGE);
        const ExpectedError failed("The save failed");
        Start();
        ASSERT_EQ(Model().userName, "Fern");
        deleted = Model().Id;
        App().AccountDelete();
        RunFrames(30);
        PressAlert("LeftAction");
        game.reset();
    }
    ASSERT_NE(deleted, atFirst);
    EXPECT_THAT(deletions.files, testing::ElementsAre(deleted + ".db"));
    EXPECT_FALSE(Files::Exists(options.dataDir / (deleted + ".db")));
    ASSERT_TRUE(Files::Exists(options.dataDir / (atFirst + ".db")));

    options.server = Url(third);
    Start();
    EXPECT_NE(Model().Id, deleted);
    EXPECT_EQ(Model().userName, "");
    EXPECT_NE(Player().GetPossessedCurrency(CurrencyType::Ruby), 400);
    game.reset();
    third.Stop();
}

TEST_F(DamagedFolder, AFolderBroughtBackToAServerIsTheMemberItWasThere) {
    second.Start();
    options.dataDir = folder / "phone";
    Start();
    const std::string atFirst = Model().Id;
    const Phone ivy = LogInPhone(first.Port(), "ivy");
    App().RequestAddFriendByGameID(ivy.id);
    RunFrames(30);
    ASSERT_TRUE(HasFriend(ivy.id));
    game.reset();

    options.server = Url(second);
    Start();
    const std::string atSecond = Model().Id;
    ASSERT_NE(atSecond, atFirst);
    Model().userName = "Moved";
    User().SaveUserModel_DB_All();
    game.reset();

    options.server = Url(first);
    Start();
    EXPECT_EQ(Model().Id, atFirst);
    EXPECT_EQ(Model().userName, "Moved");
    EXPECT_TRUE(HasFriend(ivy.id));
    game.reset();

    options.server = Url(second);
    Start();
    EXPECT_EQ(Model().Id, atSecond);
    EXPECT_EQ(Model().userName, "Moved");
    game.reset();

    // The same server by another name is told apart as another, and each name keeps its member.
    options.server = Url(first, "localhost");
    Start();
    const std::string byName = Model().Id;
    game.reset();
    options.server = Url(first);
    Start();
    EXPECT_EQ(Model().Id, atFirst);
    game.reset();
    options.server = Url(first, "localhost");
    Start();
    EXPECT_EQ(Model().Id, byName);
    EXPECT_EQ(Model().userName, "Moved");
}

} // namespace
} // namespace Tavrelo::Game::DamagedFolder
