/*
 * Runs the widgets that several pages share inside the running game and checks what a player would
 * read, see or tap. The fixture enters the garden and builds a bare page with a currency bar.
 * Tests then load widgets onto that page, or send messages and change the player's record, and
 * read the result back through Play scripts, node lookups and Look. Player record, database, UI
 * manager and sheet queue are reached through global accessors, so a widget and its test see the
 * same state. The last test stands apart: it needs no running game and builds a small page over
 * bundles of its own.
 */
#include "app/rules/AppContext.h"
#include "device/Settings.h"
#include "engine/assets/Template.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/AssetBundleManager.h"
#include "framework/AssetManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/views/AdTicketButtonView.h"
#include "state/views/BaseCurrencyPage.h"
#include "state/views/BasePlantElementView.h"
#include "state/views/CommonItemView.h"
#include "state/views/CommonUpdateButton.h"
#include "state/views/HomeSoil.h"
#include "state/views/ResourceItemCellView.h"
#include "state/views/RewardFlight.h"
#include "state/views/TipBubble.h"
#include "support/MessageLog.h"
#include "support/PointerScript.h"
#include "support/TestBundles.h"
#include "ui/alerts/GardenScreenTest.h"
#include "ui/alerts/GetRewardsPage.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"
#include "worlds/rules/SeedBagModel.h"

namespace Tavrelo::Game {
namespace {

using testing::ElementsAre;

// The smallest concrete currency page. It reports UIType::None because the fixture attaches it to
// a parsed template itself instead of opening it through UIManager.
class SamplePage : public BaseCurrencyPage {
public:
    UIType GetUIType() const override { return UIType::None; }
};

// A page with the currency bar, on which a test lays out widgets.
class SharedViews : public GardenScreenTest {
protected:
    // The garden comes first, since the page is laid over a running game whose start-up steps and
    // sheets are already done. The home_showElements flag is set before the page exists, so the
    // bar finds it from its first moment.
    void SetUp() override {
        EnterGarden();
        Player().GetUserModel().home_showElements = true;
        m_page = Template::Parse(R"(<node name="Sample" use="kit/panel_page">
                                      <node name="CurrencysBar" use="prefab_common/CurrencysBar"/>
                                    </node>)")
                     .Instantiate()
                     .Add<SamplePage>();
    }

    // Loads a template from prefab_common and hangs it under the page's root, so script paths
    // beginning with Sample, and Look on Sample, reach it. The requested View must sit on the
    // template's top node, because Require is asked of that node and not of its children.
    template <typename View>
    View& Put(const std::string& name, Vec2 position) {
        Node& node = Template::Load("prefab_common/" + name).Instantiate(&m_page->RootTransform());
        node.SetAnchoredPosition(position);
        return node.Require<View>();
    }

    // Takes a plant of the first world by its place in the database's list. The index is not
    // checked, so callers must keep it within that list.
    static const PlantConfig* Kind(int index) {
        return AppContext::Instance().GetPlantConfigDatabase().GetAllNormalPlantConfigsOfWorld(
            "world_greenbelt")[index];
    }

