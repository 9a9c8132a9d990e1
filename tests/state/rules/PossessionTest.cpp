/*
 * Checks what a player counts as owning when two worlds hold kinds, and which standing plants may
 * grow or be taken away. The possession tests write the worlds' lists of free and locked kinds
 * directly and query the user; the plant tests plant for real. Both worlds start with empty lists,
 * so the counts come from what a test puts in.
 */
#include "app/rules/AppContext.h"
#include "state/rules/PlantConfigDatabase.h"
#include "support/MessageLog.h"
#include "support/PlayerTest.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {
namespace {

using Framework::MessageType;

// A player who owns the first two worlds and nothing in them yet.
class PossessionTest : public PlayerTest {
protected:
    // Unlocks the desert first, because Second reads position 1 and at would throw without it.
    // Clearing the lists removes the kinds a new player starts with, which would otherwise enter
    // the counts.
    void SetUp() override {
        PlayerTest::SetUp();
        ASSERT_TRUE(User().UnlockWorld("world_desert"));
        for (const auto& world : Model().Worlds()) {
            world->PossessedPlantConfigIds.clear();
            world->LockedProssessedPlantConfigIds.clear();
        }
    }

    static WorldModel& First() { return *Model().Worlds().at(0); }
    static WorldModel& Second() { return *Model().Worlds().at(1); }

    static std::string Withered(const WorldModel& world) {
        return AppContext::Instance().GetPlantConfigDatabase().GetWithererPlantConfigIdInWorld(
            world.ConfigId);
    }
};

TEST_F(PossessionTest, KindsAreCountedOncePerWorldThatHoldsThemAndWitheredOnesOnlyWhenAsked) {
    First().PossessedPlantConfigIds = {Withered(First())};
    Second().PossessedPlantConfigIds = {Withered(Second())};
    EXPECT_EQ(User().GetAllPossessedPlantsCount(false), 0);
    EXPECT_EQ(User().GetAllPossessedPlantsCount(true), 2);
    EXPECT_FALSE(User().GetLastOrderPlantModel());

    const std::string shared = Kind(3).ConfigId;
    First().PossessedPlantConfigIds.push_back(shared);
    Second().PossessedPlantConfigIds.push_back(shared);
    Second().PossessedPlantConfigIds.push_back(Kind(5, 2).ConfigId);
    Second().PossessedPlantConfigIds.push_back(Kind(2, 2).ConfigId);
    // The shared kind counts twice, once per world, and the two kinds of the second world make
    // four.
    EXPECT_EQ(User().GetAllPossessedPlantsCount(false), 4);
    // Order 5 wins although order 2 was added after it, so the last place in the list does not
    // decide.
    EXPECT_EQ(User().GetLastOrderPlantModel(), &Kind(5, 2));
    // Chosen by the world a kind belongs to, not the one holding it: the shared kind comes twice,
    // the second world's own kinds not at all.
    EXPECT_EQ(User().GetAllPossessedPlantConfigIdsInWorldLevel(1),
              (std::vector<std::string>{Withered(First()), shared, shared}));
}

TEST_F(PossessionTest, AKindLockedWhereItWasMadeIsUnlockedOnlyWhereAnotherWorldHoldsItFree) {
    const std::string kind = Kind(4).ConfigId;
    First().PossessedPlantConfigIds = {kind};
    First().LockedProssessedPlantConfigIds = {kind};
    EXPECT_TRUE(User().HasSynthesisedButLockedThisPlant(kind));
    EXPECT_FALSE(User().HasSynthesisedButUnlockedThisPlant(kind));

    // Now one world holds the kind locked and the other free, and the free one is enough.
    Second().PossessedPlantConfigIds = {kind};
    EXPECT_TRUE(User().HasSynthesisedButUnlockedThisPlant(kind));
    EXPECT_FALSE(User().HasSynthesisedButUnlockedThisPlant(Kind(5).ConfigId));
}

TEST_F(PossessionTest, APlantOfAnotherWorldsKindDoesNotGrowWhereItStands) {
    const PlantPtr own = Plant(1);
    const auto stranger = std::make_shared<PlantModel>(Kind(1, 2).ConfigId);
    User().AddPlantModelIntoWorldToSortedPosition(stranger, First());
    EXPECT_EQ(User().GetGrowablePlantsInWorld(First()), PlantList{own});
}

TEST_F(PossessionTest, GrownPlantsAreTakenUpToTheQuantityAskedFor) {
    const PlantList grown = {PlantGrown(2), PlantGrown(2), PlantGrown(2)};
    Plant(2);
    const std::string kind = Kind(2).ConfigId;
    struct Case {
        int quantity;
        size_t taken;
    };
    // A quantity of -1 sets no limit, 0 takes nothing, and 5 yields the three there are. The
    // plants come in the order they were planted, and the ungrown fourth is left out.
    for (const Case& c : {Case{2, 2}, Case{0, 0}, Case{-1, 3}, Case{5, 3}}) {
        const PlantList taken = User().GetMaxGrowthedPlantModeInAllWorldsWithQuantity(kind, c.quantity);
        EXPECT_EQ(taken, PlantList(grown.begin(), grown.begin() + c.taken)) << c.quantity;
    }
}

TEST_F(PossessionTest, RemovingPlantsRedrawsTheHomePageOnceAndTellsTheOrdersOnce) {
    const PlantList plants = {PlantGrown(1), PlantGrown(2)};
    const MessageLog home(MessageType::SetHomePageActive);
    const MessageLog orders(MessageType::Model_Task_OrderSubmited);
    // Two plants go in one call, so a message sent per plant would make either count 2.
    User().RemovePlantsFromAllPossessedPlants(plants);
    EXPECT_EQ(home.Count(), 1);
    EXPECT_EQ(orders.Count(), 1);
    EXPECT_TRUE(User().GetMaxGrowthedPlantModeInAllWorldsWithQuantity(Kind(1).ConfigId, -1).empty());
}

} // namespace
} // namespace Tavrelo::Game
