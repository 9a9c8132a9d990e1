/*
 * Plays the purchase of one world through its alerts, as a player would, and then checks the
 * wallet and the world, in two tests after a reload. AskAndConfirm opens the unlock alert and
 * accepts it, and m_successes counts how often the purchase reports success. If a currency is
 * short, a second alert offers rubies for it, and success waits for that.
 */
#include "worlds/rules/WorldPurchase.h"

#include "support/GardenTest.h"
#include "worlds/rules/WorldConfig.h"

namespace Tavrelo::Game {
namespace {

class BuyingAWorld : public GardenTest {
protected:
    // It costs 50000 energy and 20 purple gems.
    static constexpr const char* SEA = "world_sea";

    void AskAndConfirm() {
        WorldPurchase::ShowUnlockAlert(*AppContext::Instance().GetWorldConfigByID(SEA),
                                       [this] { ++m_successes; });
        PressAlert("LeftAction");
    }

    int m_successes = 0;
};

TEST_F(BuyingAWorld, RubiesStandInForTheShortCurrencyWhichIsKeptAndAllIsSaved) {
    // The energy is 17,000 short. Ten rubies cover it and the 33,000 energy stays untouched, while
    // the 20 purple gems are paid as usual and leave 5.
    SetWallet(33'000, 30, 25);
    AskAndConfirm();
    EXPECT_EQ(m_successes, 0);
    Press(UIType::BuyMissingResourcesAlertCanvas, "RubyButtonAction");
    EXPECT_EQ(m_successes, 1);

    CrashAndReload();
    EXPECT_TRUE(User().HasWorldWithConfigId(SEA));
    EXPECT_EQ(Possessed(CurrencyType::Energy), 33'000);
    EXPECT_EQ(Possessed(CurrencyType::Purplegem), 5);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 20);
}

TEST_F(BuyingAWorld, TheExactPriceIsPaidInFullAndTheUnlockSaveHoldsThePayment) {
    SetWallet(50'000, 7, 20);
    AskAndConfirm();
    EXPECT_EQ(m_successes, 1);
    EXPECT_FALSE(IsAlertOpen());

    CrashAndReload();
    EXPECT_TRUE(User().HasWorldWithConfigId(SEA));
    EXPECT_EQ(Possessed(CurrencyType::Energy), 0);
    EXPECT_EQ(Possessed(CurrencyType::Purplegem), 0);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 7);
}

TEST_F(BuyingAWorld, NothingIsTakenForAWorldThatHasMeanwhileBeenUnlocked) {
    SetWallet(0, 100, 0);
    AskAndConfirm();
    Press(UIType::BuyMissingResourcesAlertCanvas, "RubyButtonAction");
    ASSERT_TRUE(IsAlertOpen());
    // The world is unlocked while the alert is still open, so the press that follows comes too
    // late and must neither take rubies nor report a success.
    User().UnlockWorld(SEA);
    PressAlert("RightAction");
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 100);
    EXPECT_EQ(m_successes, 0);

    WorldPurchase::ShowUnlockAlert(*AppContext::Instance().GetWorldConfigByID(SEA), [] {});
    EXPECT_FALSE(IsAlertOpen());
}

} // namespace
} // namespace Tavrelo::Game
