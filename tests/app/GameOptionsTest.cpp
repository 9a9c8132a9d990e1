/*
 * Turns command-line text into options and compares the folders, server, window height and link
 * that come of it. The default folders hang on XDG variables, which setenv changes for the whole
 * process. FollowRunningGame is a second step after parsing: it may move a link to the edition
 * whose data folder is locked.
 */
#include "app/launch/GameOptions.h"
#include "device/desktop/DataFolderLock.h"
#include "support/TempFolder.h"

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

namespace Tavrelo::Game {
namespace {

GameOptions ParseOptions(const std::string& arguments) {
    GameOptions options;
    CLI::App commandLine;
    options.AddTo(commandLine);
    // Bad input leaves here as CLI::ParseError, so a caller gets options only from a line that
    // parsed whole.
    commandLine.parse(arguments);
    return options;
}

TEST(GameOptions, EachEditionHasItsOwnFolderAndServer) {
    setenv("XDG_DATA_HOME", "/data", 1);
    setenv("XDG_CONFIG_HOME", "/settings", 1);
    EXPECT_EQ(ParseOptions("").DataFolder(), "/data/lumfern/china");
    EXPECT_EQ(ParseOptions("--edition world --data-dir /ann").AccountsFolder(), "/settings/lumfern/accounts");
    EXPECT_EQ(ParseOptions("--accounts-dir /people").AccountsFolder(), "/people");

    const GameOptions options = ParseOptions(
        "--edition world --server http://localhost:9 --window 768x1024 lumfern://addFriend?id=A");
    EXPECT_EQ(options.DataFolder(), "/data/lumfern/world");
    EXPECT_EQ(options.MakeSettings().Host("world"), "http://localhost:9");
    EXPECT_EQ(options.windowHeight, 1024);
    EXPECT_EQ(options.link, "lumfern://addFriend?id=A");
}

TEST(GameOptions, ALinkAloneGoesToTheEditionWhoseGameRuns) {
    const TempFolder home;
    setenv("XDG_DATA_HOME", home.GetPath().c_str(), 1);
    GameOptions nothingRuns = ParseOptions("lumfern://handleFitbitAuth#state=A");
    nothingRuns.FollowRunningGame();
    EXPECT_EQ(nothingRuns.edition, Device::Edition::China);
    EXPECT_FALSE(Files::Exists(home / "lumfern/world"));

    // The held lock stands for a running world game, so it must live until the last case is
    // through.
    const Device::DataFolderLock running(home / "lumfern/world");
    ASSERT_TRUE(running.IsHeld());
    const struct {
        const char* arguments;
        std::filesystem::path folder;
    } cases[] = {
        {"lumfern://handleFitbitAuth#state=A", home / "lumfern/world"},
        {"--edition china lumfern://handleFitbitAuth#state=A", home / "lumfern/china"},
        {"--data-dir /saves lumfern://handleFitbitAuth#state=A", "/saves"},
        {"", home / "lumfern/china"},
    };
    // Only the bare link moves to the world folder. Naming an edition or a data folder, or giving
    // no link, leaves the choice as it was parsed.
    for (const auto& [arguments, folder] : cases) {
        GameOptions options = ParseOptions(arguments);
        options.FollowRunningGame();
        EXPECT_EQ(options.DataFolder(), folder) << arguments;
    }
}

TEST(GameOptions, BadOnesAreRefused) {
    for (const char* arguments :
         {"--edition moon", "--server http://game.example", "--window 540", "--window 0x0",
          "--window 540x960x2", "--config /no/such/file", "https://game.example"}) {
        EXPECT_THROW(ParseOptions(arguments), CLI::ParseError) << arguments;
    }
}

} // namespace
} // namespace Tavrelo::Game
