/*
 * Plays scripted taps and waits against the running game, then checks the result in three ways:
 * expectations inside the script, nodes read from the screen, and the player's own model. Each
 * test calls Begin first, since the number of kinds it grants decides which worlds and plants the
 * rest can reach. Where real time would be too slow, a test changes the model behind the screen,
 * such as a trip's seconds, and lets the next script steps show what the screen makes of it.
 */
#include "app/rules/AppContext.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "framework/UIManager.h"
#include "ui/alerts/GardenScreenTest.h"
#include "ui/lists/CollectionView.h"
#include "worlds/rules/SeedBagModel.h"
#include "worlds/rules/VillagerOffers.h"
#include "worlds/rules/VillagerSlotModel.h"
#include "worlds/rules/WorldConfigDatabase.h"
#include "worlds/views/SeedsPackPage.h"
#include "worlds/views/worlds/WorldIconContentView.h"
#include "worlds/views/worlds/WorldPage.h"

#include <filesystem>

namespace Tavrelo::Game {
namespace {

class WorldsScreen : public GardenScreenTest {
protected:
    void Begin(int kinds) { Play(fmt::format("grant kinds {}\ngrant tutorials", kinds)); }

    static SeedSubBagModel Chips(int plantOrder, int count) {
        return {.type = SeedSubBagType::PlantPatch,
                .plantPatchOrderIndex = plantOrder,
                .plantPatchQuantity = count};
    }

