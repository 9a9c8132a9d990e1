/*
 * Plays through the event pages of a running game: the season track, the weekly track, the
 * lottery, the fund and the festivals. A test starts the game through Begin, sets the player's
 * models directly where earning the state would take long, and then runs short scripts that open
 * pages, tap and wait. Model changes come before the page is opened in the tests of bars, tracks
 * and festival pages. The expectations read nodes of the open page, or the player's models once
 * the script is done.
 */
#include "app/rules/AppContext.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/rules/FestivalModel.h"
#include "events/rules/LoopPassModel.h"
#include "events/rules/PassModel.h"
#include "framework/UIManager.h"
#include "store/rules/Festivals.h"
#include "ui/alerts/GardenScreenTest.h"
#include "ui/lists/CollectionView.h"

#include <ranges>

namespace Tavrelo::Game {
namespace {

// The world edition during a lottery, for a player who has every event.
class EventPagesTest : public GardenScreenTest {
protected:
    // Edition and language are set before the first script line runs. A test that needs another
    // hour sets it in the options before calling this. The weekly pass first shows its badge at 30
    // kinds, so 30 are granted here.
    void Begin(const std::string& language = "en") {
        m_options.game.edition = Device::Edition::World;
        m_options.game.language = language;
        Play("grant kinds 30\ngrant tutorials");
    }
};

class EventPagesLanguageTest : public EventPagesTest, public testing::WithParamInterface<const char*> {};

TEST_P(EventPagesLanguageTest, EveryLabelFits) {
    Begin(GetParam());
    Play("earn pass-tasks 1\nearn loop-points 700");
    for (const std::string page :
         {"EventAlertCanvas", "PassCanvas", "PassRefreshAlertCanvas", "PassPurchaseAlertCanvas",
          "LoopPassCanvas", "LoopPassPurchaseAlertCanvas", "LotteryCanvas", "LotteryPreviewAlertCanvas",
          "LotteryPurchaseAlertCanvas", "FundCanvas"}) {
        // Each page is closed before the next one opens, so that no page is looked at with another
        // still over it. The name joins language and page, as in "en-PassCanvas".
        Play("open " + page);
        Look(page, fmt::format("{}-{}", GetParam(), page));
        Play("close " + page);
    }
    // The first enumerator is skipped. The others share one page, opened as HalloweenCanvas and
    // looked up as HalloweenAlert, so the flags are reset to the festival before it opens.
    for (const Festivals festival : EnumValues<Festivals>() | std::views::drop(1)) {
        AppContext::Instance().ResetFestivalFlags(festival);
        Play("open HalloweenCanvas");
        Look("HalloweenAlert", fmt::format("{}-{}", GetParam(), ToString(festival)));
        Play("close HalloweenCanvas");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EventPagesLanguageTest, testing::Values("en", "zh-Hans"));

// Chinese and Japanese descriptions keep their full size; the other languages may shrink theirs.
class EventDescriptionsTest : public EventPagesTest,
                              public testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(EventDescriptionsTest, HoldTheirSizeInChineseAndJapanese) {
    const auto [language, held] = GetParam();
    Begin(language);
    for (const auto& [page, path] :
         {std::pair{"LoopPassCanvas", "descView/tip"}, std::pair{"LoopPassCanvas", "descView/text"},
          std::pair{"LotteryCanvas", "panel/desc"}}) {
        Play(fmt::format("open {}\nwait 100ms", page));
        const Text& label = Phone().Require(fmt::format("{}/**/{}", page, path)).Require<Text>();
        // No language may enlarge the text beyond its designed size. Equal bounds leave no room to
        // shrink, so English, listed with false, has to have a smaller minimum.
        EXPECT_EQ(label.MaxSize(), label.FontSize()) << path;
        EXPECT_EQ(label.MinSize() == label.MaxSize(), held) << path;
        Play("close " + std::string(page));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EventDescriptionsTest,
                         testing::Values(std::pair{"ja", true}, std::pair{"zh-Hans", true},
                                         std::pair{"en", false}));

// The weekly track's bar stands a little filled before its first level.
TEST_F(EventPagesTest, BothBarsRunFromColumnToColumn) {
    Begin();
    // Length is how far the bar is filled, in the units of the bar's own width. Within the first
    // stretch of the season track it grows evenly: 10 points give 105 and 20 give 210.
    const struct {
        const char* page;
        int points;
        float length;
    } cases[] = {
        {"PassCanvas", 0, 0},         {"PassCanvas", 10, 105},      {"PassCanvas", 20, 210},
        {"PassCanvas", 85, 860},      {"PassCanvas", 1200, 6840},   {"LoopPassCanvas", 0, 35},
        {"LoopPassCanvas", 100, 140}, {"LoopPassCanvas", 700, 860}, {"LoopPassCanvas", 1700, 2550},
    };
    for (const auto& [page, points, length] : cases) {
        // Both models get the points, so one loop serves either page. The page is closed at this
        // time and draws its bar from them when it opens.
        Player().GetUserModel().passModel->Point = points;
        Player().GetUserModel().loopPassModel->Point = points;
        Play(fmt::format("open {}", page));
        const Node& bar = Phone().Require("rewardView/**/Content/progress");
        // The slider's value is a share of the whole bar, so it is multiplied by the width to
        // compare with a length.
        EXPECT_NEAR(bar.Require<Slider>().Value() * bar.Width(), length, 0.1f) << page << " " << points;
        Play(fmt::format("close {}", page));
    }
}

// A column's left edge comes to stand 80 into the view; the first and the last take the track to its ends.
TEST_F(EventPagesTest, BothTracksOpenAtTheFirstRewardThatWaits) {
    Begin();
    // Columns count from 0 and levels from 1. With 330 points and levels 1 to 3 claimed, level 4
    // waits, which is column 3. When nothing waits the track stays at the last claimed level: five
    // claimed at 1000 weekly points show column 4.
    const struct {
        const char* page;
        int points;
        int claimed;
        int shownColumn;
    } cases[] = {
        {"PassCanvas", 0, 0, 0},       {"PassCanvas", 330, 3, 3},      {"PassCanvas", 1200, 24, 24},
        {"PassCanvas", 1200, 25, 24},  {"LoopPassCanvas", 1000, 3, 3}, {"LoopPassCanvas", 1000, 5, 4},
        {"LoopPassCanvas", 100, 0, 0}, {"LoopPassCanvas", 1700, 9, 9},
    };
    for (const auto& [page, points, claimed, shownColumn] : cases) {
        PassModel& season = *Player().GetUserModel().passModel;
        LoopPassModel& cycle = *Player().GetUserModel().loopPassModel;
        season.Point = cycle.Point = points;
        // The models live on from case to case, so claims of the case before have to go first.
        season.Rewards.clear();
        cycle.Rewards.clear();
        for (int level = 1; level <= claimed; ++level) {
            season.Rewards.push_back({.rewardId = std::to_string(level), .baseClaimed = true});
            cycle.Rewards.push_back({.rewardId = std::to_string(level), .baseClaimed = true});
        }
        Play(fmt::format("open {}\nwait 100ms", page));
        auto& track = Phone().Require("rewardView/CollectionView").Require<CollectionView>();
        // The normalized position runs from 0 to 1 over the part of the content that does not fit
        // into the view, so offsets are divided by that part.
        const float hidden = track.Content()->Width() - track.ViewRect().Width();
        // The std::string makes this compare characters; two plain pointers would compare
        // addresses.
        const float levels = page == std::string("PassCanvas") ? 25 : 10;
        // Columns are 260 apart and the first starts at 120. Column 3 starts at 3 * 260 + 120 =
        // 900, and to stand 80 into the view the track scrolls by 820, which is 3 * 260 + 40.
        float expected = std::clamp((float(shownColumn) * 260 + 40) / hidden, 0.0f, 1.0f);
        // Without this the first column would be expected at 40 / hidden instead of at the very
        // start.
        expected = shownColumn == 0 ? 0 : shownColumn >= levels - 1 ? 1 : expected;
        EXPECT_NEAR(track.HorizontalNormalizedPosition(), expected, 0.001f)
            << page << " " << points << " " << claimed;
        Play(fmt::format("close {}", page));
    }
}

// The task's progress and the weekly points are marked in the colours of their pages.
TEST_F(EventPagesTest, MarkedTextsCarryTheirColours) {
    Begin();
    Play("earn loop-points 700\nopen PassCanvas");
    const std::string progress = Phone().Require("taskView/**/progress_text").Require<Text>().GetText();
    // The text is read with its markup. Matching just the beginning leaves the task's goal after
    // the slash open.
    EXPECT_THAT(progress, testing::StartsWith("<color=#E17032FF>0</color>/"));
    Play("close PassCanvas\nopen LoopPassCanvas");
    EXPECT_EQ(Phone().Require("descView/tip").Require<Text>().GetText(),
              "<color=#955B2D>Your points: 700</color>");
}

TEST_F(EventPagesTest, TheTrackOpensAtTheFirstRewardThatWaits) {
    Begin();
    PassModel& season = *Player().GetUserModel().passModel;
    // Eleven levels are claimed, so level 12 is the first that waits. The script has no scrolling
    // step before its tap and relies on where the track opens.
    season.Point = 700;
    for (int level = 1; level <= 11; ++level) {
        season.Rewards.push_back({.rewardId = std::to_string(level), .baseClaimed = true});
    }
    Play(R"(open PassCanvas
            tap level_12/base/item
            until GetRewardsCanvas)");
}

TEST_F(EventPagesTest, TheOfferOfAPaidRefreshClosesAtMidnightAndTheNextOneIsFree) {
    // Three minutes before midnight. The wait of 150 seconds brings the clock close to it and
    // until-no covers the rest. In the new day the first tap refreshes without an offer, and the
    // second brings the offer back. The second of waiting before expect-no gives an alert time to
    // appear.
    m_options.now = DateTime(2025, 3, 11, 23, 57, 0, DateTimeKind::Utc);
    Begin();
    Play(R"(open PassCanvas
            tap refreshBtn
            until PassRefreshAlertCanvas
            wait 150s
            until-no PassRefreshAlertCanvas
            tap refreshBtn
            wait 1s
            expect-no PassRefreshAlertCanvas
            tap refreshBtn
            until PassRefreshAlertCanvas)");
}

TEST_F(EventPagesTest, TheWeeklyPageClosesWithItsCycleThoughTheRecordHasMovedOn) {
    Begin();
    // Keeps hold of the record that the page was opened with, to look at it again after the cycle
    // has ended.
    const std::shared_ptr<LoopPassModel> cycle = Player().GetUserModel().loopPassModel;
    // The end is kept in local time, hence the conversion. Seven seconds leave time for the taps,
    // and the eight seconds away then carry the game past the end.
    cycle->EndTime = AppContext::UtcNow().ToLocalTime() + TimeSpan::FromSeconds(7);
    Play(R"(open LoopPassCanvas
            tap rewardView/left/btn
            until LoopPassPurchaseAlertCanvas
            away 8s
            until-no LoopPassCanvas
            expect-no LoopPassPurchaseAlertCanvas)");
    // The record held since the start has itself gone on to the next theme. Its new end time
    // therefore no longer tells that the cycle on the page is over.
    EXPECT_EQ(cycle->Theme, LoopPassDefines::THEME_HEALTH);
}

TEST_F(EventPagesTest, TheWeeklyRowWithTooFewRubiesAsksForMoreAndBuysNothing) {
    Begin();
    // Emptying the purse first makes the balance exact: one ruby less than the price.
    Player().SpendCurrency(CurrencyType::Ruby, Player().GetPossessedCurrency(CurrencyType::Ruby));
    Player().EarnCurrency(CurrencyType::Ruby, LoopPassDefines::ADVANCE_PASS_COST - 1);
    Play(R"(open LoopPassCanvas
            tap rewardView/left/btn
            until LoopPassPurchaseAlertCanvas
            tap LoopPassPurchaseAlertCanvas/**/bg_alert/btn
            until AlertCanvas
            expect-no LoopPassPurchaseAlertCanvas)");
    EXPECT_FALSE(Player().GetUserModel().loopPassModel->Advanced);
    EXPECT_EQ(Player().GetPossessedCurrency(CurrencyType::Ruby), LoopPassDefines::ADVANCE_PASS_COST - 1);
}

TEST_F(EventPagesTest, APageOfAFestivalThatIsOverShowsNoTimeLeft) {
    Begin();
    AppContext::Instance().ResetFestivalFlags(Festivals::Easter);
    // Eleven days back puts the start beyond the ten days a festival lasts. The page still opens,
    // with its countdown left blank.
    Player().GetUserModel().SetEventStartTime(AppContext::UtcNow().AddDays(-11).ToBinary());
    UIManager::Instance().OpenUI(UIType::HalloweenCanvas);
    Play("wait 2s\nexpect HalloweenAlert");
    EXPECT_EQ(Phone().Require("HalloweenAlert/**/dateleft").GetInChildren<Text>()->GetText(), "");
}

TEST_F(EventPagesTest, AWonDinosaurShowsOnBothFestivalPages) {
    Begin();
    AppContext::Instance().ResetFestivalFlags(Festivals::Christmas);
    // One short of the guarantee, so the chest opened below is certain to hold the dinosaur. The
    // five orders pay for it, the price while no chest has been bought with orders.
    Player().GetUserModel().HolidayDataCountes[FestivalModel::StepsUseIndex()] =
        FestivalModel::GUARANTEE_COUNT - 1;
    Play(R"(earn festival-orders 5
            open HalloweenCanvas
            expect ball/content/percent
            tap btn_spend_order
            wait 700ms
            expect HwChestOpenCanvas/**/desc *yours!
            expect-no HwChestOpenCanvas/**/unknown)");
    Look("HwChestOpenCanvas", "won");
    // Once the dinosaur is owned, the festival page shows a check in place of the chance.
    Play(R"(tap-over HwChestOpenCanvas/root
            expect ball/content/check
            expect-no ball/content/percent)");
}

} // namespace
} // namespace Tavrelo::Game
