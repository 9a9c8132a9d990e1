/*
 * Plays the celebrations and level dialogs for super plants on screen. The parameterised test
 * collects chips for two plants, hands the resulting upgrades to the game in one batch and follows
 * the popups to the end, in two languages and two window widths. The other test queues two
 * celebrations and checks that leaving the first empties the queue.
 */
#include "app/rules/AppContext.h"
#include "collection/rules/SuperplantUpgradeModel.h"
#include "collection/views/CollectSuperPlantPopupPage.h"
#include "state/rules/PlantConfig.h"
#include "ui/alerts/GardenScreenTest.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {
namespace {

// At the shape and in the language of the parameter.
class SuperPlantScreen : public GardenScreenTest,
                         public testing::WithParamInterface<std::tuple<const char*, int>> {
protected:
    // The options have to be set before the garden is entered, as the game starts with them.
    void SetUp() override {
        m_options.game.language = std::get<0>(GetParam());
        m_options.game.windowWidth = std::get<1>(GetParam());
        EnterGarden();
    }

    // The order is padded to two digits, so 1 becomes plant_greenbelt_01. The result holds one
    // upgrade for each level that the chips reach, which may be none.
    std::vector<SuperplantUpgradeModel> Collect(int order, int chips) {
        const PlantConfig& kind = *AppContext::Instance().GetPlantConfigForConfigId(
            fmt::format("plant_greenbelt_{:02}", order), true);
        return Player().CollectVariationChips(*Player().GetUserModel().Worlds().front(), kind, chips);
    }

    // Language and width are part of the name, as in super-won-common-en-540, so that the runs do
    // not share a picture.
    std::string Shot(const std::string& name) const {
        return fmt::format("{}-{}-{}", name, std::get<0>(GetParam()), std::get<1>(GetParam()));
    }
};

// A common plant won and raised twice, then an epic one won and raised: each celebration shows its own
// rarity's base alone, and the dialog after it goes through the levels one tap at a time.
TEST_P(SuperPlantScreen, EachPlantWonIsCelebratedThenItsLevelsShowOneTapAtATime) {
    std::vector<SuperplantUpgradeModel> batch = Collect(1, 9);
    for (SuperplantUpgradeModel& upgrade : Collect(19, 50)) {
        batch.push_back(std::move(upgrade));
    }
    // Nine chips take the common plant through levels 1 to 3 and 50 take the epic one through 1
    // and 2, which makes five.
    ASSERT_EQ(batch.size(), 5u);
    UserContext::RunOpenAlertPage(batch);

    for (const char* rarity : {"common", "epic"}) {
        // The wait lets the popup settle and gives a dialog that opened too early the time to
        // appear before it is ruled out.
        Play(fmt::format(R"(until CollectSuperPlantPopupCanvas
                            wait 1500ms
                            expect CollectSuperPlantPopupCanvas/**/Super_base/{}
                            expect-no SuperPlantUpgradeDailog)",
                         rarity));
        for (const char* other : {"common", "rare", "epic"}) {
            if (std::string_view(other) != rarity) {
                Play(fmt::format("expect-no CollectSuperPlantPopupCanvas/**/Super_base/{}", other));
            }
        }
        Look("CollectSuperPlantPopupCanvas", Shot(fmt::format("super-won-{}", rarity)));
        // Winning is level 1 and has its own celebration, so the dialog after it begins at level
        // 2.
        Play(R"(tap CollectSuperPlantPopupCanvas/dimmer
                until SuperPlantUpgradeDailog
                wait 1s
                expect SuperPlantUpgradeDailog/**/header/Text *2*)");
        Look("SuperPlantUpgradeDailog", Shot(fmt::format("super-level-{}", rarity)));
        // The common plant has a level 3 left, so a tap moves on to it and the dialog is closed
        // with back. The epic one has shown its last level, so the same tap closes the dialog.
        if (std::string_view(rarity) == "common") {
            Play(R"(tap SuperPlantUpgradeDailog/root
                    wait 1s
                    expect SuperPlantUpgradeDailog/**/header/Text *3*
                    back)");
        } else {
            Play("tap SuperPlantUpgradeDailog/root");
        }
        // The dialog must be gone before the next round waits for the second plant's celebration.
        Play("until-no SuperPlantUpgradeDailog");
    }
}

using SuperPlantPopups = GardenScreenTest;

// Sharing the first of two queued celebrations, or going back from it, drops the second.
TEST_F(SuperPlantPopups, ShareOrBackDropsTheCelebrationsStillQueued) {
    Play("grant kinds 24\ngrant tutorials");
    const auto superPlant = [](int order) {
        return AppContext::Instance().GetPlantConfigForConfigId(fmt::format("plant_greenbelt_{:02}", order),
                                                                true);
    };
    CollectSuperPlantPopupPage::OpenPopup({superPlant(1), superPlant(2)});
    // The share button has to close the celebration at once, and returning from the share screen
    // must not bring up the second one.
    Play(R"(until CollectSuperPlantPopupCanvas Pipkin
            wait 1500ms
            tap CollectSuperPlantPopupCanvas/**/ButtonShare
            until ShareGameCanvas
            expect-no CollectSuperPlantPopupCanvas
            back
            until-no ShareGameCanvas)");
    EXPECT_TRUE(CollectSuperPlantPopupPage::ViewModels().empty());

    CollectSuperPlantPopupPage::OpenPopup({superPlant(1), superPlant(2)});
    // The extra second after the popup has closed gives a celebration that was still queued the
    // time to open.
    Play(R"(until CollectSuperPlantPopupCanvas Pipkin
            wait 1500ms
            back
            until-no CollectSuperPlantPopupCanvas
            wait 1s
            expect-no CollectSuperPlantPopupCanvas)");
    EXPECT_TRUE(CollectSuperPlantPopupPage::ViewModels().empty());
}

// Two languages times two widths make four runs.
INSTANTIATE_TEST_SUITE_P(Shapes, SuperPlantScreen,
                         testing::Combine(testing::Values("en", "ja"), testing::Values(540, 720)));

} // namespace
} // namespace Tavrelo::Game
