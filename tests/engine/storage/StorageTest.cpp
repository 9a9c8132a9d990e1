/*
 * Unpacks archives made in memory into temporary folders, and sends preferences through a file
 * from one object to another. An archive can be refused at two points: the constructor throws for
 * damaged bytes and forbidden paths, and ExtractTo throws when something already in the folder is
 * in the way. The tests then judge by what is on disk: contents, names, or the values a second
 * Preferences reads.
 */
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ZipArchive.h"
#include "support/MakeZip.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace Tavrelo {
namespace {

// An archive whose entry "link" is a symbolic link to the target, followed by a file through it.
std::string ZipWithLink(const std::string& target) {
    return MakeZip({{"link/main.lua", "print('through the link')"}}, {{"link", target}});
}

std::vector<std::string> Listing(const Path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        names.push_back(std::filesystem::relative(entry.path(), folder).string());
    }
    // Directory iteration promises no order, so two listings can be compared only once they are
    // sorted.
    std::ranges::sort(names);
    return names;
}

TEST(ZipArchive, ReplacesItsOwnFilesAndLeavesOthers) {
    const TempFolder folder;
    ZipArchive(MakeZip({{"main.lua", "old"}, {"kept.lua", "kept"}})).ExtractTo(folder.GetPath());
    ZipArchive(MakeZip({{"main.lua", "new"}, {"deep/empty.lua", ""}})).ExtractTo(folder.GetPath());

    EXPECT_EQ(Files::Read(folder / "main.lua"), "new");
    EXPECT_EQ(Files::Read(folder / "kept.lua"), "kept");
    EXPECT_EQ(Files::Read(folder / "deep/empty.lua"), "");
}

TEST(ZipArchive, RefusesDamageAndPathsThatLeaveTheFolder) {
    const std::string sound = MakeZip({{"main.lua", "content"}});
    // "altered" swaps seven letters for seven, so sizes and offsets still fit and the entry's
    // CRC-32 is what no longer matches. "parent" goes down one folder and up two, which ends
    // beside the target.
    const std::map<std::string, std::string> refused{
        {"no archive", "plain text"},
        {"cut short", sound.substr(0, sound.size() / 2)},
        {"altered", ReplaceAll(sound, "content", "CONTENT")},
        {"parent", MakeZip({{"a.lua", "fine"}, {"deep/../../b.lua", "outside"}})},
        {"absolute", MakeZip({{"/tmp/b.lua", "outside"}})},
        {"link", ZipWithLink("/tmp")},
        {"file and folder", MakeZip({{"deep", "a file"}, {"deep/main.lua", "inside it"}})},
    };
    for (const auto& [reason, bytes] : refused) {
        EXPECT_THROW(ZipArchive{bytes}, std::runtime_error) << reason;
    }
}

TEST(ZipArchive, AnUnpackingThatFailsLeavesTheFolderAsItWas) {
    const TempFolder folder;
    const Path scripts = folder / "lua";
    ZipArchive(MakeZip({{"main.lua", "old"}, {"deep", "a file in the way"}})).ExtractTo(scripts);
    // Taken from the parent of "lua", so that anything left beside the target would show as well
    // as anything left inside it.
    const std::vector<std::string> before = Listing(folder.GetPath());

    // Sound in itself, hence built outside EXPECT_THROW: what stops it is the file "deep" on disk,
    // where deep/b.lua needs a folder.
    const ZipArchive blocked(MakeZip({{"a.lua", "new"}, {"main.lua", "new"}, {"deep/b.lua", "new"}}));
    EXPECT_THROW(blocked.ExtractTo(scripts), std::runtime_error);

    EXPECT_EQ(Listing(folder.GetPath()), before);
    // The listing holds names alone and would not reveal an overwritten main.lua.
    EXPECT_EQ(Files::Read(scripts / "main.lua"), "old");
}

TEST(Preferences, ValuesOutlastTheProcessEvenAfterADamagedFile) {
    const TempFolder folder;
    ASSERT_TRUE(Files::Write(folder / "preferences.json", "{\"cut"));
    Preferences before;
    before.Open(folder / "preferences.json");
    before.SetString("name", "苔\n");
    before.SetInt("count", -3);
    // 0.1 has no exact binary form and is compared exactly below, so the file must keep enough
    // digits to give back the same float.
    before.SetFloat("revenue", 0.1f);
    before.SetInt("dropped", 1);
    before.DeleteKey("dropped");

    // The first object is still alive and was not told to save, so its changes must already be in
    // the file.
    Preferences after;
    after.Open(folder / "preferences.json");
    EXPECT_EQ(after.GetString("name"), "苔\n");
    EXPECT_EQ(after.GetInt("count"), -3);
    EXPECT_EQ(after.GetFloat("revenue"), 0.1f);
    EXPECT_EQ(after.GetInt("dropped", 7), 7);
}

TEST(Preferences, AFolderInThePlaceOfTheFileIsSetAside) {
    const TempFolder folder;
    std::filesystem::create_directories(folder / "preferences.json" / "inside");
    Preferences before;
    before.Open(folder / "preferences.json");
    before.SetInt("count", 2);

    Preferences after;
    after.Open(folder / "preferences.json");
    EXPECT_EQ(after.GetInt("count"), 2);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "preferences.json_backup" / "inside"));
}

} // namespace
} // namespace Tavrelo
