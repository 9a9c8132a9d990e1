#include "soak/kills/Ledger.h"

#include "engine/sql/Database.h"
#include "support/TempFolder.h"

namespace Tavrelo::Soak {
namespace {

class KillsLedger : public testing::Test {
protected:
    // Makes the player's file hold that version, and gives the journal's line for a save of it.
    std::string Hold(const std::string& name, std::int64_t version) {
        std::filesystem::remove(folder / name);
        Database file(folder / name);
        file.Execute("create table UserModel (Id varchar primary key, FileVersion bigint)");
        file.Execute("insert into UserModel values ('player', ?)", {version});
        return fmt::format("commit {} {} {}", name, version, Drive::ReadSavedState(file).digest);
    }

    std::optional<std::string> EndRun() { return ledger.CheckFiles(folder.GetPath(), scratch.GetPath()); }

    TempFolder folder;
    TempFolder scratch;
    Ledger ledger;
};

// A member takes the garden up, and a full disk keeps every save of it from being written: the member's file
// holds its older copy still, so the next member must go on from the garden's own file, unless the player
// deleted the member, and the garden with it.
TEST_F(KillsLedger, AGardenWhoseSavesAllFailedGoesOnFromTheFileItCameFrom) {
    struct Case {
        std::int64_t nextVersion;
        bool isMemberDeleted;
        bool isFault;
    };
    for (const Case& test : {Case{6, false, true}, Case{11, false, false}, Case{1, true, false}}) {
        SCOPED_TRACE(fmt::format("{} {}", test.nextVersion, test.isMemberDeleted));
        ledger = Ledger();
        ledger.BeginRun();
        ledger.Hear(Hold("played.db", 10));
        ledger.Hear("kept");
        ASSERT_EQ(EndRun(), std::nullopt);

        ledger.BeginRun();
        Hold("member.db", 5);
        ledger.Hear("commit member.db 11 0123456789abcdef");
        ledger.Hear("dropped");
        if (test.isMemberDeleted) {
            ledger.Hear("deleted member.db");
            std::filesystem::remove(folder / "member.db");
        }
        ASSERT_EQ(EndRun(), std::nullopt);

        ledger.BeginRun();
        ledger.Hear(Hold("next.db", test.nextVersion));
        EXPECT_EQ(ledger.Fault().has_value(), test.isFault) << ledger.Fault().value_or("");
        if (test.isFault) {
            EXPECT_THAT(*ledger.Fault(), testing::HasSubstr("played.db held version 10"));
        }
        std::filesystem::remove(folder / "next.db");
    }
}

// The player deletes the member that took the garden up while a full disk kept every save of it, and even its
// file, from being written: the garden goes with the member, though the file that it came from still holds
// it.
TEST_F(KillsLedger, AGardenEndsWithTheMemberThatTookItUpAndWasDeleted) {
    for (const bool isDeleted : {false, true}) {
        SCOPED_TRACE(isDeleted ? "deleted" : "kept");
        ledger = Ledger();
        ledger.BeginRun();
        ledger.Hear(Hold("played.db", 10));
        ledger.Hear("kept");
        ASSERT_EQ(EndRun(), std::nullopt);

        ledger.BeginRun();
        ledger.Hear("queued");
        ledger.Hear("dropped");
        if (isDeleted) {
            ledger.Hear("deleted member.db");
        }
        ASSERT_EQ(EndRun(), std::nullopt);

        ledger.BeginRun();
        ledger.Hear(Hold("next.db", 1));
        EXPECT_EQ(ledger.Fault().has_value(), !isDeleted) << ledger.Fault().value_or("");
    }
}

} // namespace
} // namespace Tavrelo::Soak
