/*
 * Opens alert pages in a running garden, drives them with short Play scripts of taps, waits and
 * expectations, and then checks the noted callbacks, the node geometry or the sprites shown.
 * AlertWith builds the params, Note writes names into one event list and TakeEvents empties it, so
 * a check covers what happened since the one before. Language and window size go into m_options
 * before EnterGarden is called. Because an open alert keeps its place, tests close one before they
 * open another on the same canvas.
 */
#include "ui/alerts/AlertPage.h"

#include "app/rules/AppContext.h"
#include "engine/assets/Template.h"
#include "framework/AssetBundleManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/PlantConfigDatabase.h"
#include "ui/alerts/AlertController.h"
#include "ui/alerts/CurrencyBuffAlertPage.h"
#include "ui/alerts/GardenScreenTest.h"
#include "ui/alerts/RewardAlertPage.h"
#include "ui/alerts/TinyTipsPage.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"

namespace Tavrelo::Game {
namespace {

using Buttons = AlertPage::ButtonStyle;
using Special = AlertPage::SpecialStyle;

const CurrencyPriceModel PRICE(1200, 0, 8);
// Missing amounts are negative. The purchase dialog turns them round and shows the -350 as 350
// energy.
const CurrencyPriceModel MISSING(-350, 0, -2);

// Entering the garden is left to each test, so that it can change m_options first.
class Alerts : public GardenScreenTest {
protected:
    // Every button that an alert may have notes its press.
    Params AlertWith(Buttons buttons, Special special = Special::None, Value data = {}) {
        Params params =
            AlertPage::MakeParams(Tr("alert.ruby.title"), Tr("alert.ruby.notenough.desc"), buttons);
        // The params also carry actions that the chosen style has no button for. A button wired to
        // the wrong action then shows up under the wrong name in the event list, instead of doing
        // nothing.
        params.Add("SpecialStyle", special);
        params.Add("SpecialStyleData", std::move(data));
        params.Add("LeftText", Tr("alert.ruby.notnow"));
        params.Add("CurrencyModel", PRICE);
        for (const char* key : {"LeftAction", "RightAction", "VideoAction", "OnClosed"}) {
            params.Add(key, Note(key));
        }
        return params;
    }

    // Takes the params by value and returns them, so a const set can be the base of several
    // dialogs. A key that is already there takes the new value: the unlock case replaces the Title
    // and Detail from AlertWith this way.
    static Params With(Params params, std::initializer_list<std::pair<std::string, Value>> more) {
        for (const auto& [key, value] : more) {
            params.Add(key, value);
        }
        return params;
    }

    // The name is captured by value, because the callback runs after this call has returned. The
    // fixture is captured by pointer and has to outlive the alert that holds the callback.
    Action Note(std::string event) {
        return [this, event] { m_events.push_back(event); };
    }

    // Hands over the events and leaves the list empty in one step, so a later check does not see
    // these presses again.
    std::vector<std::string> TakeEvents() { return std::exchange(m_events, {}); }

private:
    std::vector<std::string> m_events;
};

class AlertsInLanguage : public Alerts, public testing::WithParamInterface<const char*> {
protected:
    // The language has to be in the options before the garden is entered, and the test bodies call
    // Tr only after that.
    void SetUp() override {
        m_options.game.language = GetParam();
        EnterGarden();
    }

