/*
 * Drives the nursery page and the order pages that plant from it, mostly by scripted taps, and
 * compares what the screen shows with the player's model. Begin() grants a number of found kinds,
 * which decides the tabs and cards on show, and then the page is opened. Where a case needs an
 * exact state or place, the test changes the model or sends the page's message itself instead of
 * tapping. Tips are measured in world coordinates against the list they must stay within.
 */
#include "app/rules/AppContext.h"
#include "engine/ui/Image.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "nursery/rules/PackagestoreController.h"
#include "nursery/rules/PackagestoreSeedsPieceModel.h"
#include "nursery/rules/TaskPlantsAlertController.h"
#include "social/rules/SocialTaskOrderModel.h"
#include "state/rules/PlantConfigDatabase.h"
#include "tasks/rules/TaskOrderModel.h"
#include "ui/alerts/GardenScreenTest.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldConfigDatabase.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {
namespace {

// The smallest rectangle around both, so it also covers the gap between two that lie apart.
Rect Union(const Rect& one, const Rect& other) {
    return Rect::FromCorners({std::min(one.x, other.x), std::min(one.y, other.y)},
                             {std::max(one.Max().x, other.Max().x), std::max(one.Max().y, other.Max().y)});
}

class NurseryScreen : public GardenScreenTest {
protected:
    // Comes before the page is opened, because the number of kinds decides what it offers; the
    // third tab, for one, is missing at 21 kinds and there at 22.
    void Begin(int kinds) { Play(fmt::format("grant kinds {}\ngrant tutorials", kinds)); }

    static std::shared_ptr<TaskOrderModel> OrderFor(std::vector<TaskPlantSubOrder> wishes) {
        return std::make_shared<TaskOrderModel>(TaskOrderType::Normal, 1, std::move(wishes));
    }

