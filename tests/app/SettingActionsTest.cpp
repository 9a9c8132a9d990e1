/*
 * Checks the actions behind the settings screen: switches kept on the server, the backup,
 * renaming, and the requests to rate and follow the game. The tests call SettingActions or App()
 * directly, without tapping through pages, and compare the player's model, the rubies owned and
 * the open canvases before and after. An answer of std::nullopt stands for a server that gives
 * none. Several tests reuse one running game for many cases, so state left by one case has to be
 * reset or taken into account in the next.
 */
#include "app/rules/SettingActions.h"

#include "app/AppTest.h"
#include "app/rules/AppContext.h"
#include "app/rules/Env.h"
#include "framework/LocalizationService.h"
#include "ui/alerts/TinyTipsPage.h"

namespace Tavrelo::Game {
namespace {

using SettingActionsTest = AppTest;

TEST_F(SettingActionsTest, AServerSwitchGoesBackOnlyWhenItsOwnUploadFails) {
    Start();
    // Flips the switch and runs enough frames for the upload to be answered, so the checks after
    // it see the settled value.
    const auto toggle = [&] {
        SettingActions::Instance().ToggleOnServer(&UserData::OpenSocialOrderNotification);
        RunFrames(5);
    };
    Model().OpenSocialOrderNotification = false;
    answers["/member/update"] = Success();
    toggle();
    EXPECT_TRUE(Model().OpenSocialOrderNotification);

    answers["/member/update"] = std::nullopt;
    // An upload that the switch did not start fails here, and must not turn the switch back.
    App().MemberUpdate(false);
    RunFrames(5);
    EXPECT_TRUE(Model().OpenSocialOrderNotification);
    EXPECT_FALSE(IsAlertOpen());

    // Its own failure only sets it back.
    toggle();
    EXPECT_TRUE(Model().OpenSocialOrderNotification);
    EXPECT_FALSE(IsOpen(UIType::WaitingIndicatorCanvas));
    EXPECT_FALSE(IsAlertOpen());

    // In this mode the switch stays on although the upload would succeed, and the maintenance
    // alert gives the reason.
    App().runningMode = AppRunningMode::SelfServerDownMode;
    answers["/member/update"] = Success();
    toggle();
    EXPECT_TRUE(Model().OpenSocialOrderNotification);
    EXPECT_EQ(Alert().Get<std::string>("Detail"), Tr("alert.connectionerror.maintainence.desc"));
}

// Whatever the answer, the waiting ends and nothing is said.
TEST_F(SettingActionsTest, ABackupEndsItsWaitingSilently) {
    Start();
    for (const std::optional<std::string>& answer :
         std::vector<std::optional<std::string>>{std::nullopt, "<html>502</html>", Success()}) {
        answers["/member/update"] = answer;
        SettingActions::BackUp();
        // The indicator is open as soon as the call returns, before any frame has run.
        EXPECT_TRUE(IsOpen(UIType::WaitingIndicatorCanvas));
        RunFrames(5);
        EXPECT_FALSE(IsOpen(UIType::WaitingIndicatorCanvas)) << answer.value_or("no answer");
        EXPECT_FALSE(IsAlertOpen()) << answer.value_or("no answer");
    }
}

TEST_F(SettingActionsTest, ANameIsMeasuredAsAReaderCountsIt) {
    Start();
    // The limit is eight characters as seen on the screen. Four ideographs and four letters with a
    // combining accent make eight, though they are 12 code points and 28 bytes in UTF-8.
    // "Rosemary" has eight letters and fits; "Rosemarie" has nine and does not.
    EXPECT_TRUE(SettingActions::Rename("𠀀𠀀𠀀𠀀e\u0301e\u0301e\u0301e\u0301"));
    EXPECT_TRUE(SettingActions::Rename("Rosemary"));
    EXPECT_FALSE(SettingActions::Rename("Rosemarie"));
    EXPECT_FALSE(SettingActions::Rename(""));
    // A refused name leaves the last accepted one in place.
    EXPECT_EQ(Model().userName, "Rosemary");
}

// A player who rated is asked again after an update; one who did not, once three whole days have passed.
TEST_F(SettingActionsTest, TheRatingIsAskedForAgainByItsOwnSchedule) {
    // One state of the player and whether the alert may show. Empty hoursAgo means that it was
    // never shown, which becomes a default DateTime.
    struct Case {
        int kinds;
        int shown;
        std::optional<double> hoursAgo;
        RateGameOptions option;
        const char* ratedVersion;
        bool asks;
    };
    Start();
    const char* now = Env::VERSION;
    using enum RateGameOptions;
    int line = 0;
    // The rows cover three rules. 22 kinds are too few and 23 are enough. Without a rating, 72
    // hours must pass, and 71.9 is six minutes short. After RateGame or Feedback the version alone
    // counts: the current one is not asked about even after 240 hours, another one is asked about
    // after a single hour.
    for (const auto& [kinds, shown, hoursAgo, option, ratedVersion, asks] : {
             Case{22, 0, {}, None, "", false},
             Case{23, 0, {}, None, "", true},
             Case{23, 1, 72, NotEnjoyGame, "", true},
             Case{23, 1, 71.9, NotEnjoyGame, "", false},
             Case{23, 1, 72, None, "", true},
             Case{23, 1, 240, RateGame, now, false},
             Case{23, 1, 1, RateGame, "2.10.0", true},
             Case{23, 1, 1, Feedback, "2.10.0", true},
         }) {
        Grants::Kinds(kinds);
        AppModel& model = App().appModel();
        model.RateGameAlertShowCount = shown;
        // The check reads the clock a moment later, so exactly 72 hours here is already enough by
        // then.
        model.RateGameAlertLastShowTime =
            hoursAgo ? AppContext::UtcNow() - TimeSpan::FromHours(*hoursAgo) : DateTime();
        model.RateGameOption = option;
        model.RatedGameVersion = ratedVersion;
        ++line;
        EXPECT_EQ(App().CanShowRateGameAlert(), asks) << "case " << line;
    }
}

TEST_F(SettingActionsTest, RatingAndFollowingPayOnceEach) {
    Start();
    const auto rubiesFromBoth = [&] {
        const double before = Possessed(CurrencyType::Ruby);
        SettingActions::Rate();
        SettingActions::FollowUs(App().CanShowLikeUsGameReward());
        return Possessed(CurrencyType::Ruby) - before;
    };
    // Too early for either reward. These calls must not use the rewards up, since both are still
    // paid in full below.
    EXPECT_EQ(rubiesFromBoth(), 0);
    Grants::Kinds(26);
    // Both rewards together: 50 rubies for rating, as the rating popup shows, and 30 for
    // following.
    EXPECT_EQ(rubiesFromBoth(), 80);
    EXPECT_EQ(rubiesFromBoth(), 0);
}

TEST_F(SettingActionsTest, RatingLeadsToTheStoreOnlyOnAndroidAndPaysEverywhere) {
    struct Case {
        Device::Platform platform;
        bool tellsUnavailable;
    };
    Start();
    Grants::Kinds(23);
    // No store address is configured here, so Android says so; elsewhere there is no store page to open.
    for (const auto [platform, tellsUnavailable] :
         {Case{Device::Platform::Android, true}, Case{Device::Platform::IOS, false},
          Case{Device::Platform::Other, false}}) {
        Device::Settings::Current().platform = platform;
        // The reward is paid once per player, so each platform needs the player to be unrated
        // again.
        Model().IsRated = false;
        // The recorded tips outlive a round; without clearing, Android's tip would also be counted
        // for the platforms after it.
        TinyTipsPage::RecordedTips().clear();
        const double before = Possessed(CurrencyType::Ruby);
        SettingActions::Rate();
        EXPECT_EQ(Possessed(CurrencyType::Ruby) - before, AppContext::RUBY_REWARD_FOR_RATE);
        EXPECT_EQ(App().appModel().RateGameOption, RateGameOptions::RateGame);
        EXPECT_EQ(!TinyTipsPage::RecordedTips().empty(), tellsUnavailable) << static_cast<int>(platform);
        EXPECT_EQ(DataFile("browser.log"), "");
    }
}

} // namespace
} // namespace Tavrelo::Game
