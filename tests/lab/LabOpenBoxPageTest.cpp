#include "framework/UIManager.h"
#include "lab/rules/LabBoxModel.h"
#include "lab/rules/LabPowerupModel.h"
#include "support/MessageLog.h"
#include "support/ScreenTest.h"

namespace Tavrelo::Game {
namespace {

class LabOpenBoxPageTest : public ScreenTest {
protected:
    void SetUp() override { Play("grant kinds 19\ngrant tutorials"); }

    static bool IsOpen(UIType type) { return UIManager::Instance().HasOpenUI(type); }
};

// A box of 100 common items passes five levels of a new power-up (at 2, 7, 17, 37 and 87 items) in 7.5 s of
// counting; the page closed before then announces only the levels counted so far.
TEST_F(LabOpenBoxPageTest, ClosedEarlyItAnnouncesOnlyTheLevelsCounted) {
    const MessageLog announced(MessageType::View_PowerupUpgrade_Alert);
    const MessageLog continued(MessageType::View_Tutorial_OnContinuation);
    LabPowerupModel before;
    before.configId = "lab_powerup_04";
    auto box =
        std::make_shared<LabBoxModel>(LabBoxModel{1, {LabSubBoxModel::OfPowerup("lab_powerup_04", 100)}});
    UIManager::Instance().OpenUI(UIType::LabOpenBoxCanvas,
                                 {{"OriginalPowerUpList", std::vector{before}}, {"BoxModel", box}});

    Play("until LabOpenBoxCanvas/**/currencyBar\ntap LabOpenBoxCanvas/root\nwait 8s");
    EXPECT_FALSE(IsOpen(UIType::LabOpenBoxCanvas));
    const int levels = announced.Count();
    ASSERT_GT(levels, 0);
    ASSERT_LT(levels, 5);
    for (int level = 0; level < levels; ++level) {
        ASSERT_TRUE(IsOpen(UIType::PowerupUpgradeCanvas)) << level;
        Play("tap PowerupUpgradeDailog/root\nwait 500ms");
    }
    EXPECT_FALSE(IsOpen(UIType::PowerupUpgradeCanvas));
    EXPECT_EQ(announced.Count(), levels);
    EXPECT_EQ(continued.Count(), 1);
}

// Pressed while the flask opens, the back key closes nothing: neither this page nor the lab beneath.
TEST_F(LabOpenBoxPageTest, TheBackKeyWaitsForTheFlaskToOpen) {
    Play("tap LabBarButton\nuntil LabCanvas");
    auto box =
        std::make_shared<LabBoxModel>(LabBoxModel{1, {LabSubBoxModel::OfPowerup("lab_powerup_04", 3)}});
    UIManager::Instance().OpenUI(
        UIType::LabOpenBoxCanvas,
        {{"OriginalPowerUpList", std::vector<LabPowerupModel>{}}, {"BoxModel", box}});
    Play("wait 100ms\nback\nwait 100ms\nback\nuntil LabOpenBoxCanvas/**/currencyBar");
    EXPECT_TRUE(IsOpen(UIType::LabOpenBoxCanvas));
    Play("back\nwait 100ms");
    EXPECT_FALSE(IsOpen(UIType::LabOpenBoxCanvas));
    EXPECT_TRUE(IsOpen(UIType::LabCanvas));
}

} // namespace
} // namespace Tavrelo::Game
