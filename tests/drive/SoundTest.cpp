/*
 * Checks the scenario command "sound", which inspects the player's record and fails with a reason
 * when something in it does not agree. Each test first makes the same garden by script. One test
 * expects it to pass, and the others change the live record in one way and expect the matching
 * reason.
 */
#include "collection/rules/WarehouseModel.h"
#include "framework/UIManager.h"
#include "state/rules/PlantGrowthController.h"
#include "state/rules/Player.h"
#include "support/ScreenTest.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {
namespace {

using testing::HasSubstr;

// A garden of two plants, one of them stored, that a test then spoils in one way.
class SoundTest : public ScreenTest {
protected:
    SoundTest() { m_options.game.edition = Device::Edition::World; }

    void MakeGarden() {
        // The drag leaves the first plant on the ground and the second in the warehouse, which
        // Planted and Stored rely on.
        Play("grant kinds 12\ngrant tutorials\nplant 1 3\nplant 2 4\ndrag PlantCellSlot_02 "
             "WarehouseBarButton");
    }
};

UserModel& Record() {
    return Player().GetUserModel();
}
PlantPtr Planted() {
    return Record().CurrentWorld()->Plants[0];
}
PlantPtr Stored() {
    return Record().GetWarehouseModel().Plants.at(0);
}

TEST_F(SoundTest, ASoundGardenPassesAndAnOpenPageIsLeftForHome) {
    MakeGarden();
    // Opens two pages, one on top of the other, to show that the check finds its own way home.
    Play("tap EnergyBarButton\ntap TabBar/item_2\nsound\nexpect-no EnergyCanvas");
}

struct Spoiling {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and reach the
    // garden through the helpers above.
    void (*spoil)();
    const char* reason;
};

class SpoiledGarden : public SoundTest, public testing::WithParamInterface<Spoiling> {};

TEST_P(SpoiledGarden, IsFound) {
    MakeGarden();
    GetParam().spoil();
    EXPECT_THAT([this] { Play("sound"); },
                testing::ThrowsMessage<std::exception>(HasSubstr(GetParam().reason)));
}

const Spoiling SPOILINGS[] = {
    {"Overspent",
     [] {
         CurrencyQuantity& rubies = Record().currencyProperty()[CurrencyType::Ruby];
         // Set relative to what was earned, so the balance is -5 whatever the garden cost.
         rubies.Spent = rubies.Earned + 5;
     },
     "the balance of Ruby is -5"},
    {"StoredAndPlanted", [] { Record().GetWarehouseModel().AddPlant(Planted()); },
     "is both in world world_greenbelt at 0 and in the warehouse at 1"},
    {"CopiedIntoTheWarehouse",
     [] {
         // A second object for the same plant, with its world cleared. Comparing pointers would
         // miss it, yet it must be reported just like the case above.
         const auto copy = std::make_shared<PlantModel>(*Planted());
         copy->PlantedWorldId.clear();
         Record().GetWarehouseModel().AddPlant(copy);
     },
     "is both in world world_greenbelt at 0 and in the warehouse at 1"},
    {"SavedUnderAnotherId", [] { Record().CurrentWorld()->PlantIds[0] = "gone"; }, "is saved as gone"},
    {"GrowingInTheWarehouse", [] { Player().GetPlantGrowthController().AddPlants({Stored()}); },
     "stands on no ground"},
    {"LostItsWorld", [] { Planted()->PlantedWorldId = "world_desert"; },
     "believes that it is planted in \"world_desert\""},
    {"WaitingForever",
     [] { Framework::UIManager::Instance().OpenUI(Framework::UIType::WaitingIndicatorCanvas); },
     "11 presses do not lead home from [\"WaitingIndicatorCanvas\"]"},
};

// The names become part of the test names, so they must be unique and hold no spaces, as in
// When/SpoiledGarden.IsFound/Overspent.
INSTANTIATE_TEST_SUITE_P(When, SpoiledGarden, testing::ValuesIn(SPOILINGS),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Tavrelo::Game
