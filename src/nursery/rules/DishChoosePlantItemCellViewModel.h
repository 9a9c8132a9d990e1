#pragma once

#include "engine/core/Enum.h"

#include <algorithm>
#include <string>

namespace Tavrelo::Game {

struct PlantConfig;

// A kind is owned, merged but still locked, not yet found in an owned world, or hidden.
LUMFERN_ENUM(DishChoosePlantItemCellType, UNLOCKED, LOCKED, DISPOSSESSED, UNDISCOVER);

// One card of the nursery: a kind, and how many copies of it the player has chosen to plant.
class DishChoosePlantItemCellViewModel {
public:
    using DishChoosePlantItemCellType = Game::DishChoosePlantItemCellType;

    std::string PlantConfigId;
    DishChoosePlantItemCellType Type = DishChoosePlantItemCellType::UNLOCKED;

    int Count() const { return m_Count; }
    void SetCount(int count) { m_Count = std::max(count, 0); }
    // Empty while no copy is chosen.
    std::string QuantityString() const;

    const PlantConfig* GetPlantConfig() const;

private:
    int m_Count = 0;
};

} // namespace Tavrelo::Game