    // Two tests destroy this page's node on purpose. They take what they need from it beforehand
    // and do not use it afterwards.
    Ref<SamplePage> m_page;
};

// The purple gem button is absent while the player has none, and earning 3 brings it up.
TEST_F(SharedViews, TheBarFollowsThePurseAlsoAfterItWasHidden) {
    Play("expect-no Sample/**/purplegem");
    // Emptying the purse first makes the amount exactly 1999 whatever the start gave. The label
    // must then read 1.99K: thousands are cut to two decimals, since rounding would give 2.00K.
    Player().SpendCurrency(CurrencyType::Energy, Player().GetPossessedCurrency(CurrencyType::Energy));
    Player().EarnCurrency(CurrencyType::Energy, 1999);
    Play("expect Sample/**/energy 1.99K");

    // The gems are earned while the bar is inactive, so the new amount can only show if the bar
    // catches up when it is activated again.
    m_page->GetNode().SetActive(false);
    Player().EarnCurrency(CurrencyType::Purplegem, 3);
    m_page->GetNode().SetActive(true);
    Play("expect Sample/**/purplegem 3\ntap Sample/**/level\nexpect TinytipsCanvas");
}

// The player holds no purple gems here, so the button is reached through the page's accessor and
// not through a script path, which would not find it on screen.
TEST_F(SharedViews, ThePurpleGemAmountStartsThirtyFromItsNarrowerButtonsEdge) {
    const Node& button = m_page->PurplegemCurrencyButton().GetNode();
    EXPECT_FLOAT_EQ(button.Width(), 260);
    EXPECT_EQ(button.Child("bg/LocalizedTextFont").OffsetMin(), Vec2(30, 0));
}

// The log must exist before the first click, as its count at the end covers the whole test.
TEST_F(SharedViews, TheAddButtonsLeadToWhereTheirCurrencyIsEarnedInEachEdition) {
    const MessageLog routes(MessageType::OpenUI);
    // Energy and purple gems share one route, so both buttons must send the same tag.
    for (CurrencyButton* button : {&m_page->EnergyCurrencyButton(), &m_page->PurplegemCurrencyButton()}) {
        button->OnIconButtonClicked();
        EXPECT_EQ(routes.Last().Get<std::string>("tag"), "EnergyBarButton");
        EXPECT_FALSE(routes.Last().Get<bool>("isTutorial"));
    }
    // In the starting edition the ruby button also goes by message, with its own tag, and no store
    // may open.
    m_page->RubyCurrencyButton().OnIconButtonClicked();
    EXPECT_EQ(routes.Last().Get<std::string>("tag"), "ADBarButton");
    EXPECT_FALSE(UIManager::Instance().HasOpenUI(UIType::SkinStoreCanvas));

    // In the World edition the same button opens the skin store directly. The count stays at 3,
    // two from the loop and one from the first ruby click, which shows that the fourth click sent
    // no OpenUI message.
    Device::Settings::Current().edition = Device::Edition::World;
    m_page->RubyCurrencyButton().OnIconButtonClicked();
    EXPECT_EQ(routes.Count(), 3);
    EXPECT_TRUE(UIManager::Instance().HasOpenUI(UIType::SkinStoreCanvas));
}

TEST_F(SharedViews, TheMedalFlashesAtALevelUpAndTheRubyGlowsForANewVideo) {
    // With the sample page gone, the bar of the home screen is the one that must answer. The
    // script paths below therefore do not start with Sample.
    m_page->GetNode().Destroy();
    Send(MessageType::View_UpdateCurrencyPageButtons);
    Send(MessageType::New_Ruby_Ads_Produced);
    // Level 1 takes 6 experience, as the cases of the next test show, so 7 is enough to reach
    // level 2.
    Player().AddActiveExp(7, ExpFromType::UnlockPlant);
    Play("wait 100ms\nexpect level/**/levelText 2\nexpect UpgradeAnimation/rays\nexpect ruby/light/glow");
    Look("HomeCanvas/**/CurrencysBar", "level-up");
    Play("until-no UpgradeAnimation/rays");
}

// The medal hides the first 46 units of the bar, which fills the rest by the experience of the level.
TEST_F(SharedViews, TheLevelBarShowsTheExperienceTowardTheNextLevel) {
    // Each case gives the starting level and experience, the experience added, and what the bar
    // must then show. In the third, 100 points from level 1 pass five levels at once: those cost
    // 75 together, leaving 25 of the 35 that level 6 needs, so the filler is 46 + 146 * 25 / 35,
    // about 150.3 wide. A bar about to fill approaches 192.
    const struct {
        int level;
        int exp;
        int added;
        const char* levelText;
        const char* expText;
        float fillerWidth;
    } cases[] = {
        {1, 3, 0, "1", "3", 46 + 146 * 0.5f},           {1, 5, 1, "2", "0", 46},
        {1, 0, 100, "6", "25", 46 + 146 * 25 / 35.0f},  {9, 69, 1, "10", "0", 46},
        {10, 50, 0, "10", "50", 46 + 146 * 50 / 51.0f},
    };
    // The start of each case is written straight into the record, which lets one player jump
    // between levels, even backwards. Only the added experience goes through the game's own
    // method, also when it is zero.
    UserModel& record = Player().GetUserModel();
    record.HasGiftExpRewardForVariationPlants = true;
    for (const auto& [level, exp, added, levelText, expText, fillerWidth] : cases) {
        record.userLevel = level;
        record.activeExp = exp;
        Player().AddActiveExp(added, ExpFromType::UnlockPlant);
        Play(fmt::format("wait 100ms\nexpect Sample/**/levelText {}\nexpect Sample/**/expText {}", levelText,
                         expText));
        // The width comes from a division, so it is compared within a hundredth of a unit.
        EXPECT_NEAR(Phone().Require("Sample/**/level/bg/filler").Width(), fillerWidth, 0.01f)
            << level << "+" << exp;
    }
}

TEST_F(SharedViews, TheRubyGlowKeepsItsBeatWhileAVideoIsLeft) {
    // Plays the wait and then tells whether the glow can be found. The waits add up from one call
    // to the next, so changing one of them shifts every later check. The lookup needs the
    // instance's full name with (Clone), which the scripts leave out.
    const auto glowsAfter = [this](const char* wait) {
        Play(fmt::format("wait {}", wait));
        return Scene::Find("Sample(Clone)/CurrencysBar/ruby/light/glow") != nullptr;
    };
    Player().EarnCurrency(CurrencyType::AdTicket, 2);
    Send(MessageType::New_Ruby_Ads_Produced);
    // Counted from the first message, the checks fall at 1.5, 1.6, 2.1, 3.3, 4.2 and 6.2 seconds,
    // and the glow must be lit only at 2.1 and 4.2. Had the second message restarted the beat,
    // there would be a flash at 1.6, just as one follows the first message at once in the level-up
    // test.
    EXPECT_FALSE(glowsAfter("1500ms"));
    // The second flash comes on its beat, not restarted by the second message nor stopped by the dismissal.
    Send(MessageType::New_Ruby_Ads_Produced);
    Send(MessageType::View_Ads_Dismissed);
    EXPECT_FALSE(glowsAfter("100ms"));
    EXPECT_TRUE(glowsAfter("500ms"));
    EXPECT_FALSE(glowsAfter("1200ms"));
    EXPECT_TRUE(glowsAfter("900ms"));
    EXPECT_FALSE(glowsAfter("2s"));
}

TEST_F(SharedViews, CardsItemsAndCostsShowWhatTheyAreGiven) {
    using Style = BasePlantElementViewStyle;
    // Every card is given the same three texts, so what appears at its bottom depends on the style
    // alone: the price, the count or nothing.
    const auto card = [this](Style style, int stage, float x) {
        auto& view = Put<BasePlantElementView>("PlantCard", {x, 480});
        view.UpdateContents({style, Kind(ToInt(style) + 1), stage, "x2", "40", "1/2", true, stage == 1});
        return Drive::TextsOf(view.BottomTipTransform());
    };
    EXPECT_THAT(card(Style::EnergyPriceStyle, 1, -390), ElementsAre("40"));
    EXPECT_THAT(card(Style::CheckedStyle, 2, -130), ElementsAre());
    EXPECT_THAT(card(Style::TextStyle, 2, 130), ElementsAre("1/2"));
    EXPECT_THAT(card(Style::IconOnly, 3, 390), ElementsAre());

    // Returns the amount as the item writes it, or a fixed phrase when the item shows no picture,
    // so one comparison covers both.
    const auto item = [this](CommonItemViewModel model, float x) {
        auto& view = Put<CommonItemView>("RewardItem", {x, 120});
        view.UpdateItemView(model);
        return view.iconImage().IsActiveAndEnabled() ? view.valueText().GetText() : "no picture";
    };
    EXPECT_EQ(item({CommonItemViewModel::TYPE_CURRENCY, 0, 1500}, -400), "+1.50K");
    EXPECT_EQ(item({CommonItemViewModel::TYPE_CURRENCY, 3, 2}, -200), "+2");
    EXPECT_EQ(item({CommonItemViewModel::TYPE_VERSATILE_CHIPS, 5, 4}, 0), "+4");
    EXPECT_EQ(item({CommonItemViewModel::TYPE_RANDOM_SEED_BAG, 0, 1}, 200), "+1");
    // A pass box keeps its picture but shows no amount, hence the empty text and not the phrase
    // for a missing picture.
    EXPECT_EQ(item({CommonItemViewModel::TYPE_PASS_BOX, 0, 1}, 400), "");
    // No item type has the number 77. The view must cope by hiding its picture, and it is placed
    // far to the right of the row of real items.
    EXPECT_EQ(item({77, 0, 1}, 2000), "no picture");

    using Page = CommonUpdateButton::PageType;
    // Collects the button's background picture at each call, in call order. The check of the faces
    // must therefore come after all three cost checks.
    std::vector<std::string> faces;
    const auto costs = [this, &faces](Page page, CurrencyPriceModel price, bool showFree, float y) {
        auto& button = Put<CommonUpdateButton>("CostButton", {0, y});
        button.UpdateComponents(page, price, showFree, false);
        faces.push_back(button.GetNode().Get<Image>()->GetSprite().Name());
        return Drive::TextsOf(button.GetNode());
    };
    // FREE replaces the price on the Dish page. The ADAlert page is also told to show it, yet
    // writes its amounts with a plus sign, zero included.
    EXPECT_THAT(costs(Page::Dish, {0, 0, -1}, true, -120), ElementsAre("FREE"));
    // The third number of the price is written before the second: 1200, 7, 30 reads as 1.20K, 30,
    // 7.
    EXPECT_THAT(costs(Page::Warehouse, {1200, 7, 30}, false, -290), ElementsAre("1.20K", "30", "7"));
    EXPECT_THAT(costs(Page::ADAlert, {0, 5, 0}, true, -460), ElementsAre("+0", "+5"));
    EXPECT_THAT(faces, ElementsAre("btn_blue.png", "btn_brown_l.png", "btn_green_l.png"));
    auto& resource = Put<ResourceItemCellView>("ResourceItem", {400, -290});
    resource.UpdateItemView({DisplayAssets::GetCurrencyIconSprite(CurrencyType::Ruby), "+12", "#FFCE43", 60});
    EXPECT_THAT(Drive::TextsOf(resource.GetNode()), ElementsAre("+12"));
    // Nothing is asserted about this bar directly. Loading it and passing its labels through Look
    // below is the whole check.
    Put<BaseBehaviour>("VerastileBar", {0, -640});
    // Since everything above was put under the sample page, this one call checks the labels of all
    // those widgets for fit and missing letters.
    Look("Sample", "widgets");
}

TEST_F(SharedViews, AFreeCostReadsTheSameInEveryLanguage) {
    LocalizationService::Instance().SetLanguage(LanguageInfo::German);
    auto& button = Put<CommonUpdateButton>("CostButton", {0, 0});
    button.UpdateComponents(CommonUpdateButton::PageType::Energy, {0, 0, 0}, true, true);
    EXPECT_THAT(Drive::TextsOf(button.GetNode()), ElementsAre("FREE", "FREE"));
    // The language is held by a shared service and not by this page, so it is set back before the
    // test ends.
    LocalizationService::Instance().SetLanguage(LanguageInfo::English);
}

// The second button has no count, and the third is hidden until the player holds a ticket.
TEST_F(SharedViews, AVideoButtonShowsTheTicketInPlaceOfItsPicturesWhileTheyLast) {
    // Builds three buttons that differ only in their ticketText attribute. The empty string leaves
    // that attribute out altogether, giving a button with a badge but no text to fill.
    std::vector<Ref<AdTicketButtonView>> buttons;
    for (const auto* count : {R"(ticketText="AdTicket/Text")", "", R"(ticketText="AdTicket/Text")"}) {
        Node& button = Template::Parse(fmt::format(R"(<node name="VideoButton" size="300 120">
                <node name="icon" use="kit/icon" sprite="ui_common_sheets/icon_video" size="84"/>
                <node name="caption" use="kit/number" label="5"/>
                <node name="AdTicket" use="prefab_common/AdTicketBadge"/>
                <AdTicketButtonView adTicket="AdTicket" {} disableObjs="icon, caption"/>
              </node>)",
                                                   count))
                           .Instantiate(&m_page->RootTransform());
        buttons.push_back(button.Require<AdTicketButtonView>());
    }
    buttons[2]->GetNode().SetActive(false);
    // Sums up each button as a short text, such as "icon+5" or "ticket 1/2". ActiveSelf reads a
    // node's own switch, so the parts of the third button can be read while the button itself is
    // hidden. The "+5" only marks that the caption is on; its label is not read.
    const auto shown = [&buttons] {
        std::vector<std::string> faces;
        for (const Ref<AdTicketButtonView>& button : buttons) {
            const Node& node = button->GetNode();
            const bool ticket = node.Child("AdTicket").ActiveSelf();
            faces.push_back(
                fmt::format("{}{}{}", node.Child("icon").ActiveSelf() ? "icon" : "",
                            node.Child("caption").ActiveSelf() ? "+5" : "",
                            ticket ? "ticket " + node.Child<Text>("AdTicket/Text").GetText() : ""));
        }
        return faces;
    };
    // Sets Earned to Spent plus the wanted number, which leaves exactly that many tickets whatever
    // was spent before. The record is changed directly, so the views are told to update by the
    // calls that follow.
    const auto hold = [](double tickets) {
        CurrencyQuantity& quantity = Player().GetUserModel().currencyProperty()[CurrencyType::AdTicket];
        quantity.Earned = quantity.Spent + tickets;
    };
    hold(0);
    buttons[0]->UpdateView();
    buttons[1]->UpdateView();
    EXPECT_THAT(shown(), ElementsAre("icon+5", "icon+5", "icon+5"));

