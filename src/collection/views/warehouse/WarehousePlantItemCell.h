#pragma once

#include "collection/views/warehouse/WarehousePlantItemCellViewModel.h"
#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

#include <memory>

namespace Tavrelo::Game {

using ShelfPlacePtr = std::shared_ptr<WarehousePlantItemCellViewModel>;

// The card of one group of stored plants. A tap picks one more of them.
class WarehousePlantItemCell : public BaseBehaviour {
public:
    // Null leaves the place empty.
    void UpdateWithViewModel(ShelfPlacePtr place);

protected:
    void OnCreate() override;

private:
    void ShowPlant(const PlantModel& plant);
    // The soil or super-plant base under a grown plant.
    void ShowBase(const PlantModel& plant);
    void ShowSelection();

    ShelfPlacePtr m_place;
};

} // namespace Tavrelo::Game
