/*
 * Tests what the home page gives away or sells: boosts, ruby videos, reward packs, discovery
 * rewards and the loaned dinosaur. A test calls the rule behind a button, answers the alert it
 * opens with PressAlert, and, where a video plays, settles that with AnswerVideo. Purse, counters
 * and open pages are then read from the model and the UI. Time moves only as far as PassTime or a
 * reload takes it, so timers have to be run out before the next offer is tried.
 */
#include "support/GardenTest.h"

#include "device/SimulatedSheets.h"
#include "home/rules/DiscoveryReward.h"
#include "home/rules/HomeOffers.h"
#include "home/rules/KindMilestones.h"
#include "state/rules/RewardPackModel.h"
#include "store/rules/DinosaurLoan.h"
#include "store/rules/SkinsController.h"
#include "support/MessageLog.h"
#include "ui/alerts/AlertPage.h"

namespace Tavrelo::Game {
namespace {

class HomeRewards : public GardenTest {
protected:
    // Gives the video's sheet a second to come up, chooses the outcome, then waits for the answer
    // to reach the game. An ASSERT in a helper ends the helper alone, so a sheet that failed to
    // open also shows in the checks of the calling test.
    static void AnswerVideo(const char* outcome) {
        PassTime(1);
        ASSERT_TRUE(Device::SimulatedSheets::Instance().Choose(outcome));
        PassTime(3);
    }

    static bool OwnsBasicDinosaur() {
        return SkinsController::Instance().IsSkinActivity(SkinsRef::Zeveradu_01);
    }
};

TEST_F(HomeRewards, OnlyTheFirstBoostIsFree) {
    Grants::Kinds(12);
    SetWallet(0, 5, 0);
    const MessageLog spending(MessageType::Model_CurrencyChanged);
    HomeOffers::ShowBuyBoostTimerAlert();
    PressAlert("LeftAction");
    EXPECT_TRUE(User().IsRunningBoostTimer());
    EXPECT_EQ(Model().boostTimerLeftCount, 4);
    // The free price goes through the purse as any other.
    ASSERT_EQ(spending.Count(), 3);
    EXPECT_EQ(spending[0].Get<CustomDouble>("SpendCount"), 0);
    // Outlasts the boost, so that the next alert meets none running.
    PassTime(160);

    HomeOffers::ShowBuyBoostTimerAlert();
    PressAlert("VideoAction");
    EXPECT_FALSE(IsOpen(UIType::WaitingIndicatorCanvas));
    AnswerVideo("Skip");
    // A skipped video gives no boost and leaves the alert open, so the next press goes to the same
    // alert. The count falls from 4 to 3 for the watched video alone.
    EXPECT_FALSE(User().IsRunningBoostTimer());
    PressAlert("VideoAction");
    AnswerVideo("Watch");
    EXPECT_TRUE(User().IsRunningBoostTimer());
    EXPECT_EQ(Model().boostTimerLeftCount, 3);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 5);
    PassTime(160);

    // With no boosts left the video is not played, and a toast explains the wait.
    Model().boostTimerLeftCount = 0;
    HomeOffers::ShowBuyBoostTimerAlert();
    PressAlert("VideoAction");
    EXPECT_THAT(Toasts(), ElementsAre(Tr("boostTimer.alert.cooldown.desc")));
}

TEST_F(HomeRewards, RubyVideosTakeTicketsFirstAndStopAtTheQuota) {
    SetWallet(0, 0, 0);
    // One ticket more than the quota of ten, so what stops the eleventh video is the quota and not
    // a lack of tickets.
    SetPossessed(CurrencyType::AdTicket, 11);
    for (int video = 0; video < 10; ++video) {
        HomeOffers::OnADBarButtonClicked();
        PressAlert("VideoAction");
    }
    EXPECT_FALSE(IsOpen(UIType::WaitingIndicatorCanvas));
    // A ticket stands in for watching, so ten rewards leave the count of watched ads at 0.
    EXPECT_EQ(Model().TrackingAdsWathcingTimes, 0);

    HomeOffers::OnADBarButtonClicked();
    PressAlert("LeftAction");
    EXPECT_FALSE(IsAlertOpen());
    // Ten videos at 4 rubies each make 40, and 11 tickets less 10 leave 1. The eleventh alert's
    // button closes it and pays nothing.
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 40);
    EXPECT_EQ(Possessed(CurrencyType::AdTicket), 1);
}

