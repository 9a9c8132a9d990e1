/*
 * Runs the whole home page through a simulated phone: its bars and badges, the worlds and their
 * arrows, day changes, timers, tips, sign-in conflicts and the fit of titles in every supported
 * language. Options such as language, edition, time zone and start time go into m_options before
 * EnterGarden or until-home, because the game reads them as it starts. After that a test plays
 * commands or sends messages, lets frames pass, and inspects the nodes. The layout tests turn
 * world sizes back into layout units, so their limits hold at any screen scale.
 */
#include "app/rules/AppContext.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UIManager.h"
#include "framework/Util.h"
#include "home/HomeScreenTest.h"
#include "home/views/HomeWorlds.h"
#include "home/views/effects/LevelupAnimation.h"
#include "home/views/generators/HomeAllCollectTipAlertView.h"
#include "server/LocalServer.h"
#include "store/rules/SkinsController.h"
#include "support/ExpectedError.h"
#include "support/MessageLog.h"
#include "support/TempFolder.h"
#include "ui/widgets/BarButton.h"

namespace Tavrelo::Game {
namespace {

using HomePageTest = HomeScreenTest;

TEST_F(HomePageTest, BarButtonsAppearLockedBeforeTheyOpen) {
    EnterGarden(5);
    // The star passes over the translated words, and the figure after the colon is what the alert
    // is held to.
    Play(R"(expect-no SocialBarButton
            tap TaskBarButton
            until AlertCanvas/**/Detail "*: 1"
            back)");
    EnterGarden(18);
    Play(R"(expect LabBarButton
            tap ExploreBarButton
            until AlertCanvas/**/Detail "*: 4")");
    // An alert leaves the home page drawn behind it, unlike a full page, which switches its canvas
    // off.
    EXPECT_TRUE(Home().Sibling<Canvas>().Enabled());
}

// Until the home elements are switched on, no count shows the top bar or a feature's button.
TEST_F(HomePageTest, WithoutTheHomeElementsNoFeatureButtonShows) {
    EnterGarden(30);
    UserModel& user = Player().GetUserModel();
    // Thirty kinds would otherwise be enough to show these buttons. The message makes the page
    // work out its buttons again with the flags now off.
    user.HasUnlcokedPlants = false;
    user.home_showElements = false;
    Send(MessageType::Plant_UnlockSuccess);
    EXPECT_FALSE(Home().TopBarTransform().ActiveSelf());
    for (const char* button : {"WarehouseBarButton", "ShopBarButton", "TaskBarButton", "SocialBarButton",
                               "LabBarButton", "ExploreBarButton"}) {
        const auto& bar = Home().UIRootFront().Child<BottomBarButton>(fmt::format("bottombar/{}", button));
        // Both are checked because a hidden parent would also make a button inactive in the scene;
        // DisplayFlag shows that the button itself was decided against. The dish button below
        // shows that the bar is still there.
        EXPECT_FALSE(bar.DisplayFlag) << button;
        EXPECT_FALSE(bar.GetNode().ActiveInScene()) << button;
    }
    Play("expect DishBarButton");
}

TEST_F(HomePageTest, TheChosenTabsTitleTakesItsPagesColour) {
    const auto titles = [](UIType page, const std::string& bar) {
        std::vector<Color> colours;
        // Colours come in the order of the tabs, so ElementsAre checks the chosen tab, its
        // neighbours and the number of tabs together.
        for (const Node* tab : UIManager::Instance().GetOpenUI(page)->Child(bar).ChildSpan()) {
            colours.push_back(tab->Child<Text>("Text").GetColor());
        }
        return colours;
    };
    using testing::ElementsAre;
    const Color white = Color::White();
    const Color green = Color::FromRgb(0x9cdd36);
    const Color brown = Color::FromRgb(0x9c5931);
    EnterGarden(12);
    Play("tap SettingBarButton\nuntil SettingCanvas\nwait 100ms");
    const std::string settingTabs = "root/panel/content/tabs/TabBar";
    EXPECT_THAT(titles(UIType::SettingCanvas, settingTabs), ElementsAre(green, white, white));
    Play("tap tab_account\nwait 100ms");
    EXPECT_THAT(titles(UIType::SettingCanvas, settingTabs), ElementsAre(white, green, white));

    Play("back\nuntil-no SettingCanvas\ntap WarehouseBarButton\nuntil WarehouseCanvas\nwait 100ms");
    const std::string warehouseTabs = "root/bottle/frame/TabBarViewController/TabBar";
    // The warehouse opens on its middle tab, while the settings open on their first.
    EXPECT_THAT(titles(UIType::WarehouseCanvas, warehouseTabs), ElementsAre(white, brown, white));
    Play("tap tab_upgrade\nwait 100ms");
    EXPECT_THAT(titles(UIType::WarehouseCanvas, warehouseTabs), ElementsAre(white, white, brown));

    ASSERT_TRUE(AppContext::CommonUpdateButtonPrefab());
    Play("expect UpgradeButton/CommonUpdateButton/**/energy_cost_panel/Text \"*\"");
}

TEST_F(HomePageTest, TheShopButtonCountsDownTheEarliestSale) {
    m_options.game.edition = Device::Edition::World;
    EnterGarden(25);
    // The far sale stands first in the list, so taking the first entry would give the wrong badge.
    // 26 hours are one full day and read "1d"; 5 hours fall below a day and read as a clock, which
    // has ticked to 04:59:5x by the time it is seen. Doubled braces are literal ones to fmt.
    for (const auto& [hours, badge] : {std::pair{26, "1d"}, {5, "04:59:5*"}}) {
        SkinsController::Instance().SetSkinsLimitedSaleMessage(Json::Parse(fmt::format(
            R"([{{"itemId": "Zeveradu_05", "secsLeft": 900000}}, {{"itemId": "Zeveradu_02", "secsLeft": {}}}])",
            hours * 3600)));
        Send(MessageType::Plant_UnlockSuccess);
        Play(fmt::format("until ShopBarButton/badge {}", badge));
    }
}

TEST_F(HomePageTest, OfflineTheFriendsButtonOnlyExplainsItself) {
    EnterGarden(10);
    // The mode is changed after the page has opened, so the button has to ask for it at the moment
    // of the tap.
    AppContext::Instance().runningMode = AppRunningMode::SelfServerDownMode;
    Play(R"(tap SocialBarButton
            until AlertCanvas
            wait 500ms
            tap AlertCanvas/**/LeftButton
            until-no AlertCanvas
            expect-no SocialCanvas)");
    EXPECT_TRUE(Home().Sibling<Canvas>().Enabled());
}

TEST_F(HomePageTest, WhileATutorialLeadsOnlyItsOwnTapsOpenPages) {
    EnterGarden(5);
    // Locks the page's own buttons as a tutorial does. Neither the settings button nor the arrow
    // may answer now.
    Send(MessageType::View_ChangeHomepageButtonsStates, {{"State", false}});
    Play("tap SettingBarButton\ntap world_right\nwait 600ms\nexpect-no SettingCanvas");
    EXPECT_EQ(Home().MoveRoot().AnchoredPosition().x, 0);

    // An unknown tag must pass without effect and must not spoil the valid request right behind
    // it.
    Send(MessageType::OpenUI, {{"tag", "NoSuchButton"}, {"isTutorial", true}});
    Send(MessageType::OpenUI, {{"tag", "SettingBarButton"}, {"isTutorial", true}});
    Play("until SettingCanvas");
    // A full page covers home, whose canvas is switched off meanwhile and has to come back when
    // the page closes.
    EXPECT_FALSE(Home().Sibling<Canvas>().Enabled());
    Play("back\nuntil-no SettingCanvas");
    EXPECT_TRUE(Home().Sibling<Canvas>().Enabled());
}

TEST_F(HomePageTest, ArrowsSwitchWorldsAndSlideAsideForALockedOne) {
    EnterGarden(21);
    // The plant goes into the world shown at the start, so meeting it again at the end proves that
    // the same world is back. The first world has no arrow further left.
    Play("plant 1 1\ntap world_left\nexpect-state m_CurrentWorldId world_greenbelt\nexpect-no world_left");
    Play("expect progress_tip/check");
    ExpectGridShowsWorld();

    // The 21 kinds complete the first world, hence its check mark, and leave 2 of the 19 in the
    // next. The second tap leads to a world still locked: the garden slides left by its full width
    // and a page takes its place.
    Play("tap world_right\nexpect progressText 2/19\ntap world_right\nwait 600ms\nexpect world_page/root");
    EXPECT_EQ(Home().MoveRoot().AnchoredPosition().x, -Home().GetNode().Width());
    Play("tap world_left\nwait 600ms\nexpect-no world_page/root\nexpect-plant 1 1 Young");
    EXPECT_EQ(Home().MoveRoot().AnchoredPosition().x, 0);
    ExpectGridShowsWorld();
}

TEST_F(HomePageTest, AGrownPlantsWordRestsClearOfTheTimerAbove) {
    m_options.game.language = "ja";
    EnterGarden(3);
    // Slot 3 lies right above slot 7 in the rows of four. Its timer is opened while the older
    // plant below grows up, so that word and timer are on screen together.
    Play("plant 7 1\nwait 4s\nplant 3 1\ntap PlantCellSlot_03\nuntil PlantCellSlot_07/**/LevelupText");
    Play("wait 2s\nexpect PlantCellSlot_03/**/GrowthName/GrowthNameText");
    Text& word = Phone().Require("PlantCellSlot_07/**/LevelupText").Require<Text>();
    const Rect box = word.GetNode().WorldRect();
    // World size over layout size gives the length of one layout unit: a box 60 units tall that
    // measures 0.6 in the world makes a unit 0.01, and the 10 units asked for below 0.1.
    const float unitsToWorld = box.height / word.GetNode().Height();
    // Measures from the middle of the box by half the height of the text, since the box can be
    // taller than the line in it. The y axis points up, so the word's bottom is compared with the
    // timer's top.
    const float bottomOfLine = box.Center().y - word.PreferredHeight() / 2 * unitsToWorld;
    const Rect timer = Phone().Require("PlantCellSlot_03/**/GrowthName").WorldRect();
    EXPECT_GT(bottomOfLine, timer.y + timer.height + 10 * unitsToWorld);
}

// While the first steps are taught, a growing plant keeps its countdown, also with its buttons open.
TEST_F(HomePageTest, ATaughtPlantKeepsItsCountdownWithItsButtonsOpen) {
    EnterGarden(3);
    Play("plant 7 1");
    // The garden starts with the first steps finished. Taking that back puts the plant under the
    // tutorial's rules, where its countdown has a node of its own.
    Player().GetUserModel().SetTutorialFinished(TutorialPageMode::Main, false);
    Play("until PlantCellSlot_07/**/GrowthName_Tutorial/GrowthNameText 00:00:*");
    Play("tap PlantCellSlot_07\nwait 1s\nexpect PlantCellSlot_07/**/PlantRubyBoostButton");
    Play("expect PlantCellSlot_07/**/GrowthName_Tutorial/GrowthNameText 00:00:*");
    Player().GetUserModel().SetTutorialFinished(TutorialPageMode::Main, true);
}

// The parameter is the language code the game starts with.
class TopButtonTitles : public HomePageTest, public testing::WithParamInterface<const char*> {};

TEST_P(TopButtonTitles, StandClearOfEachOther) {
    m_options.game.language = GetParam();
    EnterGarden(12);
    Play("until ADBarButton/title\nuntil BoostTimerBarButton/title");
    // Returns the left and right ends of the words, not of the box, which may be wider. The title
    // is taken as centred, so half its width is laid off on both sides of the middle.
    const auto inkOf = [this](const std::string& button) {
        Text& title = Text::LabelOf(Phone().Require(button + "/title"));
        const Rect box = title.GetNode().WorldRect();
        const float half = title.PreferredWidth() / 2 * box.width / title.GetNode().Width();
        return std::pair(box.Center().x - half, box.Center().x + half);
    };
    // The settings button is 136 units wide in the layout, so its world width over 136 is one
    // unit.
    const float unitsToWorld = Phone().Require("SettingBarButton").WorldRect().width / 136;
    for (const auto& [left, right] : {std::pair("EnergyBarButton", "BoostTimerBarButton"),
                                      std::pair("ADBarButton", "SettingBarButton")}) {
        // The gap runs from the end of the left title to the start of the right one. Overlapping
        // titles make it negative and fail as well.
        EXPECT_GT(inkOf(right).first - inkOf(left).second, 24 * unitsToWorld) << left << " and " << right;
    }
}

INSTANTIATE_TEST_SUITE_P(InEveryLanguage, TopButtonTitles,
                         testing::Values("en", "zh-Hans", "zh-Hant", "fr", "de", "it", "pt", "ru", "es", "ja",
                                         "ko"));

TEST_F(HomePageTest, ANewKindCleansOneMorePieceOfScenery) {
    EnterGarden(5);
    // Knowing the kind does not change the scenery yet: element_7 is still there until the update
    // below is asked for.
    World().AddPossessedPlantConfigId("plant_greenbelt_06", true);
    bool isDone = false;
    Play("expect element_7");
    // The callback writes to a local by reference, so the animation has to end before the test
    // does; the last wait sees to that. It is also due after the new piece appears, not together
    // with it.
    Home().Worlds().UpdateCurrentDisplayElementWithAnimation([&] { isDone = true; });
    Play("until-no element_7\nexpect element_12");
    EXPECT_FALSE(isDone);
    Play("wait 600ms");
    EXPECT_TRUE(isDone);
}

TEST_F(HomePageTest, TheDayChangesOnceJustAfterLocalMidnight) {
    m_options.timeZone = "Asia/Shanghai";
    // Shanghai is eight hours ahead of UTC, so the game starts at 23:59:30 on the 12th, half a
    // minute before its midnight.
    m_options.now = DateTime(2025, 3, 12, 15, 59, 30, DateTimeKind::Utc);
    Play("until-home");
    const MessageLog changes(MessageType::Day_Changed);
    ASSERT_TRUE(Phone().WaitUntil([&] { return changes.Count() > 0; }));
    // The message may come a few seconds late but not early: one sent at 23:59:59 would carry the
    // old date.
    EXPECT_THAT(Clock::Now().ToString("dd HH:mm:ss"), testing::MatchesRegex("13 00:00:0[1-4]"));
    Play("wait 10s");
    EXPECT_EQ(changes.Count(), 1);
}

// A machine that sleeps through midnight with the game running, or a flight into a zone where the next day
// has begun, tells of the new day at once, and once; a flight west into the day before tells of none.
TEST_F(HomePageTest, TheDayChangesOnceAfterASleepOrAFlightThroughMidnight) {
    m_options.timeZone = "Asia/Shanghai";
    m_options.now = DateTime(2025, 3, 12, 12, 0, 0, DateTimeKind::Utc);
    Play("until-home");
    // Each jump starts where the one before ended. From the 12th at 20:00, three days lead to the
    // 15th at 20:00 and give one message, not three; five hours more lead to the 16th at 01:00.
    // Los Angeles then has the 15th at 10:00, so nothing is told, and Kiritimati the 16th at
    // 07:00, which is told although that date was reached before.
    const std::pair<const char*, int> jumps[] = {
        {"sleep 3d", 1},
        {"sleep 5h", 1},
        {"zone America/Los_Angeles", 0},
        {"zone Pacific/Kiritimati", 1},
    };
    for (const auto& [command, days] : jumps) {
        // A fresh log for each jump, so that earlier messages are not counted again.
        const MessageLog changes(MessageType::Day_Changed);
        Play(command);
        Play("wait 10s");
        EXPECT_EQ(changes.Count(), days) << command << " to " << Clock::Now().ToString();
    }
}

// The sky keeps its picture for an eighth of a second, then swaps to the second frame first; the countdown
// under the boost's button goes on by the game's tick.
TEST_F(HomePageTest, TheBoostedSkyFlickersEveryEighthOfASecond) {
    EnterGarden(12);
    // Until the generator's next pass after the home page started, a boost stands still.
    Play("wait 6s");
    const Image& sky = Home().SceneRoot().Child<Image>("bg/sky_speedboost");
    const auto pictureOf = [&sky] { return sky.GetSprite() ? sky.GetSprite().Name() : "none"; };
    const std::string before = pictureOf();
    Player().StartNewBoostTimer();
    std::vector<std::pair<int, std::string>> changes;
    for (int frame = 1; frame <= 40; ++frame) {
        Phone().Step();
        // Compares with the last change noted, or with the picture before the boost while there is
        // none, so a picture that stays for eight frames is noted once.
        if (const std::string shown = pictureOf();
            shown != (changes.empty() ? before : changes.back().second)) {
            changes.emplace_back(frame, shown);
        }
    }
    ASSERT_GE(changes.size(), 4u);
    EXPECT_EQ(changes[0].second, "sky_1.png");
    EXPECT_EQ(changes[1].second, "sky_0.png");
    for (size_t change = 1; change < changes.size(); ++change) {
        // At sixty frames a second an eighth of a second is 7.5 frames, so swaps fall 7 or 8
        // frames apart and the margin of one covers both.
        EXPECT_NEAR(changes[change].first - changes[change - 1].first, 8, 1) << change;
    }
    // The first swap has to wait its eighth as well, instead of coming with the start of the
    // boost.
    EXPECT_GE(changes[0].first, 7);
    Play("wait 2s\nexpect BoostTimerBarButton/timer/Text 00:02:2*");
}

// The free try's countdown under the dinosaur goes on by the game's tick, from its start and after a launch.
TEST_F(HomePageTest, TheFreeTryCountsDownWhileItRuns) {
    EnterGarden(11);
    Player().StartCollectAllButtonFreeTryTimer();
    // Looks the text up at each call, because the restart below builds a new home page and a
    // reference kept from the old one would dangle.
    const auto shown = [] {
        return Home().UIRootFront().Child<Text>("collect_all_button/base/timerText").GetText();
    };
    for (const char* then : {"wait 3s", "restart\nuntil-home\nwait 3s"}) {
        const std::string before = shown();
        Play(then);
        ASSERT_TRUE(Player().IsRunning_CollectAllButtonFreeTryTimer()) << then;
        const double left = Player().GetUserModel().collectAllCurrencyButton_FreeTry_RemainSeconds;
        EXPECT_NE(shown(), before) << then;
        // The text may have been written just before the model's latest second went by. With 100
        // seconds left, both the text for 100 and the one for 101 are right.
        EXPECT_THAT(shown(), testing::AnyOf(Util::ToCountDownFormatString(left),
                                            Util::ToCountDownFormatString(left + 1)))
            << then;
    }
}

TEST_F(HomePageTest, AFailedUploadShowsItsButtonUnlessTheTaskButtonHasThePlace) {
    EnterGarden(3);
    // The task button takes the place first, and the failure is reported again once it is gone, so
    // the second round shows that the first did not use the notice up.
    for (const bool hasTaskButton : {true, false}) {
        Home().UIRootFront().Child("tutorialtask_button").SetActive(hasTaskButton);
        Send(MessageType::Model_LoginFlow_MemberUpdateFailed);
        Play(fmt::format("wait 400ms\n{} UploadDataButton", hasTaskButton ? "expect-no" : "expect"));
    }
    Play("tap UploadDataButton\nuntil-no UploadDataButton");
}

// Every press on home pulls the tip in, so most presses find it already in or never shown.
TEST_F(HomePageTest, TheCollectAllTipPullsInOnlyAShopButtonItPushedOut) {
    EnterGarden(5);
    auto& tip = Home().Child<HomeAllCollectTipAlertView>("root/AllCollectTipAlert");
    Node& shop = Home().UIRootFront().Child("collect_all_button/shopButton");
    // Out means active, 157 units up and at full size; in means inactive, at the origin and at
    // scale 0. Tip and shop button have to change together.
    const auto expectShop = [&](bool isOut) {
        EXPECT_EQ(shop.ActiveSelf(), isOut);
        EXPECT_EQ(tip.GetNode().ActiveSelf(), isOut);
        EXPECT_EQ(shop.AnchoredPosition(), isOut ? Vec2(0, 157) : Vec2(0, 0));
        EXPECT_EQ(shop.LocalScale(), Vec2(isOut ? 1.0f : 0.0f));
    };

    // Pulling in a tip that was not shown before must neither throw nor wake the shop button, and
    // the same goes for the ordinary tap after it.
    EXPECT_NO_THROW(tip.HideTipAlert());
    Play("tap PlantCellSlot_16\nwait 400ms");
    EXPECT_FALSE(shop.ActiveSelf());

    tip.ShowTipAlert(shop);
    Play("wait 400ms");
    expectShop(true);
    tip.HideTipAlert();
    Play("wait 400ms");
    expectShop(false);

    // Shown again while it slides in, it stays out.
    tip.ShowTipAlert(shop);
    Play("wait 400ms");
    tip.HideTipAlert();
    // A quarter of the time given to a full slide, so the tip is still on its way in. The end of
    // that slide must not switch the button off after it has been shown again.
    Play("wait 100ms");
    tip.ShowTipAlert(shop);
    Play("wait 400ms");
    expectShop(true);
}

TEST_F(HomePageTest, ALevelUpAnimationWithoutItsClipsSaysSoAndStays) {
    EnterGarden(5);
    // A bare node lacks the clips the animation asks for.
    const Ref<Node> badge = Node::Create("badge", &Home().GetNode());
    badge->Add<LevelupAnimation>();
    {
        // The error is expected within this block alone, while the animation starts up. The node
        // has to outlive it, as the last check shows.
        const ExpectedError missing("Require component could not be founded.");
        Play("wait 100ms");
    }
    EXPECT_TRUE(badge);
}

// Two phones sign in to one account.
class DataConflictTest : public testing::TestWithParam<bool> {
protected:
    static void SignIn(Drive::Driver& phone, const std::string& gardenName) {
        phone.WaitForHome();
        // The garden gets its name before the sign-in, so that this name is what the account
        // receives and the conflict page can show.
        Player().GetUserModel().userName = gardenName;
        AppContext::Instance().PerformSNSLogin(SNSPlatform::TapTap);
        std::istringstream commands("choose Alder\nwait 1s");
        Drive::PlayScenario(phone, commands, "commands");
    }
};

TEST_P(DataConflictTest, TheChosenGardenIsTheOneThatStays) {
    // True keeps the garden held by the server, false the one on the second phone.
    const bool keepsCloud = GetParam();
    const TempFolder folder;
    // Declared after the folder, so the server is destroyed first and its files are not removed
    // while it still runs.
    const Server::LocalServer server({.dataFolder = folder / "server"});
    Drive::DriverOptions options;
    options.game.server = server.Url();
    // Both phones are one desktop user's, who holds the account.
    options.game.accountsDir = folder / "accounts";
    {
        // The first phone is closed before the second starts: Player() and the UI manager are
        // reached without naming a phone, so one game at a time can stand behind them. What passes
        // between the two is the server's data and the shared accounts.
        Drive::Driver first(options);
        SignIn(first, "Nimbus");
    }
    ++options.seed;
    Drive::Driver second(options);
    SignIn(second, "Moss");
    ASSERT_TRUE(UIManager::Instance().HasOpenUI(UIType::DataConflictCanvas));
    // Both gardens have to be named, or the player could not tell which one to keep.
    second.Require("DataConflictCanvas/**/text:*Nimbus*");
    second.Require("DataConflictCanvas/**/text:*Moss*");

    Send(keepsCloud ? MessageType::View_LoginFlow_DataConflict_UseCloudData
                    : MessageType::View_LoginFlow_DataConflict_UseLocalData);
    second.Wait(1);
    second.WaitForHome();
    EXPECT_FALSE(UIManager::Instance().HasOpenUI(UIType::WaitingIndicatorCanvas));
    // After a restart the name comes from what was stored, so a choice held in memory alone would
    // fail here. The account stays bound whichever garden was kept.
    second.Restart();
    second.WaitForHome();
    EXPECT_EQ(Player().GetUserModel().userName, keepsCloud ? "Nimbus" : "Moss");
    EXPECT_TRUE(Player().HasBindedSNSPlatform(SNSPlatform::TapTap));
}

INSTANTIATE_TEST_SUITE_P(CloudOrLocal, DataConflictTest, testing::Bool());

// The titles of a row of buttons read at one size, so that no word looks smaller than its neighbours, and
// keep apart.
class BarTitlesTest : public HomeScreenTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        m_options.game.language = GetParam();
        m_options.game.edition = Device::Edition::World;
    }

