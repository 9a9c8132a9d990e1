#pragma once

#include "engine/core/FieldsFwd.h"
#include "state/rules/CustomDouble.h"

namespace Tavrelo::Game {

// One item of a reward list.
struct CommonItemViewModel {
    // The id is a CurrencyType.
    static constexpr int TYPE_CURRENCY = 1;
    // The id is the PlantCellSlotBaseStyle of a rarity.
    static constexpr int TYPE_VERSATILE_CHIPS = 2;
    static constexpr int TYPE_RANDOM_SEED_BAG = 3;
    static constexpr int TYPE_PASS_BOX = 101;

    int type = 0;
    int id = 0;
    CustomDouble value;

    static const FieldTable<CommonItemViewModel>& Fields();
};

} // namespace Tavrelo::Game
