#include "support/ScreenTest.h"

#include "app/rules/AppContext.h"
#include "framework/UIManager.h"
#include "home/views/HomePage.h"
#include "state/rules/Player.h"
#include "store/rules/SkinsController.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {
namespace {

class Celebration : public ScreenTest {
protected:
    Celebration() { m_options.game.edition = Device::Edition::World; }

    static void Discover(int order) {
        const PlantConfig* kind = AppContext::Instance().GetPlantConfigByPlantOrderAndWorldOrder(order, 1);
        Player().GetUserModel().CurrentWorld()->AddPossessedPlantConfigId(kind->ConfigId, false);
    }
};

TEST_F(Celebration, TheLastKindOfAWorldShowsItCleanInPlaceOfTheLevelUp) {
    Play("grant kinds 18\ngrant tutorials");
    Player().GetUserModel().activeExp = 200;
    Discover(19);
    Play(R"(tap photo/plant
            until complete_world
            expect-no levelup
            wait 1s
            tap complete_world
            until-no CollectNewPlantPopupCanvas)");
}

TEST_F(Celebration, AWitheredKindCannotBeSharedAndCleansNothing) {
    Play("grant kinds 8\ngrant tutorials");
    Player().GetUserModel().activeExp = 200;
    Discover(20);
    Play(R"(wait 1s
            expect CollectNewFailPlantPopupCanvas/**/ribbon "Oh, it withered*"
            expect-no ButtonShare
            back
            wait 500ms
            expect-no LightDotTrailer)");
    EXPECT_TRUE(Player().GetUserModel().hasMergeBurstWoods);
}

TEST_F(Celebration, ABoughtTreePaysWhatItGrewOvernightAndThenTellsWhenMoreComes) {
    Play("grant kinds 12\ngrant tutorials");
    Player().GetUserModel().is_collectPurplegemButton_Possessed = true;
    SkinsController::Instance().ActivateSkin(SkinsRef::AmethystTree_01, SkinsType::AmethystTree, false);
    Player().StartSkinsCurrencyGeneratorTimer();
    Play("away 8h\nuntil collect_purplegem_button/icon/bubble");
    const double stored =
        Player().GetUserModel().SkinTypesStoredCurrency()[SkinsType::AmethystTree][CurrencyType::Purplegem];

    Play(R"(tap collect_purplegem_button
            expect-no collect_purplegem_button/icon/bubble
            tap collect_purplegem_button
            until PurplegemCollectTipAlert/**/time/time 00:*
            tap PlantCellSlot_16
            expect-no PurplegemCollectTipAlert)");
    EXPECT_EQ(Player().GetPossessedCurrency(CurrencyType::Purplegem), stored);
}

TEST_F(Celebration, TheTextsOfALargeHarvestDoNotPileUp) {
    Play("grant kinds 8\ngrant tutorials");
    auto& home = UIManager::Instance().GetOpenUI(UIType::HomeCanvas)->Require<HomePage>();
    for (int count = 0; count < 25; ++count) {
        home.PlayCollectCurrencyAnimation({0, 0}, 1500, CurrencyType::Energy);
    }
    Play("expect CurrencyText +1.50K\nwait 2s\nexpect-no CurrencyText\nexpect-no Sparkle");
    EXPECT_EQ(home.Child("root/currency_obj_pool").ChildCount(), 17);
}

} // namespace
} // namespace Tavrelo::Game
