#pragma once

#include "worlds/views/SeedsCell.h"

namespace Tavrelo::Game {

struct SeedSubBagModel;

// The card of one chip from a seed bag (prefab_villager/SeedsPackCell).
class SeedsPackCell : public SeedsCell {
public:
    void UpdateSeedsCell(const PlantConfig& plant, const SeedSubBagModel& chips);

private:
    // A chip that the plant had no use for is greyed, and shows the currency that it became.
    void SetVariationClipsCollectedState(const PlantConfig& plant, const SeedSubBagModel& chips);
};

} // namespace Tavrelo::Game
