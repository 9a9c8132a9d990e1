/*
 * Pairs each field of a seed bag and of its parts with a name, so that code working on a
 * FieldTable can reach the fields without knowing the structs. Each table is built on the first
 * call and shared by later ones.
 */
#include "worlds/rules/SeedBagModel.h"

#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

const FieldTable<SeedSubBagModel>& SeedSubBagModel::Fields() {
    static const FieldTable<SeedSubBagModel> fields{
        {"type", &SeedSubBagModel::type},
        {"plantPatchOrderIndex", &SeedSubBagModel::plantPatchOrderIndex},
        {"plantPatchQuantity", &SeedSubBagModel::plantPatchQuantity},
        {"isNewPlantPatch", &SeedSubBagModel::isNewPlantPatch},
        {"isVariationClipsCollected", &SeedSubBagModel::isVariationClipsCollected},
        {"currencyType", &SeedSubBagModel::currencyType},
        {"currencyQuantity", &SeedSubBagModel::currencyQuantity},
    };
    return fields;
}

// A field added to the struct stays unknown to users of the table until it is listed here.
const FieldTable<SeedBagModel>& SeedBagModel::Fields() {
    static const FieldTable<SeedBagModel> fields{
        {"level", &SeedBagModel::level},
        {"subBags", &SeedBagModel::subBags},
        {"openedCount", &SeedBagModel::openedCount},
        {"isPurchase", &SeedBagModel::isPurchase},
        {"upgradePlantModels", &SeedBagModel::upgradePlantModels},
    };
    return fields;
}

} // namespace Tavrelo::Game