    // Puts the language in front, as in en-single, so that the shots of the three runs do not
    // share a name.
    std::string ShotName(std::string_view name) const { return fmt::format("{}-{}", GetParam(), name); }
};

INSTANTIATE_TEST_SUITE_P(Each, AlertsInLanguage, testing::Values("en", "ru", "zh"));

TEST_P(AlertsInLanguage, EveryStyleIsLegibleAndItsButtonRunsOneAction) {
    // Index 4 is the fifth normal plant of this world. Its name and its picture fill the unlock
    // case.
    const PlantConfig& kind =
        *AppContext::Instance().GetPlantConfigDatabase().GetAllNormalPlantConfigsOfWorld(
            "world_greenbelt")[4];
    const std::string okay = Tr("alert.ruby.okay");
    // Pairs the node to tap with the param key whose action must run. The two names need not
    // match: CommonUpdateButton runs LeftAction, and AdTicketButton runs VideoAction just as
    // VideoButton does.
    const struct {
        const char* name;
        Params params;
        const char* button;
        const char* action;
    } cases[] = {
        {"single", With(AlertWith(Buttons::Single), {{"LeftIcon", "ui_common_sheets.icon_energy"}}),
         "LeftButton", "LeftAction"},
        {"double", With(AlertWith(Buttons::Double), {{"RightText", okay}}), "RightButton", "RightAction"},
        {"details",
         With(AlertWith(Buttons::Double), {{"AlertStyle", AlertTitle::TitleAndButtonDetail},
                                           {"RightText", okay},
                                           {"LeftDetail", Tr("common.free")},
                                           {"RightDetail", "+20"}}),
         "LeftButton", "LeftAction"},
        {"unlock",
         With(AlertWith(Buttons::Single_MultiCurrency, Special::HomePlantUnlockNotEnoughCurrency, PRICE),
              {{"Title", Tr("dish.popup.title")},
               {"Detail", Tr("dish.popup.desc", kind.Name())},
               {"Plant", kind.GetPlantImageViewModel(2, EnumPlantEmotionType::Happy)}}),
         "CommonUpdateButton", "LeftAction"},
        {"missing",
         AlertWith(Buttons::Single_PlayRewardedVideo, Special::SpendRubyToBuyOtherCurrency, MISSING),
         "VideoButton", "VideoAction"},
        {"quota", AlertWith(Buttons::Single_AdTicket, Special::ADQuotaAlert, CurrencyPriceModel(0, 5, 0)),
         "AdTicketButton", "VideoAction"},
        {"boost", AlertWith(Buttons::Single_PlayRewardedVideo, Special::BoostTimerAlert, false),
         "VideoButton", "VideoAction"},
        {"pack",
         With(AlertWith(Buttons::Special, Special::RewardPackAlert, PRICE),
              {{"RightTip", "×3"}, {"AlertHeight", 1000}}),
         "RightButton", "RightAction"},
        {"tree",
         AlertWith(Buttons::Single_PlayRewardedVideo, Special::NewPurpleTreeAlert,
                   CurrencyPriceModel(0, 0, 8)),
         "VideoButton", "VideoAction"},
    };
    for (const auto& alert : cases) {
        AlertPage::Open(alert.params);
        Look("AlertCanvas", ShotName(alert.name));
        // The close button is tapped after the action button, so the action alone must leave the
        // alert open.
        Play(fmt::format("tap AlertCanvas/**/{}\ntap AlertCanvas/**/btn_close\nexpect-no AlertCanvas",
                         alert.button));
        // ElementsAre asks for exactly these two events in this order, so a button that ran two
        // actions, or none, fails here.
        EXPECT_THAT(TakeEvents(), testing::ElementsAre(alert.action, "OnClosed")) << alert.name;
    }
}

TEST_P(AlertsInLanguage, TheOtherDialogsAreLegibleAndAnswer) {
    // Shared by the reward and the buff dialog. The count of 20 is what the reward page shows as
    // +20.
    const Params choice{{"Title", Tr("home.alert.spend.ruby")},
                        {"Detail", Tr("alert.ruby.notenough.desc.step")},
                        {"CurrencyType", CurrencyType::Ruby},
                        {"CurrencyCount", 20}};
    RewardAlertPage::Open(With(choice, {{"LeftText", Tr("common.later")},
                                        {"RightText", Tr("common.claim")},
                                        {"RightAction", Note("claimed")}}));
    Look("RewardAlertCanvas", ShotName("reward"));
    Play("expect RewardInfo +20\ntap RewardAlertCanvas/**/RightButton\nback\nuntil-no RewardAlertCanvas");

    CurrencyBuffAlertPage::Open(With(choice, {{"BuffCount", 60},
                                              {"SureText", Tr("alert.video.watch")},
                                              {"CancelText", Tr("common.later")},
                                              {"CancelAction", Note("cancelled")}}));
    Look("CurrencyBuffAlertCanvas", ShotName("buff"));
    // No cancel button is tapped, yet the cancelled event is expected below: leaving the page
    // counts as declining.
    Play("expect buffText +60\nback\nwait 100ms\nclose CurrencyBuffAlertCanvas");

    AlertController::ShowSpendRubyToBuyMissingResourcesDailog(MISSING, Note("paid"));
    Look("BuyMissingResourcesAlertCanvas", ShotName("buy"));
    // Of MISSING, the -350 appears as 350 in the energy panel, and the ruby panel stays away.
    // RubyButton runs the callback and closes the dialog itself, which the next script checks.
    Play("expect energy_cost_panel 350\nexpect-no ruby_cost_panel\ntap RubyButton");
    Play("expect-no BuyMissingResourcesAlertCanvas");
    // One check for three dialogs: each must have added its event once, in the order in which they
    // were opened.
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("claimed", "cancelled", "paid"));

