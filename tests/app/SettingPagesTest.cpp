/*
 * Drives the settings, language, credits and rating pages as a player would, by tapping, swiping
 * and reading what is shown. Play() takes a script with one command per line, in which until and
 * until-no wait for a canvas to open or close, and expect checks a node. State that a script
 * cannot set is changed through Player() or AppContext before the page opens. Each script closes
 * its page before the next begins, so that the page is built afresh from the current state.
 */
#include "app/rules/AppContext.h"
#include "app/rules/Env.h"
#include "framework/LocalizationService.h"
#include "state/rules/Player.h"
#include "support/MessageLog.h"
#include "support/ScreenTest.h"

namespace Tavrelo::Game {
namespace {

class SettingPagesTest : public ScreenTest {
protected:
    SettingPagesTest() { Play("grant tutorials"); }
};

TEST_F(SettingPagesTest, OnlyAChangedLanguageIsAppliedAndRedrawsTheSettings) {
    const MessageLog reloads(MessageType::View_Setting_Setting_Reload);
    // Choosing French and then English again ends on the language already in use, so saving must
    // not cause a redraw.
    Play("open SettingLanguageCanvas\ntap text:Français\ntap text:English\ntap SaveButton\n"
         "until-no SettingLanguageCanvas");
    EXPECT_EQ(reloads.Count(), 0);
    EXPECT_EQ(Player().GetUserModel().CurrentLanguageInfo.Abbreviation, "en");

    Play("open SettingLanguageCanvas\ntap text:Français\ntap SaveButton\nuntil-no SettingLanguageCanvas");
    EXPECT_EQ(reloads.Count(), 1);
    EXPECT_EQ(Player().GetUserModel().CurrentLanguageInfo.Abbreviation, "fr");
}

TEST_F(SettingPagesTest, TheCreditsRollUpBySelfButCannotBeDraggedBackAboveTheirStart) {
    Play("open CreditsCanvas\nwait 100ms");
    // The version, then each group's green title over its lines, a blank line between groups.
    std::string text = Tr("credits.version", Env::VERSION);
    // The whole text is compared at once, so the order of these groups matters too.
    for (const char* group : {"developer", "publisher", "font", "special"}) {
        text += fmt::format("\n\n<color=#9CDD36FF>{}</color>\n{}", Tr(fmt::format("credits.{}.name", group)),
                            Tr(fmt::format("credits.{}.content", group)));
    }
    EXPECT_EQ(Phone().Require("CreditsCanvas/**/TextContent").Require<Text>().GetText(), text);
    const Node& content = Phone().Require("CreditsCanvas/**/Viewport/Content");
    // The credits are already moving here, so the speed is measured from this point and not from
    // their start.
    const float rolled = content.AnchoredPosition().y;
    Play("wait 1s");
    // They roll 300 units a second; the tolerance of 5 allows for frames that do not end exactly
    // on the second.
    EXPECT_NEAR(content.AnchoredPosition().y - rolled, 300, 5);

    // The credits have rolled little more than 300 units, so dragging back 600 would go past their
    // start. They stop at 40 instead, then roll on and close without a tap.
    Play("swipe CreditsCanvas/**/Viewport 0 -600");
    EXPECT_EQ(content.AnchoredPosition().y, 40);
    Play("until-no CreditsCanvas");
}

// The question has no rubies; once answered, they sit beside Rate while the reward is still open.
TEST_F(SettingPagesTest, TheRatingPopupShowsItsRubiesBesideRateOnlyAfterTheQuestion) {
    // One answer to the question, with the text and buttons that follow it and the place of the
    // ruby badge.
    struct Case {
        const char* answer;
        const char* description;
        const char* left;
        const char* right;
        Vec2 badge;
    };
    Play("grant kinds 23");
    const std::string badge = "RatingAlertCanvas/**/button_bar/ruby";
    // The popup puts the action that suits the answer on the right. A player who enjoys the game
    // finds Rate there, with the badge at x 160; one who does not finds Feedback there, and the
    // badge follows Rate to the left, at x -230.
    for (const auto& [answer, description, left, right, at] :
         {Case{"right_button", "enjoy", "feedbackbutton", "ratebutton", {160, -5}},
          Case{"left_button", "notenjoy", "ratebutton", "feedbackbutton", {-230, -5}}}) {
        AppContext::Instance().ShowRateGameAlert(1);
        // The badge must be missing while the question is still open.
        Play("until RatingAlertCanvas\nexpect "
             "RatingAlertCanvas/**/key:view.alert.rating.desc.ask\nexpect-no " +
             badge);
        Play(fmt::format("tap RatingAlertCanvas/**/{0}\n"
                         "expect RatingAlertCanvas/**/key:view.alert.rating.desc.{1}\n"
                         "expect RatingAlertCanvas/**/left_button/**/key:view.alert.rating.{2}\n"
                         "expect RatingAlertCanvas/**/right_button/**/key:view.alert.rating.{3}\n"
                         "expect {4}/text \"+50\"",
                         answer, description, left, right, badge));
        EXPECT_EQ(Phone().Require(badge).AnchoredPosition(), at) << description;
        Play("tap RatingAlertCanvas/**/btn_close\nuntil-no RatingAlertCanvas");
    }
    // Once paid, no screen shows it.
    Player().GetUserModel().IsRated = true;
    // The same answer that showed the badge above is given again, so the paid reward is the one
    // thing that can hide it.
    AppContext::Instance().ShowRateGameAlert(1);
    Play("until RatingAlertCanvas\ntap RatingAlertCanvas/**/right_button\nexpect-no " + badge);
}

// The reminder hour reads the same in every language and steps round to midnight.
TEST_F(SettingPagesTest, TheReminderHourIsWrittenAsInEnglishInEveryLanguage) {
    struct Case {
        Localization::LanguageInfo language;
        int hour;
        const char* shown;
    };
    // Hour 20 reads as 8 PM and hour 12 as 12 PM, which is noon. The last case starts at 23 and is
    // moved on by one tap, which wraps round to 12 AM.
    for (const auto& [language, hour, shown] :
         {Case{Localization::LanguageInfo::German, 20, "Täglich um 8 PM"},
          Case{Localization::LanguageInfo::Japanese, 12, "毎日 12 PM"},
          Case{Localization::LanguageInfo::English, 23, "Every day at 12 AM"}}) {
        // The language must change before the row's label is looked up, or the path would search
        // for the label in the wrong language.
        Player().ChangeLanguageTo(language.Name, language.Abbreviation);
        Player().GetUserModel().EnergyTipsTimeNotification = hour;
        // The path opens with a quote that the commands below close after Info, because a
        // translated label may contain spaces.
        const std::string row =
            fmt::format("\"row:{}/**/", Tr("setting.setting.notification.energyTipsTime"));
        // The reminder row is reached by swiping, and the wait lets the list come to rest before
        // anything is tapped.
        Play(
            "tap SettingBarButton\nuntil SettingCanvas\nswipe content_setting/CollectionView 0 700\nwait 2s");
        if (hour == 23) {
            Play(fmt::format("tap {}Info\"", row));
        }
        Play(fmt::format("expect {}Info\" \"{}\"\nback\nuntil-no SettingCanvas", row, shown));
    }
}

// Only the emblem of a games service acts; any other icon is a button that does nothing.
TEST_F(SettingPagesTest, TappingARowsIconDoesNothingUnlessItIsAGamesService) {
    // The tap on the text afterwards mutes the music, which shows that the row itself did respond
    // and the icon alone was idle.
    Play("tap SettingBarButton\nuntil SettingCanvas\ntap row:Music/**/ButtonIcon\nexpect-state BGMType High\n"
         "tap text:Music\nexpect-state BGMType Mute");
}

} // namespace
} // namespace Tavrelo::Game
