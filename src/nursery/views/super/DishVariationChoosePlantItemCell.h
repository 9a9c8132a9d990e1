#pragma once

#include "framework/Namespaces.h"
#include "state/rules/PlantModel.h"
#include "ui/lists/CollectionViewCell.h"

namespace Tavrelo::Game {

// One super plant in the nursery: how far it is collected, and the button that plants it.
class DishVariationChoosePlantItemCell : public CollectionViewCell {
public:
    void UpdateContents(const PlantConfig& kind);

protected:
    void OnCreate() override;

private:
    void ShowProgress();
    void OnPlantButtonClicked();
    void ShowHintView();

    const PlantConfig* m_kind = nullptr;
    // Null until the first chip is found.
    PlantPtr m_plant;
};

} // namespace Tavrelo::Game
