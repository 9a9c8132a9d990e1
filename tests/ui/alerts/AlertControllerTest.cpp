/*
 * Exercises AlertController by opening its dialogs for a test player and pressing their buttons by
 * action key. The callbacks handed to the controller raise one counter, which tells whether an
 * offer ran its action at once, after a choice or not at all. Balances, open pages and logged
 * messages show the rest of the effect. Where a test sets no balance of its own, its numbers rest
 * on a start of 930 energy and 20 rubies.
 */
#include "ui/alerts/AlertController.h"

#include "device/Settings.h"
#include "framework/UIManager.h"
#include "support/AnalyticsLog.h"
#include "support/PlayerTest.h"
#include "ui/alerts/AlertPage.h"

namespace Tavrelo::Game {
namespace {

using enum CurrencyType;

class AlertControllerTest : public PlayerTest {
protected:
    static AlertButtonStyle Buttons() { return Alert().Get<AlertButtonStyle>("ButtonStyle"); }
    static void PayMissingWithRubies() { Press(UIType::BuyMissingResourcesAlertCanvas, "RubyButtonAction"); }

    // The model's state and the world's list of locked config ids are set together, since both
    // record the lock. A second call with the same order gives a separate model with the same
    // ConfigId.
    static PlantPtr PlantLocked(int order) {
        auto plant = std::make_shared<PlantModel>(Kind(order).ConfigId);
        plant->State = EnumPlantState::Locked;
        World().AddLockedPlantConfigId(plant->ConfigId);
        User().AddPlantModelIntoWorldToSortedPosition(plant, World());
        return plant;
    }

    // The missing part is worked out from what the player holds at this moment, so balances have
    // to be set before the call.
    void OfferUpgrade(const CurrencyPriceModel& price) {
        AlertController::ShowUpgradeDailog(User().GetMissingPrice(price), price, Counter(), nullptr,
                                           "level_step");
    }

    // The callback captures the fixture by pointer, so it may run only while the test that made it
    // is alive.
    Action Counter() {
        return [this] { ++m_calls; };
    }

