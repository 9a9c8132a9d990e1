/*
 * Plays the account and settings pages as a player would, with scripts of taps and waits, and then
 * checks the player's record or the browser log behind the screen. The conflict tests need two
 * phones: the fixture's constructor lets a first one fill the account on a local server, and the
 * test's own phone then links to the same account with a smaller garden. The rest cover the
 * configured links, the avatar and name, and links that fail or wait.
 */
#include "app/rules/AppContext.h"
#include "app/rules/AppModel.h"
#include "device/Settings.h"
#include "engine/net/HttpClient.h"
#include "framework/UIManager.h"
#include "server/LocalServer.h"
#include "state/rules/Player.h"
#include "support/ScreenTest.h"
#include "support/TempFolder.h"

namespace Tavrelo::Game {
namespace {

// Ends with a newline, so that the next command can follow directly in a format string.
constexpr const char* LINK_ACCOUNT =
    "tap SettingBarButton\ntap tab_account\ntap BindingButton\ntap text:Alder\n";

// A first phone has bound an account and backed up a garden of twelve kinds; the test plays a second phone of
// the same desktop user.
class SecondPhone : public ScreenTest {
protected:
    // The server and the accounts folder are set before the first phone plays, because both phones
    // take them from m_options. Seed 1 goes to the first phone and 2 is left for the one under
    // test.
    SecondPhone() {
        m_options.game.server = server.Url();
        m_options.game.accountsDir = desktopUser.GetPath();
        PlayOnNewPhone(1, fmt::format("grant kinds 12\ngrant tutorials\n{}until text:Linked\ntap \"text:Back "
                                      "up now\"\nuntil \"text:Last: 2*\"",
                                      LINK_ACCOUNT));
        m_options.seed = 2;
    }

    void PlayOnNewPhone(int seed, const std::string& commands) {
        m_options.seed = seed;
        // A driver of its own, which ends with this call. What it leaves to the test is on the
        // server and in the desktop user's folder.
        Drive::Driver phone(m_options);
        std::istringstream lines(commands);
        Drive::PlayScenario(phone, lines, "another phone");
    }

    // Seven kinds here against twelve on the account: the count alone tells afterwards which
    // garden was kept.
    void MeetTheConflict() {
        Play(fmt::format(
            "grant kinds 7\ngrant tutorials\n{}until DataConflictCanvas\nexpect Cloud/Text \"*plants:12*\"",
            LINK_ACCOUNT));
    }

    static int Kinds() { return Player().GetUserModel().GetAllPossessedProcessedPlantsCount(); }

