/*
 * Turns a place's picked count into the plants it stands for and into its label.
 */
#include "collection/views/warehouse/WarehousePlantItemCellViewModel.h"

#include <fmt/format.h>

namespace Tavrelo::Game {

PlantList WarehousePlantItemCellViewModel::GetAllSelectedPlantModels() const {
    // The count stays between 0 and the group's size, so the range is valid; 2 picked of 5 gives
    // the first two.
    return {m_PlantModels.begin(), m_PlantModels.begin() + m_SelectedCount};
}

std::string WarehousePlantItemCellViewModel::SelectedCountText() const {
    return HasSelection() ? fmt::format("<color=#f7c172>{}</color><color=#ffffff>/{}</color>",
                                        m_SelectedCount, m_PlantModels.size())
                          : fmt::format("<color=#FFFFFF>{}</color>", m_PlantModels.size());
}

} // namespace Tavrelo::Game