    // The player receives the same bag that the page then shows, so the page draws its cards with
    // the contents already credited.
    static void OpenBag(std::vector<SeedSubBagModel> parts) {
        const auto bag =
            std::make_shared<SeedBagModel>(SeedBagModel{.level = 5, .subBags = std::move(parts)});
        Player().OpenSeedbagModel(*bag, "world_greenbelt");
        SeedsPackPage::OpenPackageAlert(bag, "world_greenbelt");
    }
};

TEST_F(WorldsScreen, AnOverfullBagShowsEveryChipInsideItsPanel) {
    Begin(24);
    Play("grant-chips plant_greenbelt_19 49");
    // One card is expected for each chip, not for each plant: 3 + 11 = 14.
    OpenBag({Chips(19, 3), Chips(20, 11)});
    Play(R"(until SeedsPackCell[14]
            expect SeedsPackCell[2]/**/ActivatedState +1
            expect currencyBar/colume3 +2
            expect-no currencyBar/colume1)");
    Look("SeedsPackCanvas", "bag-overfull");

    const Rect panel = Phone().Require("seedsItemContentView/cells").WorldRect();
    const std::vector<Node*> cards = Drive::FindNodes("SeedsPackCell");
    EXPECT_EQ(cards.size(), 14u);
    // Only the middle of a card's board has to lie in the panel, so a card may overlap the edge a
    // little and still pass.
    for (const Node* card : cards) {
        EXPECT_TRUE(panel.Contains(card->Child("content/Board").WorldRect().Center()));
    }
}

TEST_F(WorldsScreen, ABagShowsACardForEachChipAndOneTotalForEachCurrency) {
    Begin(24);
    // Two entries of one currency have to be added up in a single column, 500 + 250 = 750, while
    // the chips stay apart as 2 + 1 = 3 cards.
    const SeedSubBagModel energy{.type = SeedSubBagType::Currency, .currencyQuantity = 500};
    const SeedSubBagModel moreEnergy{.type = SeedSubBagType::Currency, .currencyQuantity = 250};
    // This bag is only shown. Unlike OpenBag, nothing here credits it to the player.
    SeedsPackPage::OpenPackageAlert(
        std::make_shared<SeedBagModel>(
            SeedBagModel{.level = 2, .subBags = {Chips(1, 2), Chips(2, 1), energy, moreEnergy}}),
        "world_greenbelt");
    // The early "back" must not close the bag, which is why the header is expected straight after
    // it and the cards are still awaited.
    Play(R"(wait 500ms
            back
            expect SeedsPackCanvas/**/header/Text "Seed bag"
            until SeedsPackCell[3]
            expect currencyBar/colume1 +750
            expect-no currencyBar/colume2
            expect-no currencyBar/colume3)");
    Look("SeedsPackCanvas", "bag-three");
    const std::vector<Node*> cards = Drive::FindNodes("SeedsPackCell");
    // A wrong count ends the test here, before the lines below index up to cards[2].
    ASSERT_EQ(cards.size(), 3u);
    // Cards keep the order of the bag: the first two are the chips of plant 1, the third is the
    // chip of plant 2.
    EXPECT_EQ(cards[1]->Child<Text>("content/Name").GetText(),
              cards[0]->Child<Text>("content/Name").GetText());
    EXPECT_NE(cards[2]->Child<Text>("content/Name").GetText(),
              cards[0]->Child<Text>("content/Name").GetText());

    // A hasty tap still leaves the contents in view for a moment.
    Play(R"(tap SeedsPackCanvas/dimmer
            wait 500ms
            expect SeedsPackCanvas
            wait 400ms
            expect-no SeedsPackCanvas)");
}

TEST_F(WorldsScreen, WonPlantsAndTheirLevelsFollowTheBagOneAtATime) {
    Begin(36);
    // Nine chips carry the first plant through the dialogs for level 2 and level 3, while five
    // bring the second its popup with no level dialog behind it. The script therefore waits for
    // popup, level 2, level 3, popup, in that order, and each must be dismissed before the next is
    // due.
    OpenBag({Chips(1, 9), Chips(2, 5)});
    Play(R"(until SeedsPackCanvas
            back
            expect SeedsPackCanvas/**/hint
            back
            until CollectSuperPlantPopupCanvas Pipkin
            wait 1500ms
            tap CollectSuperPlantPopupCanvas/dimmer
            until SuperPlantUpgradeDailog/**/header "Level 2!"
            wait 1s
            back
            until SuperPlantUpgradeDailog/**/header "Level 3!"
            wait 1s
            back
            until CollectSuperPlantPopupCanvas
            expect-no SuperPlantUpgradeDailog
            wait 1500ms
            tap CollectSuperPlantPopupCanvas/**/ButtonShare
            until ShareGameCanvas
            expect-no CollectSuperPlantPopupCanvas)");
}

TEST_F(WorldsScreen, ATicketCallsAVillagerBack) {
    Begin(24);
    Play(R"(grant energy 5000
            grant adticket 1
            tap ExploreBarButton
            tap villager_content/**/Cell_1/**/ActionButton)");
    // The trip has already begun when it is cut to 300 seconds. The button then offers the one
    // ticket held, shown as 1 of 1, instead of a price in rubies.
    Player().GetUserModel().villagerSlotModels.front()->NeedSeconds = 300;
    // Taken before the call back, so that the comparison at the end proves the ticket alone paid
    // for it.
    const CustomDouble rubies = Player().GetPossessedCurrency(CurrencyType::Ruby);
    Play("until villager_content/**/Cell_1/**/ActionButton *1*/1");
    Look("VillagerCanvas", "villagers-ticket");
    // The strip hears of a trip called back when its bag is collected, not before.
    Play(R"(tap villager_content/**/Cell_1/**/ActionButton
            until villager_content/**/Cell_1/**/GetButton Collect
            expect-no ImageTips)");
    EXPECT_FALSE(Player().HasAdTicket());
    EXPECT_EQ(Player().GetPossessedCurrency(CurrencyType::Ruby), rubies);
}

// While the trip runs on, the ruby price of calling a villager back stays as drawn until the list is redrawn.
TEST_F(WorldsScreen, ACallBacksRubyPriceStaysAsDrawnUntilTheListIsRedrawn) {
    Begin(24);
    Play(R"(grant energy 5000
            tap ExploreBarButton
            tap villager_content/**/Cell_1/**/ActionButton)");
    VillagerSlotModel& slot = *Player().GetUserModel().villagerSlotModels.front();
    // Long enough that a video cannot finish the trip, which the assertion below confirms. Only
    // then does the button carry a ruby price.
    slot.NeedSeconds = 30'000;
    // Stepping to the next world and back makes the list draw its cells again. The waits let each
    // step settle before the next tap or check.
    const auto redraw = [this] { Play("tap worldRight\nwait 100ms\ntap worldLeft\nwait 300ms"); };
    const auto expectPrice = [this](int rubies) {
        Play(fmt::format("expect villager_content/**/Cell_1/**/ActionButton/price {}",
                         CustomDouble(rubies).ToString()));
    };
    redraw();
    ASSERT_FALSE(VillagerOffers::IsFinishedByVideo(slot));
    // Read right after the redraw, so it is the price that the button was drawn with.
    const int drawn = slot.NeedRubyToBoostComplete();
    expectPrice(drawn);

    // Moves the trip on by 10,000 of its 30,000 seconds. The 20,000 left are 5 h 33 min 20 s, and
    // the pattern "5:3" leaves room for the seconds that pass during the test.
    slot.activeSeconds += 10'000;
    Play("wait 1s\nexpect villager_content/**/Cell_1/**/TextDesc *5:3*");
    // If both prices were equal, the check that the old one is still shown would prove nothing.
    ASSERT_NE(slot.NeedRubyToBoostComplete(), drawn);
    expectPrice(drawn);
    redraw();
    expectPrice(slot.NeedRubyToBoostComplete());
}

TEST_F(WorldsScreen, AnOutOfReachWorldsPadlockClicksTwiceBeforeTheExplanation) {
    Begin(10);
    Play(R"(tap world_right
            wait 1s
            expect IconCollectionView/**/indexText "<color=#ffffffbf>2</color><color=#000000bf>/10</color>"
            tap-over IconCollectionView/**/circleEffect)");
    const auto& padlock = Phone().Require("circleEffect").Child<ClipPlayer>("../shadow/lock_animation");
    // The length comes in seconds and the script wants milliseconds. Taking it from the clip keeps
    // the test right when the animation is retimed.
    const int click = static_cast<int>(padlock.Length("click") * 1000);
    // Brackets the end of the second click. With a clip of 400 ms, no alert may show at 600 ms,
    // and the wait for it starts at 1000 ms, after both clicks have ended at 800 ms. Multiplying
    // before dividing keeps the half that 3 / 2 would lose in whole numbers.
    Play(fmt::format("wait {}ms\nexpect-no AlertCanvas\nwait {}ms\nuntil AlertCanvas", click * 3 / 2, click));
    EXPECT_EQ(padlock.CurrentClip(), "normal");
}

// The order of the worlds whose pictures the layer's cells show, from the bottom of the drawing up.
std::vector<int> DrawnWorlds(const Node& layer) {
    std::vector<int> drawn;
    // Children are drawn in their order, so a later child covers an earlier one. Cells that are
    // switched off or have no picture are left out, as they draw nothing.
    for (Node* cell : layer.Require<CollectionView>().Content()->Children()) {
        const Image* picture = cell->Get<Image>();
        if (!cell->ActiveSelf() || !picture) {
            continue;
        }
        for (const WorldConfig& world :
             AppContext::Instance().GetWorldConfigDatabase().GetAllWorldConfigs()) {
            // Reduces the sprite's name to the bare file name, without folder or extension, which
            // is the form the world configs use.
            const std::string name = std::filesystem::path(picture->GetSprite().Name()).stem().string();
            if (name == world.ForestImageName() || name == world.GroundBgImageNameInWorldPage()) {
                drawn.push_back(world.Level);
            }
        }
    }
    return drawn;
}

TEST_F(WorldsScreen, ALaterWorldsSceneryIsDrawnOverAnEarlierOnesHoweverCellsAreReused) {
    Begin(19);
    Play("tap world_right\nwait 1s");
    auto& page = Phone().Require("world_page").Require<WorldPage>();
    size_t mostDrawn = 0;
    // Goes down from 10 to 2 and up again to 5, so that cells are reused in both directions. The
    // jumps take no time, as the second argument below is 0.
    for (const int level : {10, 9, 8, 7, 6, 5, 4, 3, 2, 3, 4, 5}) {
        page.SetToWorldLevel(level, 0);
        Play("wait 100ms");
        for (const char* layer : {"BgForestCollectionView", "BgGroundCollectionView"}) {
            const std::vector<int> drawn = DrawnWorlds(Phone().Require(layer));
            EXPECT_TRUE(std::ranges::is_sorted(drawn)) << layer << " at world " << level;
            // In a sorted list equal levels are neighbours, so this also rules out one world being
            // drawn by two cells.
            EXPECT_EQ(std::ranges::adjacent_find(drawn), drawn.end()) << layer << " at world " << level;
            mostDrawn = std::max(mostDrawn, drawn.size());
        }
    }
    // A list of one world or none is always sorted. At least once two worlds must have shared a
    // layer, or the checks above tested nothing.
    EXPECT_GE(mostDrawn, 2u);
}

TEST_F(WorldsScreen, TheOpeningAnimationHasTheStripToItself) {
    Begin(19);
    // Set before the page is opened, so that the page runs under the flag from its first frame.
    AppContext::Instance().IsInOpenAnimation = true;
    // The same tap on the padlock that elsewhere brings up an explanation must do nothing here,
    // even after 3 seconds.
    Play(R"(tap world_right
            wait 1s
            expect IconCollectionView/**/countProgress *>2<*/19
            tap-over IconCollectionView/**/circleEffect
            wait 3s
            expect-no AlertCanvas)");

    auto& page = Phone().Require("world_page").Require<WorldPage>();
    const auto& strip = Phone().Require("IconCollectionView").Require<WorldIconContentView>();
    page.SetToWorldLevel(10, 0);
    page.SetToWorldLevel(1, 0);
    // Read without any wait: a move of zero seconds has to be complete when the call returns.
    EXPECT_EQ(strip.ScrollValue(), 1);
    page.SetToWorldLevel(2, 2);
    Play("wait 1s");
    // One second into a slide of two, the strip should be halfway from 1 to 0. The tolerance
    // absorbs the uneven length of frames.
    EXPECT_NEAR(strip.ScrollValue(), 0.5, 0.03);
}

TEST_F(WorldsScreen, TheStripSlidesBackFromWhereItWasLeft) {
    Begin(19);
    Play(R"(tap world_right
            wait 1s
            tap world_right
            wait 1s
            tap world_right
            wait 1s
            tap world_page/**/CloseUIButton
            until-no world_page/root
            wait 1s
            tap world_right
            wait 100ms)");
    const auto& strip = Phone().Require("IconCollectionView").Require<WorldIconContentView>();
    // Caught 100 ms after the page is reopened, while the strip is still on its way from where it
    // was left. A second later it must rest at exactly 0.
    EXPECT_GT(strip.ScrollValue(), 0);
    Play("wait 1s");
    EXPECT_EQ(strip.ScrollValue(), 0);
}

TEST_F(WorldsScreen, TheVillageStripFollowsTheArrowsFromEndToEnd) {
    Begin(24);
    Play("tap ExploreBarButton\nwait 500ms\nexpect-no worldLeft");
    auto& strip = Phone().Require("worldVillage_content").Child<CollectionView>("CollectionView");
    EXPECT_EQ(strip.HorizontalNormalizedPosition(), 0);
    // Nine steps lead from the first of ten worlds to the last, where the right arrow disappears
    // just as the left one is missing at the start.
    for (int step = 1; step < 10; ++step) {
        Play("tap worldRight\nwait 100ms");
    }
    Play("expect-no worldRight\nexpect-no ButtonDish\nexpect villager_content/**/Cell_1 \"A stranger\"");
    EXPECT_EQ(strip.HorizontalNormalizedPosition(), 1);
}

} // namespace
} // namespace Tavrelo::Game
