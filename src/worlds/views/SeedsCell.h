#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "state/rules/PlantCellSlotBaseStyle.h"

namespace Tavrelo::Game {

struct PlantConfig;

// A super plant's card, ringed by its rarity (prefab_dish/SeedsCell).
class SeedsCell : public BaseBehaviour {
public:
    void UpdateSeedsCell(const PlantConfig& plant, bool isNew);
    // Shows what the plant makes in an hour.
    void UpdateSeedsCellRate(const PlantConfig& plant);

private:
    void ShowBase(PlantCellSlotBaseStyle style);
};

} // namespace Tavrelo::Game
