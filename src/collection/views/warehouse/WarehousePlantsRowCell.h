#pragma once

#include "collection/views/warehouse/WarehousePlantItemCell.h"
#include "framework/Namespaces.h"
#include "ui/lists/CollectionViewCell.h"

#include <vector>

namespace Tavrelo::Game {

// One board of the shelf.
class WarehousePlantsRowCell : public CollectionViewCell {
public:
    // A null place is an empty one. Rows count from the top, from 0.
    void UpdateContents(const std::vector<ShelfPlacePtr>& places, int rowIndex);
    int RowIndex() const { return m_rowIndex; }

private:
    int m_rowIndex = 0;
};

} // namespace Tavrelo::Game
