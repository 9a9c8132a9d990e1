#include "app/rules/SettingActions.h"

#include "app/AppTest.h"

namespace Tavrelo::Game {
namespace {

using SettingActionsTest = AppTest;

TEST_F(SettingActionsTest, AServerSwitchGoesBackOnlyWhenItsOwnUploadFails) {
    Start();
    const auto toggle = [&] {
        SettingActions::Instance().ToggleOnServer(&UserData::OpenSocialOrderNotification);
        RunFrames(5);
    };
    Model().OpenSocialOrderNotification = false;
    answers["/member/update"] = Success();
    toggle();
    EXPECT_TRUE(Model().OpenSocialOrderNotification);

    answers["/member/update"] = std::nullopt;
    App().MemberUpdate(false);
    RunFrames(5);
    EXPECT_TRUE(Model().OpenSocialOrderNotification);

    toggle();
    EXPECT_TRUE(Model().OpenSocialOrderNotification);
    EXPECT_FALSE(IsOpen(UIType::WaitingIndicatorCanvas));

    App().runningMode = AppRunningMode::SelfServerDownMode;
    answers["/member/update"] = Success();
    toggle();
    EXPECT_TRUE(Model().OpenSocialOrderNotification);
    EXPECT_TRUE(IsAlertOpen());
}

TEST_F(SettingActionsTest, ANameIsMeasuredAsAReaderCountsIt) {
    Start();
    EXPECT_TRUE(SettingActions::Rename("𠀀𠀀𠀀𠀀e\u0301e\u0301e\u0301e\u0301"));
    EXPECT_TRUE(SettingActions::Rename("Rosemary"));
    EXPECT_FALSE(SettingActions::Rename("Rosemarie"));
    EXPECT_FALSE(SettingActions::Rename(""));
    EXPECT_EQ(Model().userName, "Rosemary");
}

TEST_F(SettingActionsTest, RatingAndFollowingPayOnceEach) {
    Start();
    const auto rubiesFromBoth = [&] {
        const double before = Possessed(CurrencyType::Ruby);
        SettingActions::Rate();
        SettingActions::FollowUs(App().CanShowLikeUsGameReward());
        return Possessed(CurrencyType::Ruby) - before;
    };
    EXPECT_EQ(rubiesFromBoth(), 0);
    Grants::Kinds(26);
    EXPECT_EQ(rubiesFromBoth(), 80);
    EXPECT_EQ(rubiesFromBoth(), 0);
}

} // namespace
} // namespace Tavrelo::Game
