/*
 * Speeds up growing or merging plants with rubies, an ad ticket or a video, then checks the
 * plant's state, the wallet and the event log against each other. The merge tests share one start,
 * a merge with a day to run and 1000 rubies at hand. A dear merge and a video are asked for in one
 * step and carried out in a later one, so two tests let the merge end in between and expect the
 * late answer to be neither charged nor logged.
 */
#include "home/rules/PlantBoosts.h"

#include "device/SimulatedSheets.h"
#include "engine/ui/Text.h"
#include "framework/ColorUtil.h"
#include "home/rules/GroundRules.h"
#include "home/views/cell/PlantRubyBoostButton.h"
#include "state/rules/PlantSynthesisController.h"
#include "support/GardenTest.h"
#include "support/PointerScript.h"

namespace Tavrelo::Game {
namespace {

class PlantBoostsTest : public GardenTest {
protected:
    static constexpr int DAY = 86400;

    // Dear enough that finishing it must be confirmed. Its result is a kind that the player has.
    static PlantPtr SlowMerge() {
        Grants::Kinds(19);
        // The second amount is the rubies. It has to exceed the price of a day's merge, or
        // confirming could not pay for it.
        SetWallet(0, 1000, 0);
        const PlantPtr dragged = Plant(1);
        const PlantPtr result = GroundRules::DoSynthesisForPlants(dragged, Plant(2));
        // The need can be set only now, because the plant that carries it comes into being with
        // the merge.
        result->SynthesisNeedSeconds = DAY;
        return result;
    }
};

// The price turns orange when the player's rubies fall short of it, and back when they cover it exactly.
TEST_F(PlantBoostsTest, TheRubyPriceIsMarkedWhileThePlayerCannotPayIt) {
    auto& button =
        BuildPage(R"(<node name="boost"><PlantRubyBoostButton/><node name="PriceText"><Text/></node></node>)")
            .Child<PlantRubyBoostButton>("boost");
    const Text& price = button.Child<Text>("PriceText");
    const struct {
        int rubies;
        Color color;
    } cases[] = {
        {2, ColorUtil::HexColor("#e17032")},
        {3, ColorUtil::ColorWithAlpha(Color::Black(), 0.5f)},
    };
    // One button serves both cases, so the second also proves that the orange of the first is
    // taken back. With a price of 3, 2 rubies fall short and 3 are just enough.
    for (const auto& [rubies, color] : cases) {
        SetWallet(0, rubies, 0);
        button.ShowPrice(3);
        EXPECT_EQ(price.GetText(), "3");
        EXPECT_EQ(price.GetColor(), color) << rubies << " rubies";
    }
}

TEST_F(PlantBoostsTest, RubiesFinishGrowthOnceAndOnlyWhenTheyAreThere) {
    const PlantPtr plant = Plant(1);
    SetWallet(0, 0, 0);
    PlantBoosts::BoostWithRubies(plant);
    EXPECT_TRUE(IsAlertOpen());
    EXPECT_FALSE(plant->IsFullGrowth());

    SetWallet(0, 5, 0);
    PlantBoosts::BoostWithRubies(plant);
    // The repeated call finds the plant fully grown and must charge nothing: 5 rubies less a
    // single price of 1 leave 4, with one event logged.
    PlantBoosts::BoostWithRubies(plant);
    EXPECT_TRUE(plant->IsFullGrowth());
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 4);
    EXPECT_EQ(CountEvents("grow_accelerated:spent_rubies:1"), 1);
}

TEST_F(PlantBoostsTest, ADearMergeIsPaidOnConfirming) {
    const PlantPtr plant = SlowMerge();
    // The price is read while the merge still runs, as the boost ends the state that is being
    // priced.
    const int price = PlantBoosts::PriceOf(*plant);
    PlantBoosts::BoostWithRubies(plant);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 1000);

    PressAlert("RightAction");
    EXPECT_EQ(plant->State, EnumPlantState::Normal);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 1000 - price);
}

TEST_F(PlantBoostsTest, ALateConfirmationCostsNothing) {
    const PlantPtr plant = SlowMerge();
    PlantBoosts::BoostWithRubies(plant);
    // The merge now runs out by itself while the alert is still open.
    plant->SynthesisNeedSeconds = 1;
    PassTime(3);
    ASSERT_EQ(plant->State, EnumPlantState::Normal);

    PressAlert("RightAction");
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 1000);
    // The plant has moved on to growing, so a stale confirmation must not speed that up instead.
    EXPECT_FALSE(plant->IsFullGrowth());
}

TEST_F(PlantBoostsTest, ATicketStandsInForTheVideoAndIsNotLogged) {
    const PlantPtr plant = SlowMerge();
    SetPossessed(CurrencyType::AdTicket, 1);
    PlantBoosts::BoostWithVideo(plant);
    EXPECT_EQ(plant->State, EnumPlantState::Normal);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 1000);
    EXPECT_EQ(CountEvents("ad_plant_synthesised"), 0);
}

TEST_F(PlantBoostsTest, AVideoFinishesAMergeUnlessThatIsOverFirst) {
    // The late case goes first, so that its count of 0 is taken before the other case logs its
    // event.
    for (const bool isLate : {true, false}) {
        const PlantPtr plant = SlowMerge();
        PassTime(10);
        PlantBoosts::BoostWithVideo(plant);
        PassTime(1);
        ASSERT_TRUE(Device::SimulatedSheets::Instance().Current());
        if (isLate) {
            // Ends the merge while the sheet is still up, so the choice below comes too late to
            // finish anything.
            User().GetPlantSynthesisController().MakePlantBoostSynthesisComplete(plant);
        }
        Device::SimulatedSheets::Instance().ChooseAt(0);
        PassTime(1);
        EXPECT_EQ(plant->State, EnumPlantState::Normal);
        EXPECT_EQ(CountEvents("ad_plant_synthesised"), isLate ? 0 : 1);
    }
}

} // namespace
} // namespace Tavrelo::Game