    Play("open QuitAlert");
    Look("QuitAlertCanvas", ShotName("quit"));
    Play("tap QuitAlertCanvas/**/LeftButton\nopen GDPRAlertCanvas");
    Look("GDPRAlertCanvas", ShotName("consent"));
    Play("tap sureButton");

    TinyTipsPage::OpenWithTips(Tr("tinytips.home.userlevel.tip"));
    Look("TinytipsCanvas", ShotName("toast"));
    // Nothing closes the toast here; it has to go by itself within the two seconds.
    Play("wait 2s\nexpect-no TinytipsCanvas");
}

TEST_P(AlertsInLanguage, TabCaptionsFit) {
    // Builds a page straight from the kit's parts, without a page class. The text attributes hold
    // localization keys, so the captions differ in width from one language to the next.
    Template::Parse(R"(<node name="Tabs" use="kit/panel_page">
        <node name="root/panel/title" text="alert.ruby.title"/>
        <node name="root/panel/content/tabs" use="kit/tabs">
          <node name="TabBar/item_1" use="kit/tab_first" text="dish.variant.plant.level.common"/>
          <node name="TabBar/item_2" use="kit/tab" text="dish.variant.plant.level.rare"/>
          <node name="TabBar/item_3" use="kit/tab" text="dish.variant.plant.level.epic"/>
          <node name="Contents/content_1"/>
          <node name="Contents/content_2"/>
          <node name="Contents/content_3"/>
        </node>
      </node>)")
        .Instantiate();
    // The third tab is tapped because it is not the first one, so its content shows only if the
    // tab switches to it.
    Play("tap Tabs/**/item_3\nexpect Tabs/**/content_3");
    Look("Tabs", ShotName("tabs"));
}

TEST_F(Alerts, WithoutACloseButtonOnlyTheBackKeyCloses) {
    EnterGarden();
    AlertPage::Open(
        With(AlertWith(Buttons::Single), {{"CloseButtonStyle", AlertPage::CloseButtonStyle::Hide}}));
    // This point lies outside the panel. With the close button hidden a tap there must leave the
    // alert open, while the same tap further down closes an alert that has its button.
    Phone().TapAt({20, 20});
    Play("expect AlertCanvas\nexpect-no AlertCanvas/**/btn_close\nback\nuntil-no AlertCanvas");

    AlertPage::Open(AlertWith(Buttons::Single));
    Phone().TapAt({20, 20});
    Play("expect-no AlertCanvas");
    // One OnClosed for the back key and one for the tap outside.
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("OnClosed", "OnClosed"));
}

TEST_F(Alerts, AnOnClosedLeftByThePageManagerRunsAtTheNextCloseOnce) {
    EnterGarden();
    AlertPage::Open(AlertWith(Buttons::Single));
    // Closing by the page manager goes round the alert's own close path, so OnClosed does not run
    // yet but is kept for later.
    Play("close AlertCanvas");
    EXPECT_THAT(TakeEvents(), testing::IsEmpty());

    // This alert has no OnClosed of its own. The event that its close brings is the one left by
    // the first alert.
    AlertPage::Open(AlertPage::MakeParams("Second", "", Buttons::Single));
    Play("back\nuntil-no AlertCanvas");
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("OnClosed"));
    // A third close brings nothing, so the kept callback was dropped when it ran.
    AlertPage::Open(AlertPage::MakeParams("Third", "", Buttons::Single));
    Play("back\nuntil-no AlertCanvas");
    EXPECT_THAT(TakeEvents(), testing::IsEmpty());
}

TEST_F(Alerts, APriceOutOfReachLocksThePlainButton) {
    EnterGarden();
    AlertPage::Open(
        AlertWith(Buttons::Single, Special::HomePlantUnlockNotEnoughCurrency, CurrencyPriceModel(1e9, 0, 0)));
    // The press must do nothing, so the script uses tap-over here and plain tap where the button
    // is expected to answer.
    Play("wait 300ms\ntap-over AlertCanvas/**/LeftButton");
    EXPECT_THAT(TakeEvents(), testing::IsEmpty());

    // Built once and opened twice, before and after the player earns currency. The same params
    // first lock the button and then free it, so the balance is looked at on opening and not
    // stored in them.
    const Params world = AlertWith(Buttons::Single, Special::WorldUnlockNotEnoughEnergy, "world_sea");
    Play("close AlertCanvas");
    AlertPage::Open(world);
    Play("wait 300ms\ntap-over AlertCanvas/**/LeftButton\nclose AlertCanvas");
    EXPECT_THAT(TakeEvents(), testing::IsEmpty());

    Player().EarnCurrency({1e6, 1e3, 1e3});
    AlertPage::Open(world);
    Play("tap AlertCanvas/**/LeftButton");
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("LeftAction"));
}