    TempFolder serverFolder;
    // Declared after its folder, whose path it needs at construction. Members are destroyed in
    // reverse, so the server also goes before the folder does.
    Server::LocalServer server{{.dataFolder = serverFolder.GetPath()}};
    TempFolder desktopUser;
};

TEST_F(SecondPhone, CanTakeOverTheAccountsGarden) {
    MeetTheConflict();
    // The count is read after a restart, so the garden taken must have outlasted the session in
    // which it was chosen.
    Play("tap Cloud/Button\nuntil LoadingCanvas\nuntil-home\nrestart\nuntil-home");
    EXPECT_EQ(Kinds(), 12);
}

TEST_F(SecondPhone, TakesTheAccountsGardenOnTheBackKey) {
    MeetTheConflict();
    Play("back\nuntil LoadingCanvas\nuntil-home");
    EXPECT_EQ(Kinds(), 12);
}

TEST_F(SecondPhone, CanGiveTheAccountItsOwnGarden) {
    MeetTheConflict();
    // The script waits for the indicator to go before it restarts, or the restart could cut off
    // the exchange with the server.
    Play("tap Local/Button\nuntil text:Linked\nuntil-no WaitingIndicatorCanvas\nrestart\nuntil-home");
    EXPECT_EQ(Kinds(), 7);
    EXPECT_TRUE(Player().HasBindedSNSPlatform(SNSPlatform::TapTap));
}

TEST_F(SecondPhone, MayLeaveTheChoiceOpen) {
    MeetTheConflict();
    // Tapping another tab shows that the settings page can be used again once the choice is
    // closed.
    Play("tap CloseUIButton\nuntil-no DataConflictCanvas\ntap tab_about");
    EXPECT_FALSE(Player().IsBindedToAnySNSPlatform());
}

// The two cards are compared figure by figure, so they read alike in every language.
TEST_F(SecondPhone, ShowsBothGardensInTheSameWordsInEveryLanguage) {
    // Set before the phone under test starts. The words expected below stay the same although the
    // game is in German.
    m_options.game.language = "de";
    MeetTheConflict();
    Play("expect Cloud/Text \"world:1 plants:12*\"\nexpect Local/Text \"world:1 plants:7*\"");
}

using SettingLinks = ScreenTest;

TEST_F(SettingLinks, EachRowOpensItsConfiguredAddress) {
    Play("grant kinds 7");
    for (const char* page : {"privacy", "forum", "faq", "social", "app1"}) {
        Device::Settings::Current().addresses[fmt::format("{}.china", page)] =
            fmt::format("https://www.example/{}", page);
    }
    // The forum goes by language and the rows are read in English here, so it needs its address
    // under this key as well.
    Device::Settings::Current().addresses["forum.world"] = "https://www.example/forum";
    Play(R"(tap SettingBarButton
            tap "text:Privacy policy"
            tap tab_about
            tap text:Forum
            tap text:Questions
            swipe text:Forum 0 900
            wait 2s
            tap "text:Follow us"
            tap "text:More games"
            tap Cell_1/right/ActionButton)");
    // The pattern wants the five pages in the order of the taps. A log that does not exist reads
    // as empty text and fails the match.
    EXPECT_THAT(Files::Read(Device::DataFolder() / "browser.log").value_or(""),
                testing::ContainsRegex("privacy\n.*forum\n.*faq\n.*social\n.*app1\n"));
}

// The forum follows the language, whatever the edition.
TEST_F(SettingLinks, TheForumIsTheChineseOneInEitherChineseOnly) {
    Device::Settings::Current().addresses["forum.china"] = "https://cn.example/forum";
    Device::Settings::Current().addresses["forum.world"] = "https://www.example/forum";
    // A reference into the running app's model: assigning to it in the loop switches the language
    // that BBSUrl looks at.
    Localization::LanguageInfo& language = AppContext::Instance().appModel().currentLanguageInfo;
    for (const auto& [shown, forum] :
         {std::pair{Localization::LanguageInfo::Chinese_Hans, "https://cn.example/forum"},
          {Localization::LanguageInfo::Chinese_Hant, "https://cn.example/forum"},
          {Localization::LanguageInfo::English, "https://www.example/forum"},
          {Localization::LanguageInfo::Japanese, "https://www.example/forum"}}) {
        language = shown;
        EXPECT_EQ(AppContext::BBSUrl(), forum) << shown.Abbreviation;
    }
}

TEST_F(SettingLinks, OwnPagesFollowTheLanguageAndTakeItsFolderOnlyFromTheGamesList) {
    Play("grant kinds 7");
    Localization::LanguageInfo& language = AppContext::Instance().appModel().currentLanguageInfo;
    const Path pages = Files::AssetsFolder() / "Resources/Pages";
    language = Localization::LanguageInfo::German;
    EXPECT_EQ(AppContext::OwnPage("help.html"), pages / "German/help.html");
    // This folder name is not one of the game's own, so the English page is expected even though
    // the abbreviation is a known one. Joined to the path as it stands, the name would climb out
    // of Pages.
    language = {"../../..", "de"};
    EXPECT_EQ(AppContext::OwnPage("help.html"), pages / "English/help.html");
}

using AccountHeader = ScreenTest;

// Ten taps go round the built-in avatars; a name is taken whenever editing ends, the default text included.
TEST_F(AccountHeader, CyclesTheAvatarsAndTakesANameOfOneToEightCharacters) {
    Play("grant kinds 7");
    UserModel& record = Player().GetUserModel();
    // With both fields empty, the page has to supply the default avatar and name itself.
    record.userProfileImage.clear();
    record.userName.clear();
    Play("tap SettingBarButton\ntap tab_account\nexpect InputWrite/Text Gardener");
    EXPECT_EQ(record.userProfileImage, "bg_avatartest_setting");
    Play("tap Photograph_BG");
    EXPECT_EQ(record.userProfileImage, "bg_avatar_01");
    // The first tap gave bg_avatar_01; these nine make it ten, and the tenth comes back to the
    // avatar at the start.
    for (int tap = 2; tap <= 10; ++tap) {
        Play("tap Photograph_BG");
    }
    EXPECT_EQ(record.userProfileImage, "bg_avatartest_setting");

    // The cases build on each other, as the field keeps its text between them. Leaving the default
    // alone stores Gardener; erasing its 8 characters and typing Rosemary stores a name of exactly
    // 8. An added "s" would make 9 and is refused, and so is the empty text left by erasing 8.
    // After a refusal the field and the record both show Rosemary again.
    struct Case {
        int erased;
        const char* typed;
        bool isTaken;
        const char* stored;
    };
    for (const auto& [erased, typed, isTaken, stored] :
         {Case{0, "", true, "Gardener"}, Case{8, "Rosemary", true, "Rosemary"},
          Case{0, "s", false, "Rosemary"}, Case{8, "", false, "Rosemary"}}) {
        Play(fmt::format("tap InputWrite\nerase {}\n{}tap-over UserID", erased,
                         *typed ? fmt::format("type {}\n", typed) : ""));
        if (!isTaken) {
            // The alert has to be gone before the next case can tap the field under it.
            Play(
                "until AlertCanvas/**/key:setting.account.alert.title.wrongName\ntap AlertCanvas/**/text:OK\n"
                "until-no AlertCanvas");
        }
        Play(fmt::format("expect InputWrite/Text {}", stored));
        EXPECT_EQ(record.userName, stored) << typed;
    }
}

class LostNetwork : public ScreenTest {
protected:
    // Facebook offers its sheet in the world edition, and these tests link and unlink its row.
    LostNetwork() { m_options.game.edition = Device::Edition::World; }
};

// A link or unlink that fails ends the waiting and shows the row as it was, and says nothing.
TEST_F(LostNetwork, LinkingAndUnlinkingWithoutANetworkLeaveTheRowAsItWas) {
    // The extra second after the indicator has gone gives a late alert time to show up and fail
    // the test.
    constexpr const char* ENDED_UNTOLD = "until-no WaitingIndicatorCanvas\nwait 1s\nexpect-no AlertCanvas";
    Play("grant kinds 7\ntap SettingBarButton\ntap tab_account");
    HttpClient::Instance().SetOffline(true);
    Play(fmt::format("tap row:Facebook/**/BindingButton\ntap SimulatedSheet/**/Birch\n{}", ENDED_UNTOLD));
    Play("expect row:Facebook/**/BindingButton Link");
    EXPECT_FALSE(Player().HasBindedSNSPlatform(SNSPlatform::Facebook));

    HttpClient::Instance().SetOffline(false);
    // An unlink needs a linked row, so the network comes back for this one step.
    Play("tap row:Facebook/**/BindingButton\ntap SimulatedSheet/**/Birch\nuntil row:Facebook/**/Info Linked");
    HttpClient::Instance().SetOffline(true);
    Play(fmt::format("tap row:Facebook/**/BindingButton\ntap "
                     "AlertCanvas/**/key:alert.sns.disconnect.button.disconnect\nuntil-no AlertCanvas\n{}",
                     ENDED_UNTOLD));
    Play("expect row:Facebook/**/BindingButton Unlink");
    EXPECT_TRUE(Player().HasBindedSNSPlatform(SNSPlatform::Facebook));
}

using SlowServer = ScreenTest;

TEST_F(SlowServer, TheBackKeyLeavesThePageThatWillEndTheWaiting) {
    Play("grant kinds 7\ntap SettingBarButton\ntap tab_account");
    // Opened by hand with no request behind it, so it stays up until something else closes it. The
    // back key must leave the settings page standing meanwhile. The answer to the upload then ends
    // the waiting, after which the same key does close the page.
    UIManager::Instance().OpenUI(UIType::WaitingIndicatorCanvas);
    Play("back\nwait 1s\nexpect SettingCanvas");
    AppContext::Instance().MemberUpdate(true);
    Play("until-no WaitingIndicatorCanvas\nback\nuntil-no SettingCanvas");
}

} // namespace
} // namespace Tavrelo::Game
