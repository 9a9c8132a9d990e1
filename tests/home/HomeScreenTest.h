#pragma once

#include "engine/scene/Scene.h"
#include "home/views/HomeGrid.h"
#include "home/views/HomePage.h"
#include "home/views/cell/PlantCellContentView.h"
#include "home/views/cell/PlantCellSlotView.h"
#include "state/rules/Player.h"
#include "support/ScreenTest.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {

// The home page on screen. Slots are numbered from 1, as in their names.
class HomeScreenTest : public ScreenTest {
protected:
    void EnterGarden(int kinds) { Play(fmt::format("grant kinds {}\ngrant tutorials", kinds)); }

    static HomePage& Home() { return *Scene::FindComponent<HomePage>(); }
    static WorldModel& World() { return *Player().GetUserModel().CurrentWorld(); }
    static PlantCellContentView* CellIn(int slot) { return Home().Grid().Slots().at(slot - 1)->Cell(); }

    // Every plant has one cell, in its own slot, and none is in the air.
    static void ExpectGridShowsWorld() {
        EXPECT_EQ(Home().Child("root/DraggingItem").ChildCount(), 0);
        for (const PlantCellSlotView* slot : Home().Grid().Slots()) {
            const PlantPtr& plant = World().Plants[slot->Index()];
            const auto cells = slot->GetNode().GetAllInChildren<PlantCellContentView>();
            ASSERT_EQ(cells.size(), PlantModel::IsNullPlantModel(plant) ? 0u : 1u) << slot->GetNode().Name();
            EXPECT_TRUE(cells.empty() || cells[0]->GetPlantModel() == plant) << slot->GetNode().Name();
            EXPECT_FALSE(slot->IsSlotImageHighlighted());
        }
    }
};

} // namespace Tavrelo::Game