    hold(2);
    buttons[0]->UpdateView();
    buttons[1]->UpdateView();
    // The third button gets no UpdateView call here. Being activated must be enough for it to
    // notice the tickets.
    buttons[2]->GetNode().SetActive(true);
    EXPECT_THAT(shown(), ElementsAre("ticket 1/2", "ticket ", "ticket 1/2"));

    // Once the tickets are gone, the icon and the caption named in disableObjs must come back.
    hold(0);
    for (const Ref<AdTicketButtonView>& button : buttons) {
        button->UpdateView();
    }
    EXPECT_THAT(shown(), ElementsAre("icon+5", "icon+5", "icon+5"));
}

TEST_F(SharedViews, AFaceKeepsItsPlaceOnTheBodyAtAnySizeAndPivot) {
    auto& plant = Put<PlantImageView>("Plant", {0, 0});
    plant.Show(*Kind(1), 2);
    // Gives the offset from body to face as a share of the body's drawn width, so that the plant's
    // size cancels out. A face 50 units in on a body 200 wide gives 0.25, and so does one 25 units
    // in on a body 100 wide.
    const auto faceOnBody = [&plant] {
        const Rect body = plant.GetBodyDrawingDimensions();
        const Rect face = plant.GetEmotionDrawingDimensions();
        return Vec2(face.x - body.x, face.y - body.y) / body.width;
    };
    const Vec2 place = faceOnBody();
    // Makes sure there is a real offset on both axes, as two empty rectangles would make the
    // comparison below worthless.
    EXPECT_GT(std::min(place.x, place.y), 0);
    // A very flat box and a pivot at the middle of one edge change both the drawn size and the
    // origin, so a face placed by fixed units or from the centre would drift.
    plant.GetNode().SetSize({500, 90});
    plant.GetNode().SetPivot({0.5f, 0});
    EXPECT_LT(Distance(faceOnBody(), place), 0.001f);
}

TEST_F(SharedViews, EveryKindHasItsOwnNameAndAllItsFacesLieOnItsBodies) {
    auto& plant = Put<PlantImageView>("Plant", {0, 0});
    PlantConfigDatabase& table = AppContext::Instance().GetPlantConfigDatabase();
    std::set<std::string> names;
    for (const char* world :
         {"greenbelt", "desert", "sea", "tropic", "zoo", "ice", "music", "candy", "fire", "witch"}) {
        for (const PlantConfig* kind : table.GetAllNormalPlantConfigsOfWorld(std::string("world_") + world)) {
            names.insert(kind->Name());
            // A story no longer than the name would be empty or merely the name again.
            EXPECT_GT(kind->Story().size(), kind->Name().size());
            // One counter runs through three stages with three emotions each: form / 3 + 1 is the
            // stage and form % 3 the emotion, so form 7 is stage 3 with emotion 1.
            for (int form = 0; form < 9; ++form) {
                const auto emotion = static_cast<EnumPlantEmotionType>(form % 3);
                plant.UpdateWithPlantViewModel(kind->GetPlantImageViewModel(1 + form / 3, emotion));
                const Rect face = plant.GetEmotionDrawingDimensions();
                const Vec2 middle(face.x + face.width / 2, face.y + face.height / 2);
                // The middle of the face is tested and not its whole rectangle, so a face may
                // reach over the edge of its body. The width check rules out a face that was not
                // drawn.
                EXPECT_TRUE(face.width > 0 && plant.GetBodyDrawingDimensions().Contains(middle))
                    << kind->ResourceId << ", form " << form;
            }
        }
        // Lets go of the part sprites cached for this world before the next one is read, so ten
        // worlds' worth do not pile up.
        table.ClearCachedPlantPartSprites();
    }
    // The set drops duplicates, so two kinds sharing a name would bring the count below 200, as
    // would a missing kind.
    EXPECT_EQ(names.size(), 200u);
}

TEST_F(SharedViews, AFlyingRewardLandsOnceEvenWhenItsPageHasGone) {
    // The callback holds this counter by reference, so the test must wait until the flight is gone
    // before it returns.
    int landings = 0;
    RewardFlight::Play({0, 0}, RewardFlight::TargetsFor({100, 5, 1}, m_page->GetNode()),
                       [&landings] { ++landings; });
    // Amounts of 100, 5 and 1 make six pieces in all, so a piece does not stand for one unit.
    EXPECT_EQ(Drive::FindNodes("FlyingPiece").size(), 6u);
    Look("RewardFlight", "flight");
    // The targets were taken from this page, and Look has only let the flight run for a moment.
    // The pieces must still finish, and report once for all six.
    m_page->GetNode().Destroy();
    Play("until-no RewardFlight");
    EXPECT_EQ(landings, 1);
}

// An order's fly-in lights a sparkle where each of the first three pieces of a kind drops. The kinds share
// the three, and the first kind to land, here the single purple gem, puts them all out.
TEST_F(SharedViews, AnOrdersRewardSharesThreeSparklesAmongItsKinds) {
    int landings = 0;
    RewardFlight::Drop({0, 0}, RewardFlight::TargetsFor({100, 5, 1}, m_page->GetNode()),
                       [&landings] { ++landings; });
    Play("wait 200ms");
    EXPECT_EQ(Drive::FindNodes("FlyingPiece").size(), 6u);
    EXPECT_EQ(Drive::FindNodes("Shining").size(), 3u);
    // The sparkles must not hang under the flying pieces, as they mark the places where the pieces
    // drop.
    EXPECT_TRUE(Drive::FindNodes("FlyingPiece/sparkle").empty());
    EXPECT_TRUE(UIManager::Instance().HasOpenUI(UIType::WaitingIndicatorCanvas));
    // At 1.4 seconds in all, one piece has landed and five are still under way, yet no sparkle is
    // left.
    Play("wait 1200ms");
    EXPECT_EQ(Drive::FindNodes("FlyingPiece").size(), 5u);
    EXPECT_TRUE(Drive::FindNodes("Shining").empty());
    Play("until-no RewardFlight");
    EXPECT_EQ(landings, 1);
    // The waiting page that was open during the drop must close with it, or it would go on
    // blocking touches.
    EXPECT_FALSE(UIManager::Instance().HasOpenUI(UIType::WaitingIndicatorCanvas));
}

TEST_F(SharedViews, ATipStaysOnTheScreenAndGoesWithATouch) {
    TipBubble::Show(m_page->RubyCurrencyButton().GetNode(),
                    "Rubies speed things up and fill any gap in a price.");
    Look("TipBubble", "tip");
    const Rect screen = m_page->GetNode().WorldRect();
    // Both rectangles are in world units, so they can be compared although the bubble is not part
    // of the page.
    const Rect bubble = Phone().Require("TipBubble/bubble").WorldRect();
    EXPECT_LT(bubble.x + bubble.width, screen.x + screen.width);
    EXPECT_LT(bubble.y + bubble.height, screen.y + screen.height);
    Play("tap-over Sample/**/CloseUIButton\nexpect-no TipBubble");
}

TEST_F(SharedViews, WaitingCoversOnlyTheAreaItIsGivenAndEndsWithIt) {
    // The waiting page is hung on the content area alone, so the level button outside it must
    // still take a tap. Destroying the area must take the waiting page along.
    Node& area = m_page->Child("root/panel/content");
    UIManager::Instance().OpenUI(UIType::WaitingIndicatorCanvas, {{"HandlerParent", &area}});
    Play("tap Sample/**/level");
    area.Destroy();
    Play("until-no WaitingIndicatorCanvas");

    UIManager::Instance().OpenUI(UIType::WaitingIndicatorCanvas, {{"showCloseButton", true}});
    // The tip opened by the earlier tap has to be gone first, otherwise it would be mistaken for a
    // new one. This time no area is given, so the tap on the level button must be swallowed.
    Play("until-no TinytipsCanvas\ntap-over Sample/**/level\nexpect-no TinytipsCanvas");
    Look("WaitingIndicatorCanvas", "waiting");
    Play("tap WaitingIndicatorCanvas/**/CloseButton\nexpect-no WaitingIndicatorCanvas");
}

TEST_F(SharedViews, SimulatedSheetsQueueAboveTheWaitingPage) {
    std::vector<std::string> chosen;
    // Builds an outcome that records its own label when chosen. The label is captured by copy
    // because the parameter ends with this call, while the list is shared by reference.
    const auto outcome = [&chosen](std::string label) {
        return Device::SimulatedSheet::Outcome{label, [&chosen, label] { chosen.push_back(label); }};
    };
    const Device::SimulatedSheet video{
        "Advertisement", {"A video is playing."}, {outcome("Watch"), outcome("Skip")}, 4};
    Device::SimulatedSheets& sheets = Device::SimulatedSheets::Instance();
    sheets.Show({"Store",
                 {"A pouch of rubies", "$1.99"},
                 {outcome("Buy"), outcome("Card declined"), outcome("Cancel")}});
    // The same video is queued twice: the first is skipped by a tap, and the second is left to run
    // out by itself.
    sheets.Show(video);
    sheets.Show(video);

    // The waiting page is opened after the sheet is already up, yet the sheet's buttons must
    // remain within reach in the next steps.
    Play("tap-over Sample/**/level\nexpect-no TinytipsCanvas\nopen WaitingIndicatorCanvas");
    Look("SimulatedSheet", "sheet");
    // After a second the video is showing but offers no Watch button. That outcome comes only from
    // letting the video end, which is how the last entry of the list arises.
    Play("tap \"sheet/**/Card declined\"\nwait 1s\nexpect-no video/**/Watch");
    Look("SimulatedSheet", "video");
    Play("tap video/**/Skip\nuntil-no SimulatedSheet/video\nwait 100ms");
    EXPECT_THAT(chosen, ElementsAre("Card declined", "Skip", "Watch"));
}

TEST_F(SharedViews, TheFirstTapFinishesTheRewardsOpeningAndTheNextCloses) {
    GetRewardsPage::OpenPackageAlert({.rewards = {CurrencyType::Ruby, 5}});
    Play("tap GetRewardsCanvas/root\nexpect colume2 +5\nexpect-no colume1\nexpect-no "
         "seedsItemContentView/desc");
    // Look waits and takes its picture between the two taps, so the opening is finished and the
    // page is at rest before the closing tap.
    Look("GetRewardsCanvas", "rewards");
    // Closing takes a moment: the page must still be there after 500 ms and be gone 300 ms later.
    Play("tap GetRewardsCanvas/root\nwait 500ms\nexpect GetRewardsCanvas\nwait 300ms\nexpect-no "
         "GetRewardsCanvas");
}

TEST_F(SharedViews, TheRewardsPageSumsABagsCurrenciesAndDealsItsChips) {
    GetRewardsModel model{
        .bag = std::make_shared<SeedBagModel>(), .worldID = "world_greenbelt", .rewards = {25, 5, 2}};
    // The two currency bags join the 25 given outside the bag, so the first column must read 25 +
    // 100 + 50 = 175. The 9 on the last plant patch stays out of that sum and shows on its own
    // card. The patches deal 5 + 2 = 7 cards, and the 5 of the new patch carry the flag.
    model.bag->subBags = {{.type = SeedSubBagType::Currency, .currencyQuantity = 100},
                          {.type = SeedSubBagType::PlantPatch,
                           .plantPatchOrderIndex = 3,
                           .plantPatchQuantity = 5,
                           .isNewPlantPatch = true},
                          {.type = SeedSubBagType::PlantPatch,
                           .plantPatchOrderIndex = 18,
                           .plantPatchQuantity = 2,
                           .isVariationClipsCollected = true,
                           .currencyQuantity = 9},
                          {.type = SeedSubBagType::Currency, .currencyQuantity = 50}};
    model.rewards.Set(CurrencyType::AdTicket, 1);
    model.versatiles[PlantCellSlotBaseStyle::Variation_Epic].earned = 4;
    GetRewardsPage::OpenPackageAlert(model);
    Play("until colume1 +175\nexpect colume7 +4\nexpect-no colume6\nwait 1s");
    EXPECT_EQ(Drive::FindNodes("SeedsPackCell").size(), 7u);
    EXPECT_EQ(Drive::FindNodes("Newflag").size(), 5u);
    Play("expect SeedsPackCell[7]/**/ActivatedState +9");
    Look("GetRewardsCanvas", "bag");
}

// A page's background takes the first world's soil from that world's sheet, which stays loaded. Where the
// picture cannot be had the background keeps the page's own panel, whole, not a blank nor the panel repeated
// in tiles.
TEST(HomeSoil, LaysTheFirstWorldsSoilOrKeepsThePagesPanel) {
    const std::string sheet = "worlds/world_greenbelt_sheets";
    const struct {
        const char* name;
        const char* sheetHolds;
        const char* sprite;
        ImageType type;
        Color color;
    } cases[] = {
        {"no sheet", nullptr, "panel.png", ImageType::Sliced, Color::FromRgb(0x123456)},
        {"no soil in the sheet", "bg_soil_desert_RGB", "panel.png", ImageType::Sliced,
         Color::FromRgb(0x123456)},
        {"soil", "bg_soil_greenbelt_RGB", "bg_soil_greenbelt_RGB.png", ImageType::Tiled, Color::White()},
    };
    // Each case has bundles of its own. A null sheetHolds means that the world's sheet does not
    // exist at all, which is a different case from a sheet without the soil picture.
    for (const auto& test : cases) {
        TestBundles bundles;
        bundles.AddBundle("kit");
        bundles.AddSprite("kit", "panel", 60, 60);
        if (test.sheetHolds) {
            bundles.AddBundle(sheet);
            bundles.AddSprite(sheet, test.sheetHolds, 1700, 400);
        }
        auto& background = BuildPage(R"(<node name="bg_alert" sprite="kit/panel" color="#123456">
                                            <AlphaChannelSplitableImage/>
                                          </node>)")
                               .Child<Framework::AlphaChannelSplitableImage>("bg_alert");
        LayHomeSoil(background);
        EXPECT_EQ(background.SpriteRGB().Name(), test.sprite) << test.name;
        EXPECT_EQ(background.Type(), test.type) << test.name;
        // Laying the soil must also change the panel's tint to white, or the picture would be
        // coloured by it. When the panel stays, so does its tint.
        EXPECT_EQ(background.GetColor(), test.color) << test.name;
        // The sheet must be loaded whenever it exists, even if the soil was not found in it.
        EXPECT_EQ(Framework::AssetBundleManager::GetLoadedAssetBundle(sheet) != nullptr,
                  test.sheetHolds != nullptr)
            << test.name;
        // The next case's sheet is another.
        Framework::AssetManager::UnloadAssetBundle(sheet);
    }
}

} // namespace
} // namespace Tavrelo::Game