    // Counts one world only, so a plant put in the desert by mistake shows up as a missing one
    // here.
    static int PlantsInMeadow() { return Player().GetWorldModelForId("world_greenbelt")->GetPlantsCount(); }
};

// The store that such an unlock shows is stocked the next time the page is shown.
TEST_F(NurseryScreen, UnlockingTheTwentySecondKindShowsTheOtherTabsAtOnce) {
    Begin(21);
    // Gives the page a locked card to unlock, the one that will bring the 22nd kind.
    Player().GetWorldModelForId("world_desert")->AddLockedPlantConfigId("plant_desert_03");
    Play(R"(grant energy 100000000
            grant purplegem 1000
            tap DishBarButton
            until choose_content/**/LockedImage
            expect-no TabBar/item_3)");
    Look("DishCanvas", "nursery-locked");
    // The third tab has to appear while the page stays open, right after the unlocking and before
    // the new plant's popup is dealt with.
    Play(R"(tap choose_content/**/LockedImage
            tap AlertCanvas/**/CommonUpdateButton
            until TabBar/item_3
            expect-no choose_content/**/LockedImage
            until CollectNewPlantPopupCanvas
            wait 3s
            tap CollectNewPlantPopupCanvas/root/dimmer
            until-no CollectNewPlantPopupCanvas
            back
            until-no AlertCanvas
            tap TabBar/item_3
            until Bottom/timer)");
    // The tab was opened in the same showing of the page that unlocked it, so there is no stock
    // yet.
    EXPECT_FALSE(Player().GetUserModel().SeedPiecesGroupA);
    Play(R"(tap-over CloseUIButton
            until-no DishCanvas
            tap DishBarButton
            until TabBar/item_3)");
    // Stops the test here if there is still no stock, since the next line reads through it.
    ASSERT_TRUE(Player().GetUserModel().SeedPiecesGroupA);
    EXPECT_EQ(Player().GetUserModel().SeedPiecesGroupA->size(), 3u);
}

// The card's rate reads the same in every language, and the count stands clear of it.
TEST_F(NurseryScreen, ACardWritesItsRatePerMinuteInEveryLanguage) {
    // The language belongs to a shared service that outlives the test, so English is put back at
    // the end; otherwise later tests would read German texts.
    LocalizationService::Instance().SetLanguage(LanguageInfo::German);
    Begin(4);
    // Two taps on the same card choose two copies: the count becomes X2, while the rate stays that
    // of a single plant.
    Play(R"(tap DishBarButton
            tap choose_content/**/Cell_1/**/WhiteBoard
            tap choose_content/**/Cell_1/**/WhiteBoard)");
    const Node& card = Phone().Require("choose_content/**/Cell_1/**/WhiteBoard");
    EXPECT_EQ(card.Child("PlantImageView/BottomTip/BottomEnergyPrice/PriceText").Require<Text>().GetText(),
              "<color=#214177>12/min</color>");
    const Node& count = card.Child("PlantImageView/QuantityText");
    EXPECT_EQ(count.Require<Text>().GetText(), "<color=#214177>X2</color>");
    EXPECT_FALSE(count.WorldRect().Overlaps(card.Child("PlantImageView/BottomTip").WorldRect()));
    LocalizationService::Instance().SetLanguage(LanguageInfo::English);
}

TEST_F(NurseryScreen, OnlyTheShownWorldIsPlantedAndOtherChoicesAreDropped) {
    Begin(22);
    // Two copies are chosen in the world shown first and one more after moving left, to the
    // meadow. The button plants only that last one, so the meadow ends with one plant and the
    // desert with none.
    Play(R"(tap DishBarButton
            tap choose_content/**/WhiteBoard
            tap choose_content/**/WhiteBoard
            tap world_buttons/world_left
            tap choose_content/**/WhiteBoard
            expect choose_content/**/BoostTipText *3
            tap choose_content/**/BoostButton
            expect-no choose_content/**/BoostButton)");
    EXPECT_EQ(PlantsInMeadow(), 1);
    EXPECT_EQ(Player().GetWorldModelForId("world_desert")->GetPlantsCount(), 0);
}

TEST_F(NurseryScreen, WildChipsSellOutAndBuyASuperPlantForTheGarden) {
    Begin(24);
    // The store has to be stocked first, because the next statement overwrites its first piece
    // with ten wild chips at a price of 1.
    PackagestoreController::Instance().CheckRefreshInTheFirstTime();
    *Player().GetUserModel().SeedPiecesGroupA->front() = {.versatileType =
                                                              PlantCellSlotBaseStyle::Variation_Common,
                                                          .isVersatile = true,
                                                          .isBuyable = true,
                                                          .count = 10,
                                                          .price = 1};
    // Eleven presses on a stock of ten: the last one finds nothing left, so it brings up the
    // notice and the bar stays at 10. The final tap opens the chip's tip for the next step.
    Play(R"play(grant energy 100
            grant-chips plant_desert_01 3
            tap DishBarButton
            tap TabBar/item_3
            repeat 11 tap "seeds (1)/bottom/Button"
            expect "seeds (1)/versatile" "0 left"
            expect TinytipsCanvas *old out*
            expect VerastileBar 10
            tap "seeds (1)/versatile")play");
    Look("DishCanvas", "store-sold-out");
    // The first press is there to shut the open tip, and the tab is pressed again after that.
    Play(R"(tap-over TabBar/item_2
            expect-no storetips
            tap TabBar/item_2)");
    EXPECT_TRUE(Phone()
                    .Require("variation_content/TipText")
                    .Require<Text>()
                    .GetText()
                    .starts_with("<color=#AEAEFF>"));
    // The first press of the hint's button spends five of the ten wild chips, and the second
    // collects the super plant. Its popups must be cleared before the plant button can be reached.
    Play(R"(tap variation_content/**/Board
            wait 300ms
            tap VariationTipAlert/**/Hint/Button
            expect VariationTipAlert/**/NeedCollect_count 1
            expect VerastileBar 5
            tap VariationTipAlert/**/Hint/Button
            until CollectSuperPlantPopupCanvas
            expect-no VariationTipAlert
            back
            until CollectNewPlantPopupCanvas
            wait 3s
            tap CollectNewPlantPopupCanvas/root/dimmer
            tap variation_content/**/PlantButton
            back
            until-no DishCanvas)");
    Look("PlantCellSlot_01", "garden-super-plant");
    // The plant must be in the garden as a super plant; a plain plant of the same kind would not
    // do.
    EXPECT_TRUE(Player().GetUserModel().CurrentWorld()->Plants.front()->isVariationPlant);
}

// A super plant that takes the world's last free spot leaves no room for the others; stored in the warehouse,
// it still counts as planted.
TEST_F(NurseryScreen, TheSuperPlantInTheLastFreeSpotGreysTheOthers) {
    Begin(22);
    // Twelve chips for each of two kinds give the page two super plants that compete for one spot.
    Play(R"(grant-chips plant_greenbelt_01 12
            grant-chips plant_greenbelt_02 12
            until CollectNewPlantPopupCanvas
            wait 3s
            tap CollectNewPlantPopupCanvas/root/dimmer)");
    WorldModel& meadow = *Player().GetWorldModelForId("world_greenbelt");
    // Fills the meadow with ordinary plants until one spot is left. The loop ends only because
    // each plant added takes a spot.
    while (Player().GetEmptySlotCountInWorld(meadow) > 1) {
        Player().AddPlantModelIntoWorldToSortedPosition(std::make_shared<PlantModel>("plant_greenbelt_01"),
                                                        meadow);
    }
    // Finds the row again at each call and tells the button's state by the name of its picture, so
    // it can be asked before and after a change.
    const auto button = [this](const std::string& plant) {
        return Phone()
            .Require(fmt::format("row:{}/**/PlantButton", plant))
            .Require<Image>()
            .GetSprite()
            .Name();
    };
    const std::string active = UserContext::GetVariationPlantButtonBg(1).Name();
    const std::string inactive = UserContext::GetVariationPlantButtonBg(2).Name();
    // The meadow is the leftmost world, so only the right arrow may remain. The caption reads 15
    // of 16, with the last spot still free.
    Play(R"(tap DishBarButton
            tap TabBar/item_2
            tap variation_content/world_buttons/world_left
            until variation_content/TipText *15/16*
            expect-no variation_content/world_buttons/world_left
            expect variation_content/world_buttons/world_right)");
    EXPECT_EQ(button("Pipkin"), active);
    EXPECT_EQ(button("Button Cap"), active);

    Play(R"(tap row:Pipkin/**/PlantButton
            expect variation_content/TipText *16/16*
            expect row:Pipkin/**/Check)");
    // The planted one keeps its bright button although the world is full; only the other one loses
    // it.
    EXPECT_EQ(button("Pipkin"), active);
    EXPECT_EQ(button("Button Cap"), inactive);
    // A tap on the grey button must plant nothing and explain itself with a notice that names the
    // world.
    Play(R"(tap "row:Button Cap/**/PlantButton")");
    EXPECT_EQ(Player().GetEmptySlotCountInWorld(meadow), 0);
    const std::string meadowName = AppContext::Instance().GetWorldConfigByID("world_greenbelt")->WorldName();
    Play(fmt::format("expect TinytipsCanvas \"{}\"", Tr("tinytips.dish.noteoughslot", meadowName)));

    // Held in a pointer of its own, so that the plant is still at hand for the warehouse once the
    // world has let it go.
    const PlantPtr planted = meadow.GetVariationPlant(1);
    Player().RemovePlantFromWorld(meadow, planted);
    ASSERT_TRUE(Player().AddPlantModelIntoWarehouse(planted));
    // The model was changed behind the page's back, so leaving the tab and returning makes it show
    // the new state. The check mark stays for the stored plant, while its freed spot lights the
    // other button.
    Play(R"(tap-over TabBar/item_1
            tap-over TabBar/item_2
            expect row:Pipkin/**/Check)");
    EXPECT_EQ(button("Button Cap"), active);
}

// Once every free position of the world is claimed, each card of a found kind greys out; one copy back lights
// them again.
TEST_F(NurseryScreen, CardsGreyOutWhenTheWorldHasNoRoomLeft) {
    Begin(22);
    Play("tap DishBarButton");
    // Asked from the controller, so that the number of taps below fits the room the world really
    // has. With no room the greying would prove nothing, hence the check above zero.
    const int room = TaskPlantsAlertController::Instance().GetUnclaimedSlotCount("world_greenbelt");
    ASSERT_GT(room, 0);
    // Reads the colour anew at each call, from the first card found.
    const auto boardColor = [this] {
        return Phone().Require("choose_content/**/WhiteBoard").Require<Image>().GetColor();
    };
    EXPECT_EQ(boardColor(), Color::White());
    EXPECT_TRUE(
        Phone().Require("choose_content/TipText").Require<Text>().GetText().starts_with("<color=#81BFE9FF>"));
    // Uses up the room exactly, one copy a tap, without planting anything yet.
    Play(fmt::format("repeat {} tap choose_content/**/WhiteBoard", room));
    EXPECT_EQ(boardColor(), Color::FromRgb(0x808080));
    // The caption runs straight into the count, which takes the chosen copies as planted.
    EXPECT_TRUE(Phone()
                    .Require("choose_content/TipText")
                    .Require<Text>()
                    .GetText()
                    .ends_with(fmt::format("\n<size=50>{}16/16</size>", Tr("dish.choose.titletips"))));
    // Taking back a single copy is enough to light the card again.
    Play("tap choose_content/**/RemoveButton");
    EXPECT_EQ(boardColor(), Color::White());
}

// The tip lies on the tapped card, its height and its place by the number of recipes; at the edge of the
// screen it moves in as far as it must to show whole.
TEST_F(NurseryScreen, AMergeTipLiesOnItsCard) {
    Begin(4);
    Play("tap DishBarButton");
    // Holds one sample kind for each number of recipes. Larger numbers are counted as 3, and
    // try_emplace keeps the first kind found for a number.
    std::map<size_t, std::string> kindByRecipes;
    AppContext& app = AppContext::Instance();
    for (const WorldConfig& world : app.GetWorldConfigDatabase().GetAllWorldConfigs()) {
        for (const PlantConfig* kind :
             app.GetPlantConfigDatabase().GetAllNormalPlantConfigsOfWorld(world.Id)) {
            kindByRecipes.try_emplace(
                std::min<size_t>(app.GetSynthesisConfigsCanGetPlant(kind->ConfigId).size(), 3),
                kind->ConfigId);
        }
    }
    // The tip moves up by half the height it gains over the smallest one: (336 - 206) / 2 = 65 and
    // (442 - 206) / 2 = 118.
    const struct {
        size_t recipes;
        float height;
        Vec2 position;
    } tips[] = {{1, 206, {0, 0}}, {2, 336, {0, 65}}, {3, 442, {0, 118}}};
    for (const auto& tip : tips) {
        // Checked before the map is indexed, because indexing a missing number would add an empty
        // id and send that.
        ASSERT_TRUE(kindByRecipes.contains(tip.recipes)) << tip.recipes;
        // Sent directly instead of tapping a card, so that the tip can be put at a chosen point,
        // here one with room for all three sizes.
        Send(MessageType::View_Dish_UnknownPlants,
             {{"plantConfig", kindByRecipes[tip.recipes]}, {"transform", Vec2(1, -2)}});
        const Node& panel = Phone().Require("dishtips");
        EXPECT_EQ(panel.WorldPosition(), Vec2(1, -2));
        EXPECT_EQ(panel.Child("content").Height(), tip.height) << tip.recipes;
        EXPECT_EQ(panel.Child("content").AnchoredPosition(), tip.position) << tip.recipes;
    }
    // The smallest tip has no offset of its own, so an upward one here can only come from being
    // kept on the screen. Sideways there is room, and it must not move.
    Send(MessageType::View_Dish_UnknownPlants,
         {{"plantConfig", kindByRecipes[1]}, {"transform", Vec2(0, -11.5f)}});
    const Node& panel = Phone().Require("dishtips");
    EXPECT_GT(panel.Child("content").AnchoredPosition().y, 0);
    EXPECT_EQ(panel.Child("content").AnchoredPosition().x, 0);
}

// A tip of three recipes shows them all, and moves in from the edges of the cards' list and from the soil bar
// beneath it just as far as it must.
TEST_F(NurseryScreen, AMergeTipStaysWithinWhatShowsOfTheList) {
    Begin(27);
    // Waits for the twelfth card, because the cases below use cards from the top of the list down
    // to that one.
    Play(R"(tap DishBarButton
            until choose_content/**/Cell_12/**/UnknownImage
            wait 1s)");
    std::string threeRecipes;
    AppContext& app = AppContext::Instance();
    for (const WorldConfig& world : app.GetWorldConfigDatabase().GetAllWorldConfigs()) {
        for (const PlantConfig* kind :
             app.GetPlantConfigDatabase().GetAllNormalPlantConfigsOfWorld(world.Id)) {
            // The loops run on after a match, and the test for an empty id is what keeps the first
            // kind found.
            if (threeRecipes.empty() && app.GetSynthesisConfigsCanGetPlant(kind->ConfigId).size() == 3) {
                threeRecipes = kind->ConfigId;
            }
        }
    }
    ASSERT_FALSE(threeRecipes.empty());
    // Measured once, as the edges that all six cases are compared with.
    const Rect list = Phone().Require("choose_content/CollectionView").WorldRect();
    // Which way the tip had to move, across and up, to be read whole.
    const struct {
        // A 1 means right or up, a -1 left or down, and a 0 that the tip stays centred on its
        // card. Cell_1 lies in the upper left corner, so its tip has to move right and down;
        // Cell_12, low on the right, needs left and up.
        const char* cell;
        int across;
        int up;
    } cases[] = {{"Cell_1", 1, -1}, {"Cell_2", 0, -1}, {"Cell_4", -1, -1},
                 {"Cell_9", 1, 1},  {"Cell_11", 0, 1}, {"Cell_12", -1, 1}};
    for (const auto& card : cases) {
        SCOPED_TRACE(card.cell);
        const Vec2 at = Phone().Require(fmt::format("choose_content/**/{}", card.cell)).WorldRect().Center();
        Send(MessageType::View_Dish_UnknownPlants, {{"plantConfig", threeRecipes}, {"transform", at}});
        // The half second lets the tip settle before it is measured.
        Play("until dishtips/**/src1\nwait 500ms");
        const Node& content = Phone().Require("dishtips/content");
        // The bubble and the title may reach beyond the content's own rectangle, so all three are
        // joined before the edges are compared.
        Rect shown = content.WorldRect();
        for (const char* part : {"bubble", "title"}) {
            const Rect rect = content.Child(part).WorldRect();
            shown = Union(shown, rect);
        }
        // The thousandth allows for rounding in the world coordinates.
        EXPECT_GE(shown.x, list.x - 1e-3f);
        EXPECT_LE(shown.Max().x, list.Max().x + 1e-3f);
        EXPECT_GE(shown.y, list.y - 1e-3f);
        EXPECT_LE(shown.Max().y, list.Max().y + 1e-3f);
        const Vec2 placed = content.AnchoredPosition();
        // A tip that needs no sideways move must not drift at all.
        if (card.across == 0) {
            EXPECT_EQ(placed.x, 0);
        } else {
            // A tip that had to move ends flush with the edge it was pushed in from: moved right,
            // its left edge meets the list's left edge. This rules out moving further than needed.
            EXPECT_NEAR(card.across > 0 ? shown.x : shown.Max().x, card.across > 0 ? list.x : list.Max().x,
                        1e-3f);
        }
        // The same rule in height: a tip moved up rests on the list's foot, and one moved down
        // touches its top.
        EXPECT_NEAR(card.up > 0 ? shown.y : shown.Max().y, card.up > 0 ? list.y : list.Max().y, 1e-3f);
        // Every recipe shows whole, with no need to scroll.
        const Node& rows = Phone().Require("dishtips/**/CollectionView");
        // Three rows of 140 with two gaps of 3 between them need a height of 426.
        EXPECT_GE(rows.Height(), 3 * 140 + 2 * 3);
        // The press on the close button shuts the tip alone. The page must survive it, as the next
        // case needs its cards and the last line of the test looks for it.
        Play("tap-over CloseUIButton\nuntil-no dishtips");
    }
    Play("expect DishCanvas");
}

// A kind that no merge gives leaves the tip where and as large as it was, with no rows.
TEST_F(NurseryScreen, AMergeTipOfAKindThatNoMergeGivesStaysAsItWas) {
    Begin(4);
    std::string withoutRecipe;
    // Takes the first kind of the meadow that has no recipe; the test cannot go on without one.
    for (const PlantConfig* kind :
         AppContext::Instance().GetPlantConfigDatabase().GetAllNormalPlantConfigsOfWorld("world_greenbelt")) {
        if (AppContext::Instance().GetSynthesisConfigsCanGetPlant(kind->ConfigId).empty()) {
            withoutRecipe = kind->ConfigId;
            break;
        }
    }
    ASSERT_FALSE(withoutRecipe.empty());
    // Opens a tip with recipes first, so that there is a place and a size to keep.
    Play(R"(tap DishBarButton
            tap choose_content/**/Cell_6/**/WhiteBoard
            until dishtips/**/src1)");
    const Node& panel = Phone().Require("dishtips");
    const Vec2 place = panel.WorldPosition();
    const Vec2 size = panel.Child("content").Size();
    // The point sent differs from where the tip stands, so a tip that followed the message would
    // be noticed.
    Send(MessageType::View_Dish_UnknownPlants, {{"plantConfig", withoutRecipe}, {"transform", Vec2(-3, -5)}});
    // The tip stays open, but the rows of the kind shown before must be gone.
    Play(R"(expect dishtips
            expect-no dishtips/**/src1)");
    EXPECT_EQ(panel.WorldPosition(), place);
    EXPECT_EQ(panel.Child("content").Size(), size);
}

// Only a wild chip's card explains its rarity; any other report of a tapped piece leaves the tips shut.
TEST_F(NurseryScreen, StoreTipsOpenOnlyForAWildChip) {
    Begin(22);
    Play(R"(tap DishBarButton
            tap TabBar/item_3)");
    // The plain piece comes first: after the wild chip a tip would already be open, and its
    // absence could not be checked.
    for (const bool isVersatile : {false, true}) {
        Send(MessageType::View_Dish_ClickedStoreVersatilePiece,
             {{"Location", Vec2(0, 0)},
              {"IsVersatile", isVersatile},
              {"Rarity", PlantCellSlotBaseStyle::Variation_Common}});
        Play(isVersatile ? "expect DishCanvas/**/storetips" : "expect-no DishCanvas/**/storetips");
    }
}

// A super plant's tip writes its rate in the unit of its currency, the same way in every language.
TEST_F(NurseryScreen, StoreTipsWriteTheRateUnitAlike) {
    // A language other than English shows whether the unit gets translated. It is set back at the
    // end, because the service is shared between tests.
    LocalizationService::Instance().SetLanguage(LanguageInfo::French);
    Begin(22);
    Play(R"(tap DishBarButton
            tap TabBar/item_3)");
    PlantConfigDatabase& kinds = AppContext::Instance().GetPlantConfigDatabase();
    // The orders count from 1 and the list from 0, hence the subtraction. The three samples cover
    // one unit each, so order 13 reads index 12 and must end in "/hour".
    for (const auto& [order, unit] : {std::pair{1, "/min"}, {13, "/hour"}, {19, "/day"}}) {
        const PlantConfig* kind = kinds.GetAllVariationPlantConfigsOfWorld("world_greenbelt").at(order - 1);
        Send(MessageType::View_Dish_ClickedStorePlantsPiece, {{"Location", Vec2(0, 0)}, {"Config", kind}});
        const std::string rate = Phone().Require("storetips/**/rate/value/Text").Require<Text>().GetText();
        EXPECT_TRUE(rate.ends_with(unit)) << rate;
    }
    LocalizationService::Instance().SetLanguage(LanguageInfo::English);
}

// The super plants' bubble of a card at the foot of their list stays above the soil bar, within the list.
TEST_F(NurseryScreen, ASuperPlantTipStaysWithinWhatShowsOfTheList) {
    Begin(24);
    Play(R"(tap DishBarButton
            tap TabBar/item_2
            wait 1s)");
    const PlantConfig* kind = AppContext::Instance()
                                  .GetPlantConfigDatabase()
                                  .GetAllVariationPlantConfigsOfWorld("world_greenbelt")
                                  .front();
    const Rect list = Phone().Require("variation_content/CollectionView").WorldRect();
    // The two lower corners of the list are the hardest places, as the bubble has to move up and
    // also sideways.
    for (const Vec2 at : {Vec2(list.x, list.y), Vec2(list.Max().x, list.y)}) {
        Send(MessageType::View_DishVariationChoose_ShowUnknownPlant,
             {{"plantConfig", kind}, {"plantModel", PlantPtr()}, {"position", at}});
        Play("wait 500ms");
        const Rect shown = Phone().Require("VariationTipAlert/root/content").WorldRect();
        // Resting exactly on the list's foot shows that the bubble rose as far as it had to and no
        // further.
        EXPECT_NEAR(shown.y, list.y, 1e-3f);
        EXPECT_GE(shown.x, list.x - 1e-3f);
        EXPECT_LE(shown.Max().x, list.Max().x + 1e-3f);
        EXPECT_LE(shown.Max().y, list.Max().y + 1e-3f);
    }
}

TEST_F(NurseryScreen, AnOrdersCardsKeepTheirOwnNumbersPastAWitheredKind) {
    Begin(8);
    const std::string withered =
        AppContext::Instance().GetPlantConfigDatabase().GetWithererPlantConfigIdInWorld("world_greenbelt");
    // The withered kind is put first, with a count of 9 that no other entry has, so a card that
    // took its numbers from the wrong entry would show it.
    const auto order =
        OrderFor({{.PlantConfigId = withered, .PlantQuantity = 9},
                  {.PlantConfigId = "plant_greenbelt_03", .PlantQuantity = 3, .ProgressQuantity = 1},
                  {.PlantConfigId = "plant_greenbelt_04", .PlantQuantity = 2}});
    UIManager::Instance().OpenUI(UIType::TaskAlertCanvas, {{"OrderModel", order}});
    // The cards are numbered without the withered kind, so slot1 is the order's second entry and
    // there is no slot3. It starts with 1 of 3 done, and two taps bring it to 3.
    Play(R"(expect slot1/progress_text *1*/3
            expect-no slot3
            expect-no btn_submit
            tap slot1/**/WhiteBoard
            tap slot1/**/WhiteBoard
            expect slot1/progress_text *3*/3)");
    Look("TaskDishAlertCanvas", "order-plants");
    Play(R"(tap btn_submit
            expect-no TaskDishAlertCanvas)");
    // Only the two copies chosen on the page are planted; the one already counted as progress adds
    // nothing.
    EXPECT_EQ(PlantsInMeadow(), 2);
    EXPECT_TRUE(Player().GetUserModel().HasOpendTinyDishBefore);
}

TEST_F(NurseryScreen, AFriendsOrderCannotPlantWhatThePlayerHasNotFound) {
    Begin(8);
    const auto order = std::make_shared<SocialTaskOrderModel>();
    // The list has to be created before anything can be added to it.
    order->SubOrders.emplace();
    // Both kinds lie beyond the eight that the player has found.
    for (const char* kind : {"plant_greenbelt_15", "plant_desert_01"}) {
        order->SubOrders->push_back(
            std::make_shared<SocialTaskSubOrder>(SocialTaskSubOrder{.PlantConfigId = kind}));
    }
    UIManager::Instance().OpenUI(UIType::TaskAlertCanvas, {{"SocialOrderModel", order}});
    // Neither tap may choose anything: the notice explains why, and without a choice there is no
    // button to submit.
    Play(R"(tap slot1/**/WhiteBoard
            tap slot2/**/WhiteBoard
            expect TinytipsCanvas *discovered*
            expect-no btn_submit)");
}

TEST_F(NurseryScreen, ATicketRevealsAWaitingOrder) {
    Begin(8);
    Play("grant adticket 2");
    // Two kinds are wished for, so the page below must show two items and no third.
    const auto order =
        OrderFor({{.PlantConfigId = "plant_greenbelt_03"}, {.PlantConfigId = "plant_greenbelt_04"}});
    UIManager::Instance().OpenUI(UIType::TaskDishUnknownAlertCanvas, {{"OrderModel", order}});
    Look("TaskDishUnknownAlertCanvas", "order-unknown");
    // The button compares the price of one ticket with the two in hand. Paying closes the page.
    Play(R"(expect-no plant_items/item3
            expect btn_AdTicket *1*/2
            tap btn_AdTicket
            expect-no TaskDishUnknownAlertCanvas)");
    // The page was given this very order through a shared pointer, so the change can be read here.
    EXPECT_TRUE(order->IsKnownDetailWaitingOrder);
}

} // namespace
} // namespace Tavrelo::Game