TEST_F(Alerts, TheTallestOfferFitsATablet) {
    // The window size has to be set before the garden is entered.
    m_options.game.windowWidth = 768;
    m_options.game.windowHeight = 1024;
    EnterGarden();
    AlertPage::Open(With(AlertWith(Buttons::Special, Special::RewardPackAlert, PRICE),
                         {{"RightTip", "×3"}, {"AlertHeight", 1000}}));
    Look("AlertCanvas", "tablet");
    // The panel is enlarged on this 3:4 window, although the alert asks for a height of 1000. The
    // taps below then show that its buttons can still be reached.
    EXPECT_FLOAT_EQ(Phone().Require("AlertCanvas/root").LocalScale().x, 1.3f);
    Play("tap AlertCanvas/**/RightButton\ntap AlertCanvas/**/btn_close\nexpect-no AlertCanvas");
}

TEST_F(Alerts, AToastRisesClearOfTheTallestAlertsTitle) {
    m_options.game.windowWidth = 768;
    m_options.game.windowHeight = 1024;
    EnterGarden();
    // The toast is opened before the alert, so both are on screen from the first sample on.
    TinyTipsPage::OpenWithTips(Tr("tinytips.lab.slot.get.tip"));
    AlertPage::Open(With(AlertWith(Buttons::Single), {{"AlertHeight", 1000}}));
    // Samples at 0, 100 and so on up to 1700 ms, which stays inside the two seconds after which a
    // toast is gone. Both rectangles are read anew in each round because the toast moves.
    for (int tenth = 0; tenth < 18; ++tenth) {
        const Rect title = Phone().Require("AlertCanvas/**/TitleDetailAlert/Title").WorldRect();
        const Rect toast = Phone().Require("TinytipsCanvas/root/tips").WorldRect();
        EXPECT_FALSE(toast.Overlaps(title)) << "after " << tenth * 100 << " ms";
        Play("wait 100ms");
    }
}

TEST_F(Alerts, TheButtonThatTheTutorialPointsAtLiesOverTheCurrencyButton) {
    EnterGarden();
    AlertPage::Open(With(AlertWith(Buttons::Single_MultiCurrency), {{"AlertHeight", 1200}}));
    Play("wait 400ms");
    // The hidden button belongs to the body that this alert does not show. Child also returns
    // nodes that are not active, so it is looked up from bg_alert, which is.
    const Node& hidden = Phone()
                             .Require("AlertCanvas/root/bg_alert")
                             .Child("TitleAndButtonDetailAlert/ButtonBar/Single/ButtonBar_Single/LeftButton");
    const Node& shown = Phone().Require("ButtonBar_Single/CommonUpdateButton");
    // Position and size must both agree, or a pointer placed on the hidden button would miss the
    // one that the player sees.
    EXPECT_EQ(hidden.WorldPosition(), shown.WorldPosition());
    EXPECT_EQ(hidden.Size(), shown.Size());
}

TEST_F(Alerts, TheTutorialCanPressTheCurrencyButton) {
    EnterGarden();
    AlertPage::Open(AlertWith(Buttons::Single_MultiCurrency));
    // Goes through the page's method instead of a tap and has to run the same LeftAction that a
    // tap would.
    Phone().Require("AlertCanvas").Require<AlertPage>().CurrencyButtonForTutorial();
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("LeftAction"));

    // A body with button details wires only a plain or a two-button row.
    Play("close AlertCanvas\nwait 100ms");
    AlertPage::Open(
        With(AlertWith(Buttons::Single_MultiCurrency), {{"AlertStyle", AlertTitle::TitleAndButtonDetail}}));
    Phone().Require("AlertCanvas").Require<AlertPage>().CurrencyButtonForTutorial();
    // Also shows that opening the second alert does not run the OnClosed left behind by closing
    // the first through the page manager.
    EXPECT_THAT(TakeEvents(), testing::IsEmpty());
}

