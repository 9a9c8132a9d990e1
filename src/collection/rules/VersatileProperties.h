#pragma once

#include "engine/core/FieldsFwd.h"
#include "engine/core/OrderedMap.h"
#include "state/rules/CustomDouble.h"
#include "state/rules/PlantCellSlotBaseStyle.h"

namespace Tavrelo::Game {

// All the versatile chips of one kind that the player has ever received and spent.
struct VersatileModel {
    CustomDouble earned;
    CustomDouble spend;

    static const FieldTable<VersatileModel>& Fields();
};

// The player's account of versatile chips, which buy chips of any super plant of the same rarity.
struct VersatileProperties {
    OrderedMap<PlantCellSlotBaseStyle, VersatileModel> VersatileChips{
        {PlantCellSlotBaseStyle::Variation_Common, {}},
        {PlantCellSlotBaseStyle::Variation_Epic, {}},
        {PlantCellSlotBaseStyle::Variation_Rare, {}}};

    static const FieldTable<VersatileProperties>& Fields();
};

} // namespace Tavrelo::Game
