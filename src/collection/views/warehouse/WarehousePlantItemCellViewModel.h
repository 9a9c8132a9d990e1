#pragma once

#include "state/rules/PlantModel.h"

#include <string>

namespace Tavrelo::Game {

// One place on the shelf: a group of like plants, and how many of them the player has picked.
class WarehousePlantItemCellViewModel {
public:
    explicit WarehousePlantItemCellViewModel(PlantList plants) : m_PlantModels(std::move(plants)) {}

    const PlantModel& FirstPlant() const { return *m_PlantModels.front(); }

    bool CanSelect() const { return m_SelectedCount < std::ssize(m_PlantModels); }
    bool HasSelection() const { return m_SelectedCount > 0; }
    void SelectOne() { m_SelectedCount += CanSelect() ? 1 : 0; }
    void DeSelectOne() { m_SelectedCount -= HasSelection() ? 1 : 0; }

    PlantList GetAllSelectedPlantModels() const;
    std::string SelectedCountText() const;

private:
    PlantList m_PlantModels;
    int m_SelectedCount = 0;
};

} // namespace Tavrelo::Game
