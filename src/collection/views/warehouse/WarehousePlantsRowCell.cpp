/*
 * Hands each place of a shelf row to the child node with the same sibling index.
 */
#include "collection/views/warehouse/WarehousePlantsRowCell.h"

#include "engine/scene/Registry.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(WarehousePlantsRowCell);

void WarehousePlantsRowCell::UpdateContents(const std::vector<ShelfPlacePtr>& places, int rowIndex) {
    m_rowIndex = rowIndex;
    for (Node* place : Child("plants").Children()) {
        const size_t index = place->SiblingIndex();
        // With 3 places and 4 child nodes, the fourth is hidden; a null place keeps its node
        // active but empty.
        place->SetActive(index < places.size());
        if (index < places.size()) {
            place->Require<WarehousePlantItemCell>().UpdateWithViewModel(places[index]);
        }
    }
}

} // namespace Tavrelo::Game
