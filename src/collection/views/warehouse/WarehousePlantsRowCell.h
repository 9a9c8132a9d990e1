#pragma once

#include "collection/views/warehouse/WarehousePlantItemCell.h"
#include "framework/Namespaces.h"
#include "ui/lists/CollectionViewCell.h"

#include <vector>

namespace Tavrelo::Game {

// One board of the shelf.
class WarehousePlantsRowCell : public CollectionViewCell {
public:
    // A null place is an empty one.
    void UpdateContents(const std::vector<ShelfPlacePtr>& places);
};

} // namespace Tavrelo::Game
