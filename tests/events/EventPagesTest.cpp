#include "app/rules/AppContext.h"
#include "engine/ui/Slider.h"
#include "events/rules/FestivalModel.h"
#include "events/rules/LoopPassModel.h"
#include "events/rules/PassModel.h"
#include "framework/UIManager.h"
#include "store/rules/Festivals.h"
#include "ui/alerts/GardenScreenTest.h"

#include <ranges>

namespace Tavrelo::Game {
namespace {

// The world edition during a lottery, for a player who has every event.
class EventPagesTest : public GardenScreenTest {
protected:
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
        Play("open " + page);
        Look(page, fmt::format("{}-{}", GetParam(), page));
        Play("close " + page);
    }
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
        EXPECT_EQ(label.MaxSize(), label.FontSize()) << path;
        EXPECT_EQ(label.MinSize() == label.MaxSize(), held) << path;
        Play("close " + std::string(page));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EventDescriptionsTest,
                         testing::Values(std::pair{"ja", true}, std::pair{"zh-Hans", true},
                                         std::pair{"en", false}));

TEST_F(EventPagesTest, TheSeasonsBarRunsFromColumnToColumn) {
    Begin();
    const std::pair<int, float> lengthsByPoints[] = {{0, 0}, {10, 105}, {20, 210}, {85, 860}, {1200, 6840}};
    for (const auto& [points, length] : lengthsByPoints) {
        Player().GetUserModel().passModel->Point = points;
        Play("open PassCanvas");
        const Node& bar = Phone().Require("rewardView/**/Content/progress");
        EXPECT_NEAR(bar.Require<Slider>().Value() * bar.Width(), length, 0.1f) << points;
        Play("close PassCanvas");
    }
}

TEST_F(EventPagesTest, TheTrackOpensAtTheFirstRewardThatWaits) {
    Begin();
    PassModel& season = *Player().GetUserModel().passModel;
    season.Point = 700;
    for (int level = 1; level <= 11; ++level) {
        season.Rewards.push_back({.rewardId = std::to_string(level), .baseClaimed = true});
    }
    Play(R"(open PassCanvas
            tap level_12/base/item
            until GetRewardsCanvas)");
}

TEST_F(EventPagesTest, TheOfferOfAPaidRefreshClosesAtMidnightAndTheNextOneIsFree) {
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
    const std::shared_ptr<LoopPassModel> cycle = Player().GetUserModel().loopPassModel;
    cycle->EndTime = AppContext::UtcNow().ToLocalTime() + TimeSpan::FromSeconds(7);
    Play(R"(open LoopPassCanvas
            tap rewardView/left/btn
            until LoopPassPurchaseAlertCanvas
            away 8s
            until-no LoopPassCanvas
            expect-no LoopPassPurchaseAlertCanvas)");
    EXPECT_EQ(cycle->Theme, LoopPassDefines::THEME_HEALTH);
}

TEST_F(EventPagesTest, AFestivalThatIsOverShowsNoPage) {
    Begin();
    AppContext::Instance().ResetFestivalFlags(Festivals::Easter);
    Player().GetUserModel().SetEventStartTime(AppContext::UtcNow().AddDays(-11).ToBinary());
    UIManager::Instance().OpenUI(UIType::HalloweenCanvas);
    Play("expect-no HalloweenAlert");
}

TEST_F(EventPagesTest, AWonDinosaurShowsOnBothFestivalPages) {
    Begin();
    AppContext::Instance().ResetFestivalFlags(Festivals::Christmas);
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
    Play(R"(tap-over HwChestOpenCanvas/root
            expect ball/content/check
            expect-no ball/content/percent)");
}

} // namespace
} // namespace Tavrelo::Game
