#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "state/rules/PlantCellSlotBaseStyle.h"

namespace Tavrelo::Game {

struct PlantConfig;

// Explains a package or a piece of the seed store, beside its card.
class KnapsyStoreTipsView : public BaseBehaviour {
public:
    void UpdateTips(int level, Vec2 position, const PlantConfig& plant1, const PlantConfig& plant2);
    void UpdateSeedsTips(Vec2 position, const PlantConfig& superPlantConfig);
    void UpdateVersatileTips(Vec2 position, PlantCellSlotBaseStyle style);

private:
    void Present(std::string_view subPanel, Vec2 position);
};

} // namespace Tavrelo::Game