    // Total over the whole test, never reset in between, so later checks count the earlier runs
    // too.
    int m_calls = 0;
};

TEST_F(AlertControllerTest, FiftyRubiesNeedConfirmingAndFewerDoNot) {
    SetPossessed(Ruby, 50);
    AlertController::SpendRubies(49, Counter());
    EXPECT_EQ(m_calls, 1);
    EXPECT_FALSE(IsAlertOpen());

    // The threshold is inclusive: 49 ran the callback with no alert, while 50 opens one whose
    // LeftAction declines and whose RightAction goes ahead.
    AlertController::SpendRubies(50, Counter());
    PressAlert("LeftAction");
    EXPECT_EQ(m_calls, 1);
    AlertController::SpendRubies(50, Counter());
    PressAlert("RightAction");
    EXPECT_EQ(m_calls, 2);
    EXPECT_FALSE(IsAlertOpen());
}

TEST_F(AlertControllerTest, MissingRubiesLeadToWhereTheEditionOffersThem) {
    const MessageLog routes({MessageType::OpenUI, MessageType::SkinStore_ChangeSelectorToRuby});
    const auto askForTooMany = [this] {
        // One more than the 20 rubies held, so the alert that opens is the notice of missing
        // rubies.
        AlertController::SpendRubies(21, Counter());
        PressAlert("LeftAction");
    };
    askForTooMany();
    EXPECT_EQ(routes.Last().Get<std::string>("tag"), "ADBarButton");

    Device::Settings::Current().edition = Device::Edition::World;
    askForTooMany();
    EXPECT_TRUE(IsOpen(UIType::SkinStoreCanvas));
    // The store is still open from the request before, so this one sends the change of selector
    // instead. Opening the store logged neither of the two messages.
    askForTooMany();
    EXPECT_THAT(routes.Types(),
                testing::ElementsAre(MessageType::OpenUI, MessageType::SkinStore_ChangeSelectorToRuby));

    // The notice leads where the edition it was opened in offers rubies.
    UIManager::Instance().CloseUI(UIType::SkinStoreCanvas);
    AlertController::SpendRubies(21, Counter());
    Device::Settings::Current().edition = Device::Edition::China;
    PressAlert("LeftAction");
    EXPECT_TRUE(IsOpen(UIType::SkinStoreCanvas));
    // Still the two messages from before: the store is opened afresh, without an OpenUI message
    // for the ad bar.
    EXPECT_EQ(routes.Types().size(), 2);
    EXPECT_EQ(m_calls, 0);
}

TEST_F(AlertControllerTest, AnAffordableUnlockIsPaidAndSaved) {
    const PlantPtr plant = PlantLocked(3);
    // A second plant of the same kind. One payment of 930 - 830 = 100 energy has to unlock both.
    const PlantPtr twin = PlantLocked(3);
    AlertController::ShowPlantLockedDailog(plant, Counter());
    PressAlert("LeftAction");
    EXPECT_FALSE(IsAlertOpen());
    EXPECT_EQ(m_calls, 1);
    PassTime(6);
    EXPECT_TRUE(plant->IsFullGrowth() && twin->IsFullGrowth());

    // The balance and the unlocked kind are read after the reload, so they hold only if the
    // payment was saved.
    CrashAndReload();
    EXPECT_EQ(Possessed(Energy), 830);
    EXPECT_TRUE(User().HasSynthesisedButUnlockedThisPlant(Kind(3).ConfigId));
}

// Unlike one paid in full, an unlock with rubies for the missing part runs no callback, leaves the home's
// elements and waits for the next full save; the achievement still counts the plant.
TEST_F(AlertControllerTest, AnUnaffordableUnlockCostsNothingUntilRubiesAreChosen) {
    const std::int64_t savedVersion = Model().FileVersion;
    AlertController::ShowPlantLockedDailog(PlantLocked(13), Counter());
    PressAlert("LeftAction");
    EXPECT_EQ(Possessed(Energy), 930);
    EXPECT_EQ(ParamsOf(UIType::BuyMissingResourcesAlertCanvas).Get<std::string>("RubyButtonText"), "12");

    // Started once the dialog is open, so the log holds the messages of the payment alone.
    const MessageLog unlocked({MessageType::Plant_UnlockSuccess, MessageType::TutorialTask_CheckPlantsCount});
    PayMissingWithRubies();
    // Choosing rubies also takes the 930 energy held. The 12 rubies cover just the missing part,
    // which leaves 20 - 12 = 8.
    EXPECT_EQ(Possessed(Energy), 0);
    EXPECT_EQ(Possessed(Ruby), 8);
    EXPECT_TRUE(User().HasPossessedThisPlant(Kind(13).ConfigId));
    EXPECT_EQ(Model().PlantsCountUnlocked, 3);
    EXPECT_TRUE(Model().HasUnlcokedPlants);
    EXPECT_FALSE(Model().home_showElements);
    EXPECT_EQ(Model().FileVersion, savedVersion);
    EXPECT_EQ(m_calls, 0);
    EXPECT_THAT(unlocked.Types(), testing::ElementsAre(MessageType::Plant_UnlockSuccess,
                                                       MessageType::TutorialTask_CheckPlantsCount));
}

TEST_F(AlertControllerTest, AnUpgradeIsPaidAtOnceOrByTheRubyRule) {
    OfferUpgrade({900, 0, 0});
    EXPECT_EQ(m_calls, 1);
    EXPECT_EQ(Possessed(Energy), 30);

    // The 25 in the third part of the price costs 50 rubies. With 20 held, the ruby text carries a
    // colour tag and pressing it ends in a one-button alert instead of a payment.
    OfferUpgrade({0, 0, 25});
    EXPECT_THAT(ParamsOf(UIType::BuyMissingResourcesAlertCanvas).Get<std::string>("RubyButtonText"),
                testing::HasSubstr("<color="));
    PayMissingWithRubies();
    EXPECT_EQ(Buttons(), AlertButtonStyle::Single);
    // An alert left open would keep the confirming one below from showing.
    Close(UIType::AlertCanvas);

    SetPossessed(Ruby, 60);
    OfferUpgrade({0, 0, 25});
    PayMissingWithRubies();
    // Fifty rubies reach the confirming threshold, so the count stays at 1 until RightAction. Then
    // 60 - 50 leaves 10.
    EXPECT_EQ(m_calls, 1);
    PressAlert("RightAction");
    EXPECT_EQ(m_calls, 2);
    EXPECT_EQ(Possessed(Ruby), 10);
}

// A ticket pays as a video does, but is not counted as one watched.
TEST_F(AlertControllerTest, AVideoOfferClosesWithItsReward) {
    const AnalyticsLog& analytics = AnalyticsLog::Install();
    SetPossessed(AdTicket, 2);
    // Short by 1000 - 930 = 70 energy. The reward stands in for those 70 alone: the 930 held are
    // spent, the rubies stay at 20 and one of the two tickets goes.
    OfferUpgrade({1000, 0, 0});
    EXPECT_EQ(Buttons(), AlertButtonStyle::Single_AdTicket);
    PressAlert("VideoAction");
    EXPECT_EQ(m_calls, 1);
    EXPECT_FALSE(IsAlertOpen());
    EXPECT_EQ(Possessed(Energy), 0);
    EXPECT_EQ(Possessed(Ruby), 20);
    EXPECT_EQ(Possessed(AdTicket), 1);
    EXPECT_THAT(analytics.Events("ad_step_levelled"), testing::IsEmpty());
}

TEST_F(AlertControllerTest, ADialogDoesNotActForTheNextPlayer) {
    AlertController::ShowPlantLockedDailog(PlantLocked(3));
    // Taken out of the dialog so that it can run after the change of player. Kind 3 costs 100
    // energy, so a charge to the new player would show as 830.
    const auto unlock = Alert().Get<Action>("LeftAction");
    LogIn(std::make_shared<UserModel>("uid_other", "OTHER"));
    unlock();
    EXPECT_EQ(Possessed(Energy), 930);
}

TEST_F(AlertControllerTest, TheFirstAlertStaysAndItsOnClosedRunsOnce) {
    Params params = AlertPage::MakeParams("First", "", AlertButtonStyle::Single);
    params.Add("OnClosed", Counter());
    AlertPage::Open(params);
    // Requested while the first alert is open, this one is dropped rather than queued or shown on
    // top.
    AlertController::ShowAlert_ServerUnderMaintainence(nullptr);
    EXPECT_EQ(Alert().Get<std::string>("Title"), "First");
    AlertPage::OnCloseClicked();

    AlertController::ShowAlert_ServerUnderMaintainence(nullptr);
    // LeftAction does not close this alert. The count must still be 1 after its own close, so the
    // first alert's OnClosed is not kept once it has run.
    PressAlert("LeftAction");
    EXPECT_TRUE(IsAlertOpen());
    AlertPage::OnCloseClicked();
    EXPECT_EQ(m_calls, 1);
}

} // namespace
} // namespace Tavrelo::Game