    static void ExpectOneSize(const std::vector<Text*>& titles) {
        float largest = 0;
        for (Text* title : titles) {
            // Takes the size after a title has been shrunk to fit its box, since a long word is
            // set smaller than the font size says.
            largest = std::max(largest, title->FittedSize());
        }
        for (Text* title : titles) {
            // Five percent of difference is allowed: beside a largest title of 40, 38 passes and
            // 37 does not.
            EXPECT_GE(title->FittedSize(), largest * 0.95f) << title->GetText();
        }
    }

    std::vector<Text*> TopRow() {
        std::vector<Text*> titles;
        // Listed from left to right, an order the gap test relies on when it measures each title
        // against the one before.
        for (const char* path : {"EnergyBarButton/title", "BoostTimerBarButton/title", "events/bg_text/Text",
                                 "reward_pack/title", "ADBarButton/title", "SettingBarButton/title"}) {
            titles.push_back(&Text::LabelOf(Phone().Require(path)));
        }
        return titles;
    }

    static std::vector<Text*> BottomRow() {
        std::vector<Text*> titles;
        for (Node* button : Home().Child("root/move_root/ui_root_front/bottombar").ChildSpan()) {
            // Buttons hidden at this stage have no place in the row, and their titles would spoil
            // both the size and the gap checks.
            if (button->ActiveInScene()) {
                titles.push_back(&Text::LabelOf(button->Child("title")));
            }
        }
        return titles;
    }
};

