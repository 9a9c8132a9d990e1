#pragma once

#include "nursery/rules/DishChoosePlantItemCellViewModel.h"
#include "state/views/BasePlantElementView.h"

namespace Tavrelo::Game {

// The plant card of the nursery and of an order's alert, which may also be locked or unknown.
class DishChoosePlantElementView : public BasePlantElementView {
public:
    void UpdatePlantElementView(const DishChoosePlantItemCellViewModel& card, bool showPrice);

private:
    void SetCellHighlighted(bool highlighted);
};

} // namespace Tavrelo::Game
