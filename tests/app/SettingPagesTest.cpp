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
    const Node& content = Phone().Require("CreditsCanvas/**/Viewport/Content");
    const float rolled = content.AnchoredPosition().y;
    Play("wait 1s");
    EXPECT_NEAR(content.AnchoredPosition().y - rolled, 300, 5);

    Play("swipe CreditsCanvas/**/Viewport 0 -600");
    EXPECT_EQ(content.AnchoredPosition().y, 40);
    Play("until-no CreditsCanvas");
}

} // namespace
} // namespace Tavrelo::Game