TEST_P(BarTitlesTest, EachBarsTitlesReadAtOneSize) {
    EnterGarden(38);
    Play("wait 2s");
    ExpectOneSize(TopRow());
    ExpectOneSize(BottomRow());
}

TEST_P(BarTitlesTest, TheTopRowsTitlesKeepApart) {
    EnterGarden(38);
    Play("wait 2s");
    const std::vector<Text*> titles = TopRow();
    const float unitsToWorld = titles[0]->GetNode().WorldRect().width / titles[0]->GetNode().Width();
    // Far to the left of any title, so the first one passes without a neighbour.
    float previousEnd = -1e6f;
    for (Text* title : titles) {
        // The width at the size really drawn, and at most the box. 200 units at font size 40,
        // fitted to 30, make 150; in a box of 140 they count as 140.
        const float width = std::min(title->PreferredWidth() * title->FittedSize() / title->FontSize(),
                                     title->GetNode().Width());
        const float middle = title->GetNode().WorldRect().Center().x;
        EXPECT_GT(middle - width / 2 * unitsToWorld - previousEnd, 10 * unitsToWorld) << title->GetText();
        previousEnd = middle + width / 2 * unitsToWorld;
    }
}

// The bottom row's words are the largest and stand closest; their outlines leave at least half a letter's
// height between neighbours, so that two titles never read as one word.
TEST_P(BarTitlesTest, TheBottomRowsTitlesKeepAWordsGap) {
    EnterGarden(38);
    Play("wait 2s");
    const std::vector<Text*> titles = BottomRow();
    const float unitsToWorld = titles[0]->GetNode().WorldRect().width / titles[0]->GetNode().Width();
    float previousEnd = -1e6f;
    for (Text* title : titles) {
        const float scale = title->FittedSize() / title->FontSize();
        // The outline goes around the letters on both sides and shrinks with them, so it is added
        // twice at the same scale, outside the limit of the box.
        const float width = std::min(title->PreferredWidth() * scale, title->GetNode().Width()) +
                            2 * title->OutlineWidth() * scale;
        const float middle = title->GetNode().WorldRect().Center().x;
        // Divided back into layout units, because the fitted size it is compared with is in those.
        // A title of 36 needs a gap of at least 18.
        const float gap = (middle - width / 2 * unitsToWorld - previousEnd) / unitsToWorld;
        EXPECT_GE(gap, title->FittedSize() / 2) << title->GetText();
        previousEnd = middle + width / 2 * unitsToWorld;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, BarTitlesTest,
                         testing::Values("en", "zh-Hans", "zh-Hant", "fr", "de", "it", "pt", "ru", "es", "ja",
                                         "ko"));

} // namespace
} // namespace Tavrelo::Game
