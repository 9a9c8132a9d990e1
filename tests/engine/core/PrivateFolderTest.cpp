/*
 * Checks that a private folder is removed with its object, and that making a new one clears away
 * those left by killed processes. Real child processes are forked to leave such folders behind,
 * each under a base folder that belongs to one test. The second test builds up its cases in order,
 * because every new PrivateFolder of the same name sweeps the base again.
 */
#include "engine/core/Files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Tavrelo {
namespace {

// What `base` holds, by name.
std::vector<std::string> FoldersIn(const Path& base) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(base)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no fixed order, so sorting makes the result comparable.
    std::ranges::sort(names);
    return names;
}

// A process that makes its folder and is killed with it, which leaves it behind.
std::string FolderOfAKilledProcess(const Path& base) {
    // The child picks the folder's name, and this pipe brings it back to the parent.
    int names[2];
    EXPECT_EQ(pipe(names), 0);
    const pid_t child = fork();
    if (child == 0) {
        Files::PrivateFolder folder(base, "lumfern-test-left");
        const std::string name = folder.GetPath().filename().string();
        (void)!write(names[1], name.data(), name.size());
        // Leaves without running destructors, so the folder stays as it would after a kill.
        _exit(0);
    }
    // With the parent's writing end closed, read returns 0 if the child dies without writing,
    // where it would otherwise wait forever.
    close(names[1]);
    char name[64] = {};
    // Reading one byte less than the array holds keeps a zero at the end of the name.
    EXPECT_GT(read(names[0], name, sizeof name - 1), 0);
    close(names[0]);
    // The caller needs a folder whose process has ended, so the child is waited for before its
    // name is returned.
    waitpid(child, nullptr, 0);
    return name;
}

class PrivateFolderTest : public testing::Test {
protected:
    // Also clears what a failed test has left in the base.
    ~PrivateFolderTest() override { std::filesystem::remove_all(base); }

    Path base = Files::MakeTemporaryFolder("lumfern-test");
};

TEST_F(PrivateFolderTest, IsTheUsersAloneAndGoesWithItsObject) {
    Path made;
    {
        const Files::PrivateFolder folder(base, "lumfern-test-left");
        made = folder.GetPath();
        EXPECT_EQ(made.parent_path(), base);
        // The owner may do everything, and the group and others nothing.
        EXPECT_EQ(std::filesystem::status(made).permissions(), std::filesystem::perms::owner_all);
    }
    EXPECT_FALSE(std::filesystem::exists(made));
}

TEST_F(PrivateFolderTest, RemovesOnlyTheFoldersOfItsNameThatTheUsersKilledProcessesLeft) {
    const std::string killed = FolderOfAKilledProcess(base);
    ASSERT_THAT(FoldersIn(base), testing::ElementsAre(killed));
    const std::string nextKilled = FolderOfAKilledProcess(base);
    // The second process removed the first one's folder when it made its own, so only its own is
    // left.
    ASSERT_THAT(FoldersIn(base), testing::ElementsAre(nextKilled));
    const Files::PrivateFolder live(base, "lumfern-test-left");
    EXPECT_THAT(FoldersIn(base), testing::ElementsAre(live.GetPath().filename().string()));

    // Of an older game that kept no lock, another user's, and one of another name: none is known to be left.
    const std::string othersUser = FolderOfAKilledProcess(base);
    // Giving the folder away needs root rights, and the test stops here without them. It has to
    // come before the next process starts, which would otherwise sweep this folder up.
    ASSERT_EQ(chown((base / othersUser).c_str(), 65534, 65534), 0);
    std::filesystem::create_directory(base / "lumfern-test-left-Old123");
    std::filesystem::create_directory(base / "lumfern-test-leftover");
    const std::string renamed = FolderOfAKilledProcess(base);
    // Renamed before next is made, so that only the different name protects it from removal.
    std::filesystem::rename(base / renamed, base / "lumfern-test-other-Abc123");

    const Files::PrivateFolder next(base, "lumfern-test-left");
    EXPECT_THAT(FoldersIn(base),
                testing::UnorderedElementsAre(
                    live.GetPath().filename().string(), next.GetPath().filename().string(), othersUser,
                    "lumfern-test-left-Old123", "lumfern-test-leftover", "lumfern-test-other-Abc123"));
}

} // namespace
} // namespace Tavrelo
