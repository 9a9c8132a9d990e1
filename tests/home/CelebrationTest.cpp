/*
 * Plays the home page through scripts of taps, waits and expectations and checks which popups
 * appear, and in what order, when plants are found, steps are walked or stored currency is
 * collected. A test first grants kinds and tutorials, then changes the player's model directly,
 * and then lets Play watch the screen react. Figures read from the model before a tap serve as the
 * expected balance after it.
 */
#include "support/ScreenTest.h"

#include "app/rules/AppContext.h"
#include "app/rules/AppModel.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "home/views/HomePage.h"
#include "state/rules/Player.h"
#include "store/rules/SkinsController.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {
namespace {

class Celebration : public ScreenTest {
protected:
    // GoogleTest runs the fixture's constructor before SetUp, so the edition is chosen before any
    // setup there.
    Celebration() { m_options.game.edition = Device::Edition::World; }

    // Order and world pick the plant's configuration, but the kind is added to whichever world is
    // current.
    static void Discover(int order, int world = 1) {
        const PlantConfig* kind =
            AppContext::Instance().GetPlantConfigByPlantOrderAndWorldOrder(order, world);
        Player().GetUserModel().CurrentWorld()->AddPossessedPlantConfigId(kind->ConfigId, false);
    }
};

TEST_F(Celebration, TheLastKindOfAWorldShowsItCleanInPlaceOfTheLevelUp) {
    Play("grant kinds 18\ngrant tutorials");
    // The experience is raised before the kind is found, so that a level-up has a reason to show
    // and its absence means something.
    Player().GetUserModel().activeExp = 200;
    Discover(19);
    Play(R"(tap photo/plant
            until complete_world
            expect-no levelup
            wait 1s
            tap complete_world
            until-no CollectNewPlantPopupCanvas)");
}

TEST_F(Celebration, LeavingForACleanWorldDuringTheCleaningStillShowsTheLevelUp) {
    Play("grant kinds 22\ngrant tutorials");
    // Counts the first request for a rating as already made. Without this the rating alert would
    // come up too, as in the next test with the same grants.
    AppContext::Instance().appModel().RateGameAlertShowCount = 1;
    Player().GetUserModel().activeExp = 100000;
    Discover(4, 2);
    // The world is left while the light trail is still running, that is, before the cleaning is
    // over.
    Play(R"(tap photo/plant
            until LightDotTrailer
            tap world_left
            until CollectNewPlantPopupCanvas
            expect levelup)");
}

// The level-up opens over the first request for a rating, which waits beneath it.
TEST_F(Celebration, TheFirstRequestForARatingComesBeforeTheLevelUp) {
    Play("grant kinds 22\ngrant tutorials");
    Player().GetUserModel().activeExp = 100000;
    Discover(4, 2);
    // Inside the raw string, the slashes and stars of a path are ordinary script text, not a
    // comment.
    Play(R"(tap photo/plant
            until levelup
            expect RatingAlertCanvas
            tap photo/levelup
            until-no CollectNewPlantPopupCanvas
            tap RatingAlertCanvas/**/btn_close
            until-no RatingAlertCanvas)");
}

// Back from a walk, the steps and the kinds found meanwhile arrive together, and each shows at once.
TEST_F(Celebration, WalkedStepsAndANewKindShowAtOnce) {
    Play("grant kinds 12\ngrant tutorials");
    Discover(13);
    Play("until CollectNewPlantPopupCanvas");
    // The message is sent directly, so the steps popup needs no walk or connected step source.
    Send(MessageType::Model_CollectedEnergyFromStepsSuccess, {{"StepsCount", 300}});
    Play(R"(until StepsCollectionAlertCanvas
            expect CollectNewPlantPopupCanvas
            close StepsCollectionCanvas
            close CollectNewPlantPopupViewCanvas)");
    // The same two events in the opposite order: now the steps come first and the kind joins them.
    Send(MessageType::Model_CollectedEnergyFromStepsSuccess, {{"StepsCount", 300}});
    Discover(14);
    Play(R"(until CollectNewPlantPopupCanvas
            expect StepsCollectionAlertCanvas)");
}

// A kind found while another's popup shows waits for it, as that page would drop what it is asked to show.
TEST_F(Celebration, TwoKindsFoundTogetherTakeTurns) {
    Play("grant kinds 12\ngrant tutorials");
    Discover(13);
    Discover(14);
    // After the first popup is closed, the same canvas has to appear again for the second kind.
    Play(R"(until CollectNewPlantPopupCanvas
            wait 1s
            close CollectNewPlantPopupViewCanvas
            until CollectNewPlantPopupCanvas)");
}

// The popup opens on the first sync, and no sync runs while it shows: the next one after it reads the steps
// walked meanwhile, all at once.
TEST_F(Celebration, StepsWalkedWhileTheirPopupShowsWaitForTheNextSync) {
    // Connects the phone as step source and returns to the first tab before any step is walked.
    Play(R"(grant kinds 8
            grant tutorials
            tap EnergyBarButton
            tap TabBar/item_2
            tap "text:This phone"
            tap text:Allow
            until setting_content/**/tip *Connected*
            wait 3s
            tap TabBar/item_1)");
    // 8000 steps in all. The first sync takes 1000 of them and opens the popup, and the other 7000
    // wait.
    for (int walk = 0; walk < 8; ++walk) {
        Play("walk 1000");
    }
    // The offer with an ad is 1.2 times the steps, so 1000 shows as 1.20K. The single step walked
    // after closing makes 7001, displayed as 7K, and the total 8001.
    Play(R"(wait 1s
            expect StepsCollectionAlertCanvas/**/stepText +1000
            expect StepsCollectionAlertCanvas/**/adsText +1.20K
            expect-state EnergyModel.TotalSteps 1000
            tap button_panel/button
            wait 1s
            expect-no StepsCollectionAlertCanvas
            walk 1
            until StepsCollectionAlertCanvas/**/stepText +7K
            expect-state EnergyModel.TotalSteps 8001)");
}

TEST_F(Celebration, ABoughtDinosaurPaysWhatItStoredAndThenOffersTheShop) {
    Play("grant kinds 12\ngrant tutorials\ngrant ruby 5000");
    Player().GetUserModel().is_collectAllCurrencyButtonHasProssessed = true;
    SkinsController::Instance().ActivateSkin(SkinsRef::Zeveradu_04, SkinsType::Zeveradu, false);
    SkinsController::Instance().ExchangeequippedSkin(SkinsType::Zeveradu, SkinsRef::Zeveradu_04, false);
    // The timer is started after the skin is equipped, and the eight hours away follow, so there
    // is something stored to collect.
    Player().StartSkinsCurrencyGeneratorTimer();
    Play("away 8h\nuntil collect_all_button/bubble");
    // Read before the tap, since collecting moves the stored amount into the balance. The sum must
    // match exactly, so nothing else may earn energy during the script.
    const double expected =
        Player().GetPossessedCurrency(CurrencyType::Energy) +
        Player().GetUserModel().SkinTypesStoredCurrency()[SkinsType::Zeveradu][CurrencyType::Energy];

    // The first tap pays and resets the timer text; the second, with the store just emptied,
    // brings up the shop button.
    Play(R"(tap collect_all_button
            expect CurrencyText +*
            expect collect_all_button/**/timerText 0/*
            tap collect_all_button
            wait 400ms
            tap collect_all_button/shopButton
            until SkinStoreCanvas)");
    EXPECT_EQ(Player().GetPossessedCurrency(CurrencyType::Energy), expected);
}

// Until the plants' first pass has booked the time away, the dinosaur goes on eating and taps wait for it.
TEST_F(Celebration, ADinosaurStillEatingIgnoresTapsThoughItHasStoredMore) {
    Play("grant kinds 12\ngrant tutorials");
    Player().GetUserModel().is_collectAllCurrencyButtonHasProssessed = true;
    SkinsController::Instance().ActivateSkin(SkinsRef::Zeveradu_04, SkinsType::Zeveradu, false);
    SkinsController::Instance().ExchangeequippedSkin(SkinsType::Zeveradu, SkinsRef::Zeveradu_04, false);
    SkinsController::Instance().ActivateSkin(SkinsRef::Zeveradu_01, SkinsType::Zeveradu, false);
    // A reference into the model, so the assignments below change what the dinosaur holds without
    // another lookup.
    auto& stored = Player().GetUserModel().SkinTypesStoredCurrency()[SkinsType::Zeveradu];
    stored = CurrencyPriceModel(300, 0, 0);
    Player().CurrencyGenerated = false;
    Send(MessageType::View_OnZavirovaVtateChange, {});
    // The first tap pays although CurrencyGenerated is already false, and it sets the dinosaur
    // eating. The wait lets the payment settle before the balance is read.
    Play("wait 500ms\ntap collect_all_button\nexpect CurrencyText +300\nwait 2s");
    const CustomDouble energy = Player().GetPossessedCurrency(CurrencyType::Energy);

    // There are 200 more to collect, but the flag still keeps the dinosaur eating, so this tap
    // must leave the balance alone.
    stored = CurrencyPriceModel(200, 0, 0);
    Play("tap collect_all_button\nwait 300ms");
    EXPECT_EQ(Player().GetPossessedCurrency(CurrencyType::Energy), energy);
    // With the flag set the dinosaur can finish, and after the wait the same 200 are paid.
    Player().CurrencyGenerated = true;
    Play("wait 3s\ntap collect_all_button\nexpect CurrencyText +200");
    EXPECT_EQ(Player().GetPossessedCurrency(CurrencyType::Energy), energy + 200);
}

TEST_F(Celebration, AWitheredKindCannotBeSharedAndCleansNothing) {
    Play("grant kinds 8\ngrant tutorials");
    Player().GetUserModel().activeExp = 200;
    Discover(20);
    // The withered kind has a popup of its own, without a share button, and it is left through the
    // back action.
    Play(R"(wait 1s
            expect CollectNewFailPlantPopupCanvas/**/ribbon "Oh, it withered*"
            expect-no ButtonShare
            back
            wait 500ms
            expect-no LightDotTrailer)");
    // The flag staying true, together with the missing light trail, shows that no cleaning took
    // place.
    EXPECT_TRUE(Player().GetUserModel().hasMergeBurstWoods);
}

// The tree's tip stays through a press in the garden, which pulls in the collect-all tip only.
TEST_F(Celebration, ABoughtTreePaysWhatItGrewOvernightAndThenTellsWhenMoreComes) {
    Play("grant kinds 12\ngrant tutorials");
    Player().GetUserModel().is_collectPurplegemButton_Possessed = true;
    SkinsController::Instance().ActivateSkin(SkinsRef::AmethystTree_01, SkinsType::AmethystTree, false);
    Player().StartSkinsCurrencyGeneratorTimer();
    Play("away 8h\nuntil collect_purplegem_button/icon/bubble");
    // Taken before the tap empties the store.
    const double stored =
        Player().GetUserModel().SkinTypesStoredCurrency()[SkinsType::AmethystTree][CurrencyType::Purplegem];

    // The first tap collects and removes the bubble. The second finds nothing stored and opens the
    // tip with the remaining time, which must survive the press on a garden cell.
    Play(R"(tap collect_purplegem_button
            expect-no collect_purplegem_button/icon/bubble
            tap collect_purplegem_button
            until PurplegemCollectTipAlert/**/time/time 00:*
            tap PlantCellSlot_16
            expect PurplegemCollectTipAlert)");
    // Compares with the stored amount alone, so the player must own none of this currency
    // beforehand.
    EXPECT_EQ(Player().GetPossessedCurrency(CurrencyType::Purplegem), stored);
}

TEST_F(Celebration, TheTextsOfALargeHarvestDoNotPileUp) {
    Play("grant kinds 8\ngrant tutorials");
    auto& home = UIManager::Instance().GetOpenUI(UIType::HomeCanvas)->Require<HomePage>();
    // 25 harvests start within one frame, more than the pool ends up holding.
    for (int count = 0; count < 25; ++count) {
        home.PlayCollectCurrencyAnimation({0, 0}, 1500, CurrencyType::Energy);
    }
    Play("expect CurrencyText +1.50K\nwait 2s\nexpect-no CurrencyText\nexpect-no Sparkle");
    // The texts and sparkles are no longer showing, but the pooled objects stay as children for
    // reuse, fewer than the 25 calls made.
    EXPECT_EQ(home.Child("root/currency_obj_pool").ChildCount(), 17);
}

} // namespace
} // namespace Tavrelo::Game
