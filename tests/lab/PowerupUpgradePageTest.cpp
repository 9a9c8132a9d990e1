/*
 * Opens the page with a ready list of levels and taps through it, reading the texts on the way.
 * The message that lets the tutorial go on is counted throughout: it must come once, when the page
 * closes, and not before.
 */
#include "app/rules/AppContext.h"
#include "framework/UIManager.h"
#include "lab/rules/LabConfigDatabase.h"
#include "lab/views/PowerupUpgradeViewModel.h"
#include "support/MessageLog.h"
#include "support/ScreenTest.h"

namespace Tavrelo::Game {
namespace {

// The page that announces the levels gained in a box, one tap for each.
class PowerupUpgradePageTest : public ScreenTest {
protected:
    void SetUp() override { Play("grant kinds 19\ngrant tutorials"); }

    // The factors are stored from level 1 at index 0, so a gain of level 2 runs from index 0 to
    // index 1: -10% to -19% for lab_powerup_18. The level must be at least 2 and within the table,
    // and the id must exist, since nothing here checks them.
    static PowerupUpgradeViewModel Level(const std::string& id, int level) {
        const LabPowerupConfig* powerup = AppContext::Instance().GetLabPowerupConfigByID(id);
        return {powerup, powerup->RewardQuantities[level - 2], powerup->RewardQuantities[level - 1], level};
    }

    void Open(std::vector<PowerupUpgradeViewModel> levels) {
        UIManager::Instance().OpenUI(UIType::PowerupUpgradeCanvas, {{"List", std::move(levels)}});
        Play("wait 500ms");
    }

    bool IsOpen() { return UIManager::Instance().HasOpenUI(UIType::PowerupUpgradeCanvas); }
};

TEST_F(PowerupUpgradePageTest, EachTapShowsTheNextLevelAndTheLastOneLetsTheTutorialGoOn) {
    const MessageLog continued(MessageType::View_Tutorial_OnContinuation);
    Open({Level("lab_powerup_18", 2), Level("lab_powerup_18", 3), Level("lab_powerup_04", 2)});
    const struct {
        const char* header;
        const char* origin;
        const char* target;
    } shown[] = {{"Level 2!", "-10%", "-19%"}, {"Level 3!", "-19%", "-28%"}, {"Level 2!", "+5%", "+10%"}};
    for (const auto& level : shown) {
        SCOPED_TRACE(level.target);
        // Waiting for the new target first makes sure that the page has moved on before the origin
        // and the header are read.
        Play(fmt::format("until PowerupUpgradeDailog/**/values/target {}", level.target));
        Play(fmt::format("expect PowerupUpgradeDailog/**/values/origin {}", level.origin));
        Play(fmt::format("expect PowerupUpgradeDailog/**/header/Text \"{}\"", level.header));
        EXPECT_EQ(continued.Count(), 0);
        Play("tap PowerupUpgradeDailog/root\nwait 500ms");
    }
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(continued.Count(), 1);
}

TEST_F(PowerupUpgradePageTest, WithNothingToShowTheFirstTapCloses) {
    const MessageLog continued(MessageType::View_Tutorial_OnContinuation);
    // An empty list still opens the page; it must wait for a tap instead of closing or sending the
    // message by itself.
    Open({});
    Play("expect-no PowerupUpgradeDailog/**/powerup");
    EXPECT_EQ(continued.Count(), 0);
    Play("tap PowerupUpgradeDailog/root\nwait 100ms");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(continued.Count(), 1);
}

// The key pressed again before the last level has unfolded closes this page, not the lab beneath.
TEST_F(PowerupUpgradePageTest, TheBackKeyPressedQuicklyClosesOnlyThisPage) {
    Play("tap LabBarButton\nuntil LabCanvas");
    const MessageLog continued(MessageType::View_Tutorial_OnContinuation);
    // Opened directly, because Open() waits 500 ms and the first press has to come after only 50.
    UIManager::Instance().OpenUI(UIType::PowerupUpgradeCanvas,
                                 {{"List", std::vector{Level("lab_powerup_18", 2)}}});
    Play("wait 50ms\nback\nwait 50ms\nback\nwait 500ms");
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(UIManager::Instance().HasOpenUI(UIType::LabCanvas));
    // Two presses still send the message once.
    EXPECT_EQ(continued.Count(), 1);
}

} // namespace
} // namespace Tavrelo::Game
