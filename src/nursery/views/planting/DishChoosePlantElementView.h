#pragma once

#include "nursery/rules/DishChoosePlantItemCellViewModel.h"
#include "state/views/BasePlantElementView.h"

namespace Tavrelo::Game {

// The plant card of the nursery and of an order's alert, which may also be locked or unknown.
class DishChoosePlantElementView : public BasePlantElementView {
public:
    void UpdatePlantElementView(const DishChoosePlantItemCellViewModel& card, bool showPrice);
    // A tap on the card or on its lock, and one on its remove button.
    void WhenTapped(std::function<void()> onCard, std::function<void()> onRemove);

private:
    void SetCellHighlighted(bool highlighted);
};

} // namespace Tavrelo::Game
