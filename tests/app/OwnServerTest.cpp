/*
 * Plays the game against a local server instead of scripted answers, and checks that a garden
 * survives a lost file and a change of phone. Each data folder stands for one phone.
 */
#include "app/AppTest.h"
#include "server/LocalServer.h"

namespace Tavrelo::Game {
namespace {

// The game and the local server together, over real HTTP.
using OwnServerTest = AppTest;

TEST_F(OwnServerTest, EachEditionStartsWithNoSetUpAndRestoresALostSaveFromItsBackup) {
    options.server.clear();
    for (const Device::Edition edition : {Device::Edition::China, Device::Edition::World}) {
        options.edition = edition;
        // A folder of its own keeps the second edition from finding the first one's player.
        options.dataDir = folder / std::to_string(ToInt(edition));
        Start();
        const std::string id = Model().Id;
        Model().userName = "Moss";
        App().MemberUpdate(false);
        RunFrames();
        EXPECT_FALSE(User().IsNeededUploadData());
        game.reset();
        // The removal must succeed, or the name below could come from the phone and not from the
        // backup.
        ASSERT_TRUE(std::filesystem::remove(options.dataDir / (id + ".db")));

        Start();
        EXPECT_EQ(Model().Id, id);
        EXPECT_EQ(Model().userName, "Moss");
    }
}

TEST_F(OwnServerTest, ASecondPhoneWithTheSameAccountCanTakeOverTheGarden) {
    const Server::LocalServer server({.dataFolder = folder / "server"});
    options.server = server.Url();
    const auto bindOn = [this](const char* phone) {
        options.dataDir = folder / phone;
        Start();
        Model().userName = phone;
        App().PerformSNSLogin(SNSPlatform::TapTap);
        ChooseOnSheet("Alder");
    };
    bindOn("first");
    const std::string firstId = Model().Id;
    bindOn("second");
    ASSERT_TRUE(App().cloudUserModel);

    // The cloud garden is put in place and saved before the relaunch, which then has to load it as
    // the phone's own.
    App().InitUserContext(App().cloudUserModel);
    User().SaveUserModel_DB_All();
    App().RelaunchApp();
    RunLoading();
    ASSERT_TRUE(IsAtHome());
    EXPECT_EQ(Model().Id, firstId);
    EXPECT_EQ(Model().userName, "first");
}

} // namespace
} // namespace Tavrelo::Game