TEST_F(Alerts, TheBoostOfferFollowsTheCoolDown) {
    EnterGarden();
    UserModel& user = Player().GetUserModel();
    // With no uses left the text shows the cool-down as minutes and seconds: 125 s is 2 * 60 + 5,
    // hence 02:05.
    user.boostTimerLeftCount = 0;
    user.boostTimerCoolDownSeconds = 125;
    AlertPage::Open(AlertWith(Buttons::Single_PlayRewardedVideo, Special::BoostTimerAlert, true));
    Play("expect SubText *02:05*");
    // Changed in the model with no message sent, so the open page has to pick up the new time by
    // itself. The script uses until because the text may follow a little later.
    user.boostTimerCoolDownSeconds = 65;
    Play("until SubText *01:05*");

    // The end of the cool-down reads the uses again.
    user.boostTimerLeftCount = 4;
    Send(MessageType::BoostTimer_CoolDown_End);
    Play("expect SubText *4/4*");
}

TEST_F(Alerts, AGivenHeightIsThePanelsHeight) {
    EnterGarden();
    // A low and a high value, so that a panel kept within some smallest or largest height of its
    // own would fail.
    for (const int height : {400, 1300}) {
        AlertPage::Open(With(AlertWith(Buttons::Single), {{"AlertHeight", height}}));
        Play("wait 100ms");
        EXPECT_FLOAT_EQ(Phone().Require("AlertCanvas/root").Height(), static_cast<float>(height));
        Play("close AlertCanvas\nwait 100ms");
    }
}

// The gem tree's and the reward pack's alerts take a fixed height that is short for their parts, which make
// room rather than run under the buttons and their tips.
TEST_F(Alerts, PartsInAGivenHeightStayClearOfTheButtons) {
    EnterGarden();
    // Both cases use the same small price, so they differ in button style, special part and
    // height.
    const CurrencyPriceModel gems(CurrencyType::Purplegem, 8);
    const struct {
        const char* name;
        Params params;
    } cases[] = {
        {"tree", With(AlertWith(Buttons::Single_PlayRewardedVideo, Special::NewPurpleTreeAlert, gems),
                      {{"AlertHeight", 930}})},
        {"pack", With(AlertWith(Buttons::Special, Special::RewardPackAlert, gems),
                      {{"AlertHeight", 1000}, {"RightTip", std::string("x3")}})},
    };
    for (const auto& test : cases) {
        AlertPage::Open(test.params);
        Play("wait 100ms");
        const Node& body = Phone().Require("AlertCanvas/root/bg_alert/TitleDetailAlert");
        // Starts at the largest float so that the first active part replaces it. The y of a
        // rectangle is its bottom edge and grows upwards, so the smallest y belongs to the lowest
        // part.
        float lowestPart = std::numeric_limits<float>::max();
        for (const char* part : {"Picture", "Detail_SpendRuby/well", "SubText"}) {
            // The two alerts do not show the same parts, and an inactive one takes no room on
            // screen, so it is left out.
            if (const Node& node = body.Child(part); node.ActiveInScene()) {
                lowestPart = std::min(lowestPart, node.WorldRect().y);
            }
        }
        // This has to be lowest() and not min(), which for a float is the smallest positive value
        // and would hide tops below zero.
        float highestButton = std::numeric_limits<float>::lowest();
        for (const Graphic* graphic : body.Child("ButtonBar").GetAllInChildren<Graphic>()) {
            const auto* label = dynamic_cast<const Text*>(graphic);
            // A label without text draws nothing and is skipped. Graphics that are not labels give
            // a null pointer from the cast and do count.
            if (graphic->IsActiveAndEnabled() && (!label || !label->GetText().empty())) {
                const Rect rect = graphic->GetNode().WorldRect();
                // The top edge is y plus height. A button at y 400 that is 60 high gives 460, so a
                // part whose bottom edge is at 480 clears it.
                highestButton = std::max(highestButton, rect.y + rect.height);
            }
        }
        EXPECT_GT(lowestPart, highestButton) << test.name;
        // Room must be made inside the panel: its height stays at the 930 or 1000 that was asked
        // for.
        EXPECT_FLOAT_EQ(Phone().Require("AlertCanvas/root").Height(),
                        static_cast<float>(test.params.Get<int>("AlertHeight")))
            << test.name;
        Play("close AlertCanvas\nwait 100ms");
    }
}

