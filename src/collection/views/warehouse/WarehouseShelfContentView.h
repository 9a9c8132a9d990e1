#pragma once

#include "collection/views/warehouse/WarehousePlantItemCell.h"
#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "ui/lists/ListSource.h"

#include <vector>

namespace Tavrelo::Game {

// The stored plants in their groups, and the buttons for those that the player picks.
class WarehouseShelfContentView : public BaseBehaviour {
public:
    // Nothing is picked afterwards.
    void ForceReloadData();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void SetupViewModels();
    PlantList Selection() const;
    void UpdateBottomPanel();
    // The first row is drawn last, over the top of the one below it.
    void DrawUpperRowsOnTop();

    ListSource m_list;
    std::vector<std::vector<ShelfPlacePtr>> m_rows;
};

} // namespace Tavrelo::Game