// The ticket's button needs no words, and the one that plays a video shows no picture beside them.
TEST_F(HomeRewards, TheRubyAlertsButtonFollowsTheQuotaAndTheTickets) {
    struct Case {
        int ticketsHeld;
        int watchedToday;
        AlertButtonStyle button;
        const char* action;
        const char* words;
        const char* detail;
    };
    const Case cases[] = {
        {1, 0, AlertButtonStyle::Single_AdTicket, "VideoAction", nullptr, "iap.watchad"},
        {0, 0, AlertButtonStyle::Single, "LeftAction", "iap.watchad.alert.watch", "iap.watchad"},
        {1, 10, AlertButtonStyle::Single, "LeftAction", "world.popup.unlock.okay", "iap.watched.full"},
    };
    PassTime(30);
    for (const Case& test : cases) {
        SetPossessed(CurrencyType::AdTicket, test.ticketsHeld);
        Model().SetPlayRubyAdvertiseTimeToday(test.watchedToday);
        HomeOffers::OnADBarButtonClicked();
        const Params alert = Alert();
        EXPECT_EQ(alert.Get<AlertButtonStyle>("ButtonStyle"), test.button) << test.action;
        EXPECT_TRUE(alert.Has(test.action)) << test.action;
        // A null in the words column means a button without text, so Tr is not called for it.
        EXPECT_EQ(alert.Get<std::string>("LeftText"), test.words ? Tr(test.words) : "") << test.action;
        EXPECT_EQ(alert.Get<std::string>("Detail"), Tr(test.detail, test.watchedToday, 10)) << test.detail;
        EXPECT_FALSE(alert.Has("LeftIcon"));
        Close(UIType::AlertCanvas);
    }
}

// The pack's video waits for nothing but itself, and pays the pack times the rate.
TEST_F(HomeRewards, TheRewardPacksVideoPaysItsRateAndOpensNoWaitingPage) {
    Grants::Kinds(24);
    Reload();
    PassTime(30);
    // A copy, because the payout may change or drop the model's pack while the checks below still
    // need its type and value.
    const RewardPackModel pack = *Model().rewardPackModel;
    const int rate = User().GetRewardPackVideoRate();
    const double before = Possessed(pack.type);
    HomeOffers::OnRewardPackButtonClicked();
    // The rate in the tip is the one paid below: a pack of 50 at rate 3 would add 150, not 50 and
    // then 150 more.
    EXPECT_EQ(Alert().Get<std::string>("RightTip"), Tr("reward.doubleReward", rate));
    PressAlert("RightAction");
    EXPECT_FALSE(IsOpen(UIType::WaitingIndicatorCanvas));
    AnswerVideo("Watch");
    EXPECT_FALSE(IsAlertOpen());
    EXPECT_EQ(Possessed(pack.type), before + rate * pack.value);
}

TEST_F(HomeRewards, ADiscoveryPaysEveryLevelItGainsWithoutAPopupOfItsOwn) {
    Grants::FinishTutorials();
    SetPossessed(CurrencyType::Energy, 0);
    Model().activeExp = 16;
    const Params popup = DiscoveryReward::Grant(Kind(3).ConfigId);

    EXPECT_TRUE(popup.Get<bool>("IsLevelUp"));
    EXPECT_EQ(popup.Get<int>("Level"), 3);
    // Two levels are gained at once and each has its own payment. Paying for just one of them
    // would leave 100 or 600.
    EXPECT_EQ(Possessed(CurrencyType::Energy), 100 + 600);
    EXPECT_FALSE(IsOpen(UIType::CollectNewPlantPopupViewCanvas));
}

TEST_F(HomeRewards, TheLoanedDinosaurGivesWayToOneBoughtMeanwhileThoughNoPageSeesItsTryEnd) {
    User().StartCollectAllButtonFreeTryTimer();
    EXPECT_TRUE(OwnsBasicDinosaur());
    // The loan makes the skin active, yet it must not count as owning a dinosaur.
    EXPECT_FALSE(DinosaurLoan::HasOwnDinosaur());
    Model().is_collectAllCurrencyButtonHasProssessed = true;
    SkinsController::Instance().ActivateSkin(SkinsRef::Zeveradu_04, SkinsType::Zeveradu, false);

    // The try runs out while the game is closed. The crash that follows leaves just what was
    // saved, so the end of the loan has to be stored as soon as it is noticed.
    Reload(2 * 3600);
    PassTime(2);
    CrashAndReload();
    EXPECT_FALSE(OwnsBasicDinosaur());
    EXPECT_EQ(Model().EquipedZavirovaVkin, SkinsRef::Zeveradu_04);
}

// Its end would take the dinosaur away.
TEST_F(HomeRewards, NoFreeTryStartsForAPlayerWhoBoughtTheBasicDinosaur) {
    Grants::Kinds(11);
    SkinsController::Instance().ActivateSkin(SkinsRef::Zeveradu_01, SkinsType::Zeveradu, false);
    KindMilestones::OpenWhatIsDue();
    EXPECT_FALSE(User().IsRunning_CollectAllButtonFreeTryTimer());
}

} // namespace
} // namespace Tavrelo::Game
