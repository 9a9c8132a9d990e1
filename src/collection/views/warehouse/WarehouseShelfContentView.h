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

    ListSource m_list;
    std::vector<std::vector<ShelfPlacePtr>> m_rows;
};

} // namespace Tavrelo::Game