// Whichever world the player stands in, the alerts stand on the first world's soil, drawn whole in tiles, and
// its sheet stays loaded.
TEST_F(Alerts, EveryAlertStandsOnTheFirstWorldsSoil) {
    EnterGarden();
    Play("grant kinds 38\nwait 1s");
    // An assertion that ends the test, since the soil checks below would prove little if the
    // player still stood in the first world.
    ASSERT_EQ(Player().GetUserModel().CurrentWorldId(), "world_desert");
    AlertPage::Open(AlertWith(Buttons::Single));
    RewardAlertPage::Open({{"Title", "T"}, {"Detail", "D"}});
    CurrencyBuffAlertPage::Open({{"Title", "T"}, {"Detail", "D"}});
    // All four pages are open together from here on, each on a canvas of its own. The null
    // callback is fine because nothing is pressed.
    AlertController::ShowSpendRubyToBuyMissingResourcesDailog(MISSING, nullptr);
    for (const char* page :
         {"AlertCanvas", "RewardAlertCanvas", "CurrencyBuffAlertCanvas", "BuyMissingResourcesAlertCanvas"}) {
        const auto& soil = Phone()
                               .Require(std::string(page) + "/root/bg_alert")
                               .Require<Framework::AlphaChannelSplitableImage>();
        EXPECT_EQ(soil.SpriteRGB().Name(), "bg_soil_greenbelt_RGB.png") << page;
        EXPECT_EQ(soil.Type(), ImageType::Tiled) << page;
        // White leaves the sprite's own colours untinted.
        EXPECT_EQ(soil.GetColor(), Color::White()) << page;
        EXPECT_EQ(soil.GetMaterial()->name, "world_greenbelt_sheets_Material_AlphaChannelSplit") << page;
    }
    EXPECT_NE(Framework::AssetBundleManager::GetLoadedAssetBundle("worlds/world_greenbelt_sheets"), nullptr);
}

// In a cool-down only the video button greys; the ticket's button is left as it is.
TEST_F(Alerts, TheBoostOfferGreysOnlyItsVideoButton) {
    EnterGarden();
    UserModel& user = Player().GetUserModel();
    Player().EarnCurrency(CurrencyType::AdTicket, 3);
    // Reads the sprite through Child, because the style in use may hide the button: VideoButton is
    // inspected below in an alert that offers a ticket.
    const auto spriteOf = [this](const char* button) {
        return Phone()
            .Require("AlertCanvas/root/bg_alert")
            .Child<Image>(fmt::format("TitleDetailAlert/ButtonBar/Single/ButtonBar_Single/{}", button))
            .GetSprite()
            .Name();
    };
    // Takes the ticket button's usual sprite from an alert with no special style, before the
    // cool-down is set. That alert has to be closed again, or the boost offer would not open.
    const std::string template_ = [&] {
        AlertPage::Open(AlertWith(Buttons::Single_AdTicket));
        const std::string name = spriteOf("AdTicketButton");
        Play("close AlertCanvas\nwait 100ms");
        return name;
    }();

    user.boostTimerLeftCount = 0;
    user.boostTimerCoolDownSeconds = 125;
    AlertPage::Open(AlertWith(Buttons::Single_AdTicket, Special::BoostTimerAlert, true));
    EXPECT_EQ(spriteOf("VideoButton"), "btn_l_gray.png");
    EXPECT_EQ(spriteOf("AdTicketButton"), template_);
}

TEST_F(Alerts, TheBuffAlertIsFilledAtTheEndOfItsFirstFrame) {
    EnterGarden();
    // The 3 held is the second number in the 1/3 shown on the button; the offer uses one ticket.
    Player().EarnCurrency(CurrencyType::AdTicket, 3);
    CurrencyBuffAlertPage::Open({{"Title", "Double it"},
                                 {"Detail", "D"},
                                 {"SureText", "Sure"},
                                 {"CancelText", "No"},
                                 {"CurrencyType", CurrencyType::Energy},
                                 {"CurrencyCount", 100},
                                 {"BuffCount", 300},
                                 {"AdTicket", true}});
    const Node& alert = Phone().Require("CurrencyBuffAlertCanvas");
    // Read before a frame has passed, when the title is still empty. The script then waits 20 ms
    // and finds the texts filled in, with the counts 100 and 300 written as +100 and +300.
    EXPECT_EQ(alert.Child<Text>("root/bg_alert/title_panel/Text").GetText(), "");
    Play("wait 20ms\nexpect title_panel/Text \"Double it\"\nexpect resourceText +100\nexpect buffText +300");
    // The ticket's label takes the place of the button's plain text, so SureText must not be
    // showing beside it.
    Play("expect buttonSure/AdTicket/Text 1/3\nexpect-no buttonSure/Text");
}

} // namespace
} // namespace Tavrelo::Game
