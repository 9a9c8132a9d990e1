/*
 * Drives the warehouse screen with scripted taps and waits, and reads its labels, colours and
 * buttons while the tests change the player's model behind it. The first fixture runs in two
 * languages at two window widths and looks at the boards and the picked plants; the second looks
 * at the expansion costs and the last level. Both enter the garden and grant kinds before the
 * warehouse button is tapped. A model changed under an open screen is followed by a tap or a
 * currency message before the next check.
 */
#include "collection/rules/WarehouseModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ColorUtil.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/PlantConfig.h"
#include "state/views/CommonUpdateButton.h"
#include "ui/alerts/GardenScreenTest.h"

namespace Tavrelo::Game {
namespace {

// At the shape and in the language of the parameter.
class WarehouseScreen : public GardenScreenTest,
                        public testing::WithParamInterface<std::tuple<const char*, int>> {
protected:
    // Language and width go into the options before EnterGarden, so that the garden is entered
    // with both in place.
    void SetUp() override {
        m_options.game.language = std::get<0>(GetParam());
        m_options.game.windowWidth = std::get<1>(GetParam());
        EnterGarden();
        Play("grant kinds 12");
    }

    // One group each: seven kinds of the first world, young.
    static void StoreSevenKinds() {
        // The ids run from plant_greenbelt_01 to plant_greenbelt_07; as no two plants share a
        // kind, none of them fall into one group.
        for (int order = 1; order <= 7; ++order) {
            Player().AddPlantModelIntoWarehouse(
                std::make_shared<PlantModel>(fmt::format("plant_greenbelt_{:02}", order)));
        }
    }

    // Tavrelo::Text is spelled out because this method's own name hides the class inside the
    // fixture.
    std::string Text(const std::string& path) {
        return Phone().Require(path).Require<Tavrelo::Text>().GetText();
    }
    bool IsUsable(const std::string& path) { return Phone().Require(path).Require<Button>().Interactable(); }
    // The parameters end the name, as in warehouse-picked-ja-720, so the four runs do not share
    // one.
    std::string Shot(const std::string& name) const {
        return fmt::format("{}-{}-{}", name, std::get<0>(GetParam()), std::get<1>(GetParam()));
    }
};

// Four places to a board on a tablet and three on a phone, and never fewer than two boards; the grow count
// warns in orange once the picked plants outnumber the free spots, and the grow button is then grey.
TEST_P(WarehouseScreen, ShelfBoardsHoldTheGroupsAndTheGrowCountWarnsWhenPlantsDoNotFit) {
    const bool isTablet = std::get<1>(GetParam()) == 720;
    // An empty store still has its second board, and the bottom panel stays away while nothing is
    // picked. The screen is closed again so that the stored groups are looked for on a fresh
    // opening.
    Play(R"(tap WarehouseBarButton
            until WarehouseCanvas/**/Cell_2/plants
            expect-no WarehouseCanvas/**/Cell_3
            expect-no WarehouseCanvas/**/bottomPanel
            back
            until-no WarehouseCanvas)");

    StoreSevenKinds();
    Play(R"(tap WarehouseBarButton
            until WarehouseCanvas/**/Cell_2/plants)");
    // Seven groups take 4 + 3 places on a tablet, which is two boards, and 3 + 3 + 1 on a phone,
    // which needs a third.
    Play(isTablet ? "expect-no WarehouseCanvas/**/Cell_3" : "expect WarehouseCanvas/**/Cell_3/plants");
    Play("expect-no WarehouseCanvas/**/Contents/shared");

    // Picking a plant takes no spot in the garden, so the number read here must stand after the
    // slash once one is picked.
    const int room = Player().GetCurrentWorldEmptySpaceCount();
    Play("tap WarehouseCanvas/**/Cell_1/plants/place_1/content/Board");
    EXPECT_EQ(Text("WarehouseCanvas/**/bottomPanel/grow/CountText"),
              fmt::format("<color=#9c5931>1/{}</color>", room));
    EXPECT_TRUE(IsUsable("WarehouseCanvas/**/GrowButton"));
    Look("WarehouseCanvas", Shot("warehouse-picked"));

    // As many plants as there are free spots bring the room down to 0 while the first pick still
    // stands, so the second pick makes it 2 against 0.
    PlantList filler;
    for (int spot = 0; spot < room; ++spot) {
        filler.push_back(std::make_shared<PlantModel>("plant_greenbelt_01"));
    }
    Player().AddPlantModelsIntoCurrentWorld(filler);
    Play("tap WarehouseCanvas/**/Cell_1/plants/place_2/content/Board");
    // The two parts now carry a colour each, while a count that fits is wrapped in a single tag.
    // Recycling needs no free spot, so its button stays usable.
    EXPECT_EQ(Text("WarehouseCanvas/**/bottomPanel/grow/CountText"),
              "<color=#e17032>2</color><color=#9c5931>/0</color>");
    EXPECT_FALSE(IsUsable("WarehouseCanvas/**/GrowButton"));
    EXPECT_TRUE(IsUsable("WarehouseCanvas/**/RecycleButton"));

    Play("tap WarehouseCanvas/**/tab_upgrade");
    EXPECT_EQ(Text("WarehouseCanvas/**/spaceProgress/progress/text"),
              Tr("deport.extend.quantity", "<color=#995B2C>24</color>", 4));
    Look("WarehouseCanvas", Shot("warehouse-expand"));
}

class WarehouseExpansion : public GardenScreenTest {
protected:
    // What the player has is Earned less Spent, so Spent is kept and Earned is set above it: with
    // 300 spent, a wallet of 10,000 takes 10,300 earned. The message goes out after both
    // currencies are written, because the cost colours are checked on a screen that is already
    // open.
    static void SetWallet(double energy, double purpleGems) {
        CurrencyPropertyModel& wallet = Player().GetUserModel().currencyProperty();
        wallet[CurrencyType::Energy].Earned = wallet[CurrencyType::Energy].Spent + energy;
        wallet[CurrencyType::Purplegem].Earned = wallet[CurrencyType::Purplegem].Spent + purpleGems;
        Send(MessageType::Model_CurrencyChanged);
    }
    // Looked up anew at each call, since every case closes the screen and opens it again.
    CommonUpdateButton& Button() {
        return CommonUpdateButton::PlacedIn(
            Phone().Require("WarehouseCanvas/**/content_upgrade/UpgradeButton"));
    }
};

// Each cost turns orange on its own when the wallet falls short of it; the last expansion leaves the note of
// the largest store in place of the button.
TEST_F(WarehouseExpansion, MarksEachShortCostAndEndsAtTheLargestStore) {
    EnterGarden();
    Play("grant kinds 12");
    const Color orange = Framework::ColorUtil::HexColor("#e17032");
    // Level 1 asks for 10,000 energy: exactly that stays white and 9,999 turns orange, while an
    // empty gem purse is enough. At level 3 the energy suffices and 99 purple gems do not.
    const struct {
        int level;
        double energy;
        double purpleGems;
        Color energyColour;
        Color gemColour;
    } cases[] = {{1, 10'000, 0, Color::White(), Color::White()},
                 {1, 9'999, 0, orange, Color::White()},
                 {3, 100'000, 99, Color::White(), orange}};
    for (const auto& [level, energy, purpleGems, energyColour, gemColour] : cases) {
        Player().GetUserModel().GetWarehouseModel().Level = level;
        Play(R"(tap WarehouseBarButton
                tap WarehouseCanvas/**/tab_upgrade)");
        SetWallet(energy, purpleGems);
        EXPECT_EQ(Button().EnergyCost().GetColor(), energyColour) << level << " " << energy;
        EXPECT_EQ(Button().GemCost().GetColor(), gemColour) << level << " " << purpleGems;
        Play(R"(back
                until-no WarehouseCanvas)");
    }

    // The wallet holds exactly the price of the step from 7 to 8, so the purchase also shows that
    // an exact amount is enough.
    Player().GetUserModel().GetWarehouseModel().Level = 7;
    SetWallet(5'000'000, 900);
    Play(R"(tap WarehouseBarButton
            tap WarehouseCanvas/**/tab_upgrade)");
    const auto capacity = [this] {
        return Phone().Require("WarehouseCanvas/**/spaceProgress/progress/text").Require<Text>().GetText();
    };
    EXPECT_EQ(capacity(), Tr("deport.extend.quantity", "<color=#995B2C>48</color>", 4));
    // Spent adds up over the whole game, so the price is checked as the difference across the tap.
    const auto spent = [](CurrencyType type) {
        return Player().GetUserModel().currencyProperty()[type].Spent;
    };
    const CustomDouble energySpent = spent(CurrencyType::Energy);
    const CustomDouble gemsSpent = spent(CurrencyType::Purplegem);
    Play("tap WarehouseCanvas/**/UpgradeButton/CommonUpdateButton");
    EXPECT_EQ(Player().GetUserModel().GetWarehouseModel().Level, 8);
    EXPECT_EQ(spent(CurrencyType::Energy) - energySpent, 5'000'000);
    EXPECT_EQ(spent(CurrencyType::Purplegem) - gemsSpent, 900);
    // At the last level the text takes the total alone, 48 + 4 = 52, with no further gain to name.
    EXPECT_EQ(capacity(), Tr("deport.extend.quantity.max", "<color=#995B2C>52</color>"));
    Play(R"(expect WarehouseCanvas/**/MaxLevelTip
            expect-no WarehouseCanvas/**/UpgradeButton)");
}

INSTANTIATE_TEST_SUITE_P(Shapes, WarehouseScreen,
                         testing::Combine(testing::Values("en", "ja"), testing::Values(540, 720)));

} // namespace
} // namespace Tavrelo::Game
