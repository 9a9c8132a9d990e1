#pragma once

#include "engine/core/FieldsFwd.h"
#include "state/rules/PlantModel.h"

#include <string>
#include <vector>

namespace Tavrelo::Game {

// The player's store for plants taken off the ground, where they neither grow nor produce.
struct WarehouseModel {
    static constexpr const char* DEFAULT_ID = "warehouse_001";

    int Level = 1;
    // Both in the order of storing. Loading rebuilds the plants from the ids.
    std::vector<std::string> PlantIds;
    PlantList Plants;

    static const FieldTable<WarehouseModel>& Fields();
    static std::string Id() { return DEFAULT_ID; }

    // Room, with the lab's storage bonus.
    int TotalSpaces() const;
    int OccupiedSpaces() const { return static_cast<int>(Plants.size()); }
    int RemainedSpaces() const { return TotalSpaces() - OccupiedSpaces(); }
    bool HasRemainSpace() const { return RemainedSpaces() > 0; }

    // The room at this level and at the next, as a share of the most there can be.
    float CurrentProgress() const;
    float NextProgress() const;

    // Adding does not test for room.
    void AddPlant(PlantPtr plant);
    void RemovePlant(PlantPtr plant);
};

} // namespace Tavrelo::Game
