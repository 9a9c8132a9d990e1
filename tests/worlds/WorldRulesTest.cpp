/*
 * Checks the rules of the worlds: their table, the opening of positions, planting and moving,
 * locked kinds, and buying and visiting a world. The first two tests read a table of their own and
 * need no game state. The others use the garden fixture, change it through User() or a world
 * model, and compare lists, counters, logged events and sent messages. MessageLog objects are made
 * before the step they watch, as they are there to catch what it sends.
 */
#include "support/GardenTest.h"

#include "nursery/rules/DishChoosePlantItemCellViewModel.h"
#include "nursery/rules/TaskPlantsAlertController.h"
#include "state/rules/PlantGrowthController.h"
#include "worlds/rules/WorldConfigDatabase.h"

namespace Tavrelo::Game {
namespace {

using Worlds = GardenTest;

TEST(WorldTable, SkinsTurnCleanOneElementAtATime) {
    const WorldConfigDatabase table;
    // Worlds count from 1, skins and element keys from 0. The result is an optional name, empty
    // where the skin has no picture for that element.
    const auto picture = [&](int world, int skin, int key) {
        return table.GetWorldConfigByOrder(world)->Skins.at(skin).skinElements.at(key).imageName;
    };
    EXPECT_EQ(picture(6, 0, 0), "bg_dirty_pool_05");
    EXPECT_EQ(picture(1, 1, 0), "bg_dirty_green_02");
    // Skin n shows elements 0 to n - 1 clean: element 2 is still dirty in skin 2 and clean in skin
    // 3. The 17 elements therefore give 18 skins, numbered 0 to 17.
    EXPECT_EQ(picture(1, 2, 2), "bg_sky_dirty");
    EXPECT_EQ(picture(1, 3, 2), "bg_sky_greenbelt_01");
    EXPECT_EQ(picture(3, 16, 16), "bg_forest_dirty_sea");
    EXPECT_EQ(picture(3, 17, 16), "bg_forest_sea");
    const std::pair<int, const char*> iceWhenDirty[] = {
        {4, "bg_dirty_plants_08"}, {9, "bg_dirty_plants_09"},  {8, "bg_dirty_water_02"},
        {15, "bg_dirty_pool_04"},  {7, "bg_dirty_element_22"}, {3, "bg_dirty_element_23"}};
    for (const auto& [key, name] : iceWhenDirty) {
        EXPECT_EQ(picture(6, 0, key), name) << key;
    }

    // In the last skin everything is clean, and some elements then have no picture at all, since
    // cleaning removes them.
    std::vector<int> emptyWhenClean;
    for (int key = 0; key < 17; ++key) {
        if (!picture(10, 17, key)) {
            emptyWhenClean.push_back(key);
        }
    }
    EXPECT_THAT(emptyWhenClean, ElementsAre(3, 5, 7, 8, 9, 10, 11, 12));
    EXPECT_EQ(table.GetWorldConfigByOrder(0), nullptr);
    EXPECT_EQ(table.GetWorldConfigByOrder(11), nullptr);
    EXPECT_EQ(table.GetWorldConfigByID("World_sea"), nullptr);

    // From skin 0 to skin 1 element 0 is the one that changes, and the other sixteen keep their
    // picture.
    for (int world = 1; world <= 10; ++world) {
        for (int key = 1; key < 17; ++key) {
            EXPECT_EQ(picture(world, 1, key), picture(world, 0, key)) << world << " " << key;
        }
        EXPECT_NE(picture(world, 1, 0), picture(world, 0, 0)) << world;
    }
}

TEST(WorldTable, EachWorldHasItsOwnSkinsAndThresholds) {
    const WorldConfigDatabase table;
    const std::vector<WorldConfig>& worlds = table.GetAllWorldConfigs();
    ASSERT_EQ(worlds.size(), 10u);
    // Compares addresses: repeated calls return the same vector, not a copy, so references into it
    // can be kept while the table lives.
    EXPECT_EQ(&table.GetAllWorldConfigs(), &worlds);
    for (int order = 1; order <= 10; ++order) {
        const WorldConfig& world = worlds[order - 1];
        EXPECT_EQ(world.Level, order);
        EXPECT_EQ(WorldConfigDatabase::GetSkinDisplayLevels(order).at(17).skinElements.at(16).imageName,
                  world.ForestImageName());
        EXPECT_EQ(world.Skins.at(17).skinElements.at(16).imageName, world.ForestImageName());
    }
    EXPECT_EQ(worlds[0].DirtyImageName, "");
    EXPECT_EQ(worlds[3].DirtyImageName, "bg_finished_6");
    EXPECT_EQ(worlds[0].MinStoredCurrencyQuantityToShowBubble.at(CurrencyType::Energy), 5);
    EXPECT_EQ(worlds[1].MinStoredCurrencyQuantityToShowBubble.at(CurrencyType::Energy), 15);
    EXPECT_EQ(worlds[9].MinStoredCurrencyQuantityToShowBubble.at(CurrencyType::Energy), 55);
}

TEST_F(Worlds, PositionsOpenAsKindsAreCollected) {
    // Eight of the sixteen positions are open from the start; the pairs below cover the other
    // eight.
    EXPECT_THAT(User().GetEmptySlotIndices(World(1)), ElementsAre(0, 1, 2, 6, 10, 12, 13, 15));
    const std::pair<int, int> kindsAndPosition[] = {{6, 3},  {8, 7},  {10, 11}, {11, 14},
                                                    {12, 8}, {13, 5}, {14, 4},  {15, 9}};
    World(1).AddPossessedPlantConfigId(Kind(20).ConfigId, true);
    for (const auto& [kinds, position] : kindsAndPosition) {
        // Each position is tried on both sides of its mark: position 3 is shut with 5 kinds and
        // open with 6.
        Grants::Kinds(kinds - 1);
        EXPECT_FALSE(User().IsSlotUnlocked(position, World(1))) << position;
        Grants::Kinds(kinds);
        EXPECT_TRUE(User().IsSlotUnlocked(position, World(1))) << position;
    }
    Grants::Kinds(18);
    EXPECT_FALSE(User().IsClearUpCurrentWorld());
    EXPECT_EQ(User().GetFullyUnlockedWorldCount(), 0);
    Grants::Kinds(19);
    EXPECT_TRUE(User().IsClearUpCurrentWorld());
    EXPECT_EQ(User().GetFullyUnlockedWorldCount(), 1);
    // Compares addresses, so the skin in use is the entry in the world's config and not a copy of
    // it.
    EXPECT_EQ(World(1).GetCurrentSkin(), &World(1).GetWorldConfig()->Skins.back());
}

TEST_F(Worlds, OnlyUnlockedPlantsInTheirOwnWorldStartGrowing) {
    // This world is not one of the user's, so planting in it must not mark the user as having
    // grown a plant.
    WorldModel friendsWorld("world_sea");
    friendsWorld.AddPlantIntoThisWorld(NewPlant(1, 3), 0, false);
    EXPECT_FALSE(Model().HasGrowPlantBefore);
    const PlantPtr native = NewPlant(1);
    const PlantPtr locked = NewPlant(3);
    locked->State = EnumPlantState::Locked;
    User().AddPlantModelsIntoCurrentWorld({native, locked, NewPlant(1, 2), NewPlant(2, 2)});

    // A reference to the live list, so the check further down sees the plants that have joined or
    // left since.
    const PlantList& growing = User().GetPlantGrowthController().Plants();
    EXPECT_THAT(growing, ElementsAre(native));
    // The locked plant and the two from world 2 do not grow, yet they take up positions like the
    // first.
    EXPECT_EQ(World(1).GetPlantsCount(), 4);
    EXPECT_TRUE(Model().HasGrowThe4thPlantBefore);
    EXPECT_EQ(CountEvents("first_plant_planted"), 1);

    // Unlocking the plant in place is enough to start its growth. Removing the first plant then
    // ends that one's growth.
    User().FindAndChangePlantStateInWorld(locked->ConfigId, World(1), EnumPlantState::Locked,
                                          EnumPlantState::Normal, false);
    User().RemovePlantFromCurrentWorld(World(1).Plants[0]);
    EXPECT_THAT(growing, ElementsAre(locked));
    // A freed position keeps its entry, marked "P_NULL", so the plants after it do not move up.
    EXPECT_EQ(World(1).PlantIds[0], "P_NULL");
    EXPECT_EQ(World(1).PlantIds[1], locked->Id);
    EXPECT_EQ(native->PlantedWorldId, "");
}

TEST_F(Worlds, ABadTargetLosesNoPlant) {
    const PlantPtr first = NewPlant(1);
    const PlantPtr second = NewPlant(2);
    User().AddPlantModelsIntoCurrentWorld({first, second});
    const PlantList before = World(1).Plants;

    // The nearest values outside the positions 0 to 15. A refused planting returns -1, and a
    // refused move leaves the plant where it was.
    for (const int target : {-1, 16}) {
        World(1).AddPlantIntoThisWorld(NewPlant(1), target);
        EXPECT_EQ(User().AddPlantModelIntoCurrentWorld(NewPlant(1), target), -1);
        User().MovePlantModelToPosition(first, target);
    }
    // Position 1 is taken by the second plant, so this move is refused too, and the two do not
    // change places.
    User().MovePlantModelToPosition(first, 1);
    EXPECT_EQ(World(1).Plants, before);

    const MessageLog changed(MessageType::View_WorldPlantsChanged);
    User().MovePlantModelToPosition(first, 15);
    EXPECT_EQ(World(1).GetPositionOfPlant(first), 15);
    EXPECT_EQ(World(1).GetPlantsCount(), 2);
    EXPECT_EQ(changed.Last().Get<int>("position"), 15);
    EXPECT_EQ(changed.Last().Get<PlantPtr>("plant"), first);
}

TEST_F(Worlds, TheNurseryPlantsEachKindInItsOwnWorld) {
    Grants::Kinds(21);
    const auto card = [](int world, int count) {
        auto model = std::make_shared<DishChoosePlantItemCellViewModel>();
        model->PlantConfigId = Kind(1, world).ConfigId;
        model->SetCount(count);
        return model;
    };
    const MessageLog planted(MessageType::View_NewPlantPlantToCurrentWorld);
    // A negative count and a null card are passed over, and with nothing to plant no message is
    // sent.
    User().PlantPlantsToWorldGroundWithViewModel({card(1, -2), nullptr});
    EXPECT_EQ(planted.Count(), 0);

    TaskPlantsAlertController::Instance().TotalTabPlantsCount["world_desert"] = 4;
    User().PlantPlantsToWorldGroundWithViewModel({card(1, 1), card(2, 4), card(3, 1)});
    EXPECT_EQ(World(1).GetPlantsCount(), 1);
    // The four plants went to the first open positions, 0, 1, 2 and 6, which leaves the other four
    // of the eight.
    EXPECT_THAT(User().GetEmptySlotIndices(World(2)), ElementsAre(10, 12, 13, 15));
    // The six are the 1, 4 and 1 of the three cards, so the plant for world 3 is counted too.
    EXPECT_EQ(planted.Last().Get<PlantList>("newPlants").size(), 6u);
    EXPECT_EQ(Model().PlantsCountGeneratedFromDish, 6);
    EXPECT_EQ(TaskPlantsAlertController::Instance().TotalTabPlantsCount.at("world_desert"), 0);
}

TEST_F(Worlds, ALockedKindIsAnnouncedOnceWhenUnlocked) {
    Grants::Kinds(21);
    const std::string kind = Kind(4, 2).ConfigId;
    const MessageLog collected(MessageType::Model_Plant_CollectedNewTypePlant);
    // The kind is not on the locked list yet, so this call must neither add nor announce it.
    World(2).UnlockProssessedPlant(kind);
    World(2).AddLockedPlantConfigId(kind);
    // A repeated entry must not lead to a second announcement below.
    World(2).AddLockedPlantConfigId(kind);
    EXPECT_EQ(World(2).displayLevel(), 0);

    World(2).UnlockProssessedPlant(kind);
    // The kind is already possessed by now, so neither this call nor the next may send the message
    // or log the events again.
    World(2).UnlockProssessedPlant(kind);
    World(2).AddPossessedPlantConfigId(kind);
    EXPECT_EQ(World(2).displayLevel(), 1);
    EXPECT_FALSE(World(2).IsProcessedPlantsLocked(kind));
    EXPECT_EQ(collected.Count(), 1);
    EXPECT_EQ(CountEvents("new_plant_unlocked:order:24"), 1);
    EXPECT_EQ(CountEvents("new_plant_row_unlocked_2_2:days:0"), 1);
    EXPECT_EQ(CountEvents("first_plant_unlocked"), 1);
}

TEST_F(Worlds, AWorldIsPaidForOnceAndSavedWithItsPayment) {
    const MessageLog desertTask(MessageType::TutorialTask_UnlockDustyWorld);
    ASSERT_TRUE(User().PayThenUnlockWorld("world_desert"));
    // One energy short of the price of 50000, with enough purple gems, so the refusal comes from
    // the energy alone.
    SetWallet(49999, 0, 20);
    EXPECT_FALSE(User().PayThenUnlockWorld("world_sea"));

    SetWallet(150000, 0, 50);
    EXPECT_TRUE(User().PayThenUnlockWorld("world_sea"));
    // The wallet could pay for the world a second time, so the refusal has to come from already
    // owning it. One payment leaves 100000 energy and 30 purple gems.
    EXPECT_FALSE(User().PayThenUnlockWorld("world_sea"));
    EXPECT_FALSE(User().UnlockWorld("world_sea"));
    EXPECT_EQ(desertTask.Count(), 1);
    EXPECT_EQ(CountEvents("first_world_unlocked"), 1);
    EXPECT_EQ(CountEvents("new_world_unlocked:count:3"), 1);

    CrashAndReload();
    EXPECT_EQ(Model().Worlds().size(), 3u);
    // The first world is not counted here, so three worlds make two unlocked ones.
    EXPECT_EQ(Model().unlockedWorldsCount, 2);
    EXPECT_THAT(World(3).PossessedPlantConfigIds, ElementsAre("plant_sea_01", "plant_sea_02"));
    EXPECT_EQ(Possessed(CurrencyType::Energy), 100000);
    EXPECT_EQ(Possessed(CurrencyType::Purplegem), 30);
}

TEST_F(Worlds, TheNextWorldsBadgeLastsUntilTheFirstVisit) {
    Grants::Kinds(18);
    User().ProcessUnlockNewWorldBadge();
    EXPECT_FALSE(Model().IsShowWorldUnlockBadge);
    Grants::Kinds(19);
    User().ProcessUnlockNewWorldBadge();
    User().UnlockWorld("world_desert");

    const MessageLog switched(MessageType::View_SwitchWorld);
    User().SwitchToWorld("world_desert");
    EXPECT_EQ(switched.Last().Get<std::string>("FromWorldConfigId"), "world_greenbelt");
    // The first visit still shows the world as polluted; the second, at the end, does not.
    EXPECT_TRUE(switched.Last().Get<bool>("IsShowPolluted"));
    User().SwitchToWorld("world_greenbelt");
    // Asked again after the visit, this must not bring the badge back.
    User().ProcessUnlockNewWorldBadge();
    User().SwitchToWorld("world_desert");
    EXPECT_FALSE(switched.Last().Get<bool>("IsShowPolluted"));

    // This world has not been unlocked, so the switch is ignored and the current world stays.
    User().SwitchToWorld("world_witch");
    EXPECT_EQ(Model().CurrentWorldId(), "world_desert");
}

} // namespace
} // namespace Tavrelo::Game
