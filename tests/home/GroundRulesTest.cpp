/*
 * Checks the ground's rules on the model alone, with no screen: what a drop means for a dragged
 * plant, when two plants merge or refuse to, and what storing one changes. Each test sets plants
 * down with Plant(kind), asks GroundRules, then reads the result back from World(1) and Model().
 * Slots count from 0 here, and new plants fill them in the order they are made.
 */
#include "home/rules/GroundRules.h"

#include "collection/rules/WarehouseModel.h"
#include "support/GardenTest.h"
#include "support/MessageLog.h"

namespace Tavrelo::Game {
namespace {

using GroundRulesTest = GardenTest;

TEST_F(GroundRulesTest, ADropMovesMergesOrGoesBack) {
    using enum EnumOperationType;
    const PlantPtr dragged = Plant(1);
    const PlantPtr partner = Plant(2);
    // The third plant takes slot 2 and shares kind 1 with the dragged one, which is the pairing
    // dropOn(2) meets.
    Plant(1);
    const auto dropOn = [&](int slot) {
        return GroundRules::GetSuitableOperationType_DragFromGround(dragged, slot);
    };

    EXPECT_EQ(dropOn(0), MoveToHere) << "its own slot";
    EXPECT_EQ(dropOn(1), SynthesisAtHere);
    EXPECT_EQ(dropOn(2), RollbackToPrevious) << "the same kind";
    EXPECT_EQ(dropOn(3), NeedClearDirty);
    EXPECT_EQ(dropOn(6), MoveToHere);
    EXPECT_EQ(dropOn(-1), None);

    // Spoils one plant at a time and restores it before the next, so each refusal has a single
    // cause. A state left behind would let the second round pass for the wrong reason.
    for (const PlantPtr& plant : {dragged, partner}) {
        for (const EnumPlantState state : {EnumPlantState::Locked, EnumPlantState::Synthesising}) {
            plant->State = state;
            EXPECT_EQ(dropOn(1), RollbackToPrevious);
        }
        plant->State = EnumPlantState::Normal;
        plant->isVariationPlant = true;
        EXPECT_EQ(dropOn(1), RollbackToPrevious);
        plant->isVariationPlant = false;
    }
}

TEST_F(GroundRulesTest, AMergeSurvivesACrash) {
    const PlantPtr dragged = Plant(1);
    const PlantPtr target = Plant(2);
    // Puts the two unmerged plants on record first, so a single plant after the crash can come
    // only from what the merge itself stored.
    User().SaveUserModel_DB_All();
    const MessageLog merges(MessageType::Model_Synthesis_Plant);

    const PlantPtr result = GroundRules::DoSynthesisForPlants(dragged, target);
    ASSERT_TRUE(result);
    EXPECT_EQ(merges.Count(), 1);
    CrashAndReload();

    EXPECT_EQ(World(1).GetPlantsCount(), 1);
    EXPECT_EQ(World(1).Plants[1]->Id, result->Id);
    EXPECT_EQ(World(1).Plants[1]->State, EnumPlantState::Synthesising);
    EXPECT_TRUE(Model().Tutorial_HasFinishedSynthesis);
    EXPECT_GT(Model().activeExp, 0);
}

TEST_F(GroundRulesTest, AMergeIsRefusedOnceEitherPlantHasLeft) {
    const PlantPtr gone = Plant(1);
    const PlantPtr standing = Plant(2);
    User().RemovePlantFromCurrentWorld(gone);

    EXPECT_FALSE(GroundRules::DoSynthesisForPlants(gone, standing));
    EXPECT_FALSE(GroundRules::DoSynthesisForPlants(standing, gone));
    EXPECT_EQ(World(1).Plants[1], standing);
}

TEST_F(GroundRulesTest, OnlyASecondWitheredResultNeedsConfirming) {
    Grants::Kinds(8);
    const PlantPtr low = Plant(1);
    const PlantPtr high = Plant(5);
    EXPECT_FALSE(GroundRules::WouldOnlyWitherAgain(low, high));

    // Recording the first result of this pair's recipe flips the answer for kinds 1 and 5, while
    // kinds 1 and 2 still need no confirming.
    World(1).AddPossessedPlantConfigId(GroundRules::RecipeFor(*low, *high)->destinations.at(0).plantConfigId,
                                       true);
    EXPECT_TRUE(GroundRules::WouldOnlyWitherAgain(low, high));
    EXPECT_FALSE(GroundRules::WouldOnlyWitherAgain(low, Plant(2)));
}

TEST_F(GroundRulesTest, AStoredPlantStopsGrowingAndAFullWarehouseTakesNone) {
    const PlantPtr stored = Plant(1);
    ASSERT_TRUE(GroundRules::MovePlantIntoWarehouse(stored));
    EXPECT_TRUE(Model().HasDragPlantIntoWarehouse);
    PassTime(600);
    EXPECT_FALSE(stored->IsFullGrowth());

    // Asks for space instead of counting, so the test holds at any capacity. Each plant made here
    // leaves the ground again, hence the count of 0 below; the refused one stays and makes it 1.
    while (Model().GetWarehouseModel().HasRemainSpace()) {
        ASSERT_TRUE(GroundRules::MovePlantIntoWarehouse(Plant(1)));
    }
    EXPECT_EQ(World(1).GetPlantsCount(), 0);
    EXPECT_FALSE(GroundRules::MovePlantIntoWarehouse(Plant(1)));
    EXPECT_EQ(World(1).GetPlantsCount(), 1);
}

} // namespace
} // namespace Tavrelo::Game
