/*
 * Formats a card's chosen count as coloured text, so 3 reads X3, and looks up its plant config by
 * id on each call.
 */
#include "nursery/rules/DishChoosePlantItemCellViewModel.h"

#include "app/rules/AppContext.h"

namespace Tavrelo::Game {

std::string DishChoosePlantItemCellViewModel::QuantityString() const {
    return m_Count > 0 ? fmt::format("<color=#214177>X{}</color>", m_Count) : "";
}

const PlantConfig* DishChoosePlantItemCellViewModel::GetPlantConfig() const {
    return AppContext::Instance().GetPlantConfigForConfigId(PlantConfigId);
}

} // namespace Tavrelo::Game
