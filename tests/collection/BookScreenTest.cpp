#include "app/rules/AppContext.h"
#include "framework/MessageCenter.h"
#include "state/rules/PlantConfig.h"
#include "ui/alerts/GardenScreenTest.h"
#include "worlds/rules/WorldConfigDatabase.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {
namespace {

using BookScreen = GardenScreenTest;

TEST_F(BookScreen, EveryPageOfAFullBookIsLegibleAndOnlyAllSuperPlantsEarnTheSuperCrown) {
    Play("grant kinds 190");
    for (const WorldPtr& world : Player().GetUserModel().Worlds()) {
        for (const PlantConfig* kind : AppContext::Instance().GetAllPlantConfigsOfWorld(world->Id, true)) {
            if (kind->ConfigId != "plant_desert_20") {
                Player().CollectVariationChips(*world, *kind, 100'000);
            }
        }
    }
    Play(R"(grant tutorials
            tap BookBarButton
            until worlds/**/Cell_1/corwn/super
            expect worlds/**/Cell_2/corwn/normal
            expect worlds/**/Cell_1/**/worldName "CLOVER MEADOW")");
    Look("BookCanvas", "book-crowns");

    for (const WorldConfig& world : AppContext::Instance().GetWorldConfigDatabase().GetAllWorldConfigs()) {
        Send(MessageType::View_Book_WorldClicked, {{"WorldConfigId", world.Id}});
        Look("BookCanvas", "book-" + world.Id);
        for (const PlantConfig* kind : AppContext::Instance().GetAllPlantConfigsOfWorld(world.Id)) {
            Send(MessageType::View_Book_PlantClicked, {{"PlantConfig", kind}});
            Look("BookCanvas", "book-" + kind->ConfigId);
        }
    }
}

} // namespace
} // namespace Tavrelo::Game
