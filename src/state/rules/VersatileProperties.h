#pragma once

#include "engine/core/FieldsFwd.h"
#include "engine/core/OrderedMap.h"
#include "state/rules/CustomDouble.h"
#include "state/rules/PlantCellSlotBaseStyle.h"

namespace Tavrelo::Game {

// What was ever earned and spent of one kind of versatile chip.
struct VersatileModel {
    CustomDouble earned;
    CustomDouble spend;

    CustomDouble OnHand() const { return earned - spend; }

    static const FieldTable<VersatileModel>& Fields();
};

// Versatile chips by kind: the player's totals, or the chips of one reward.
struct VersatileProperties {
    OrderedMap<PlantCellSlotBaseStyle, VersatileModel> VersatileChips{
        {PlantCellSlotBaseStyle::Variation_Common, {}},
        {PlantCellSlotBaseStyle::Variation_Epic, {}},
        {PlantCellSlotBaseStyle::Variation_Rare, {}},
    };

    VersatileModel& operator[](PlantCellSlotBaseStyle kind) { return VersatileChips[kind]; }
    const VersatileModel operator[](PlantCellSlotBaseStyle kind) const {
        return VersatileChips.ValueOr(kind);
    }

    static const FieldTable<VersatileProperties>& Fields();
};

} // namespace Tavrelo::Game
