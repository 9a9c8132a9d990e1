/*
 * Lists the upgrade model's fields by name in one table, built at the first call and shared
 * afterwards. plantImageModel has no entry, so code that works through the table does not see it;
 * a new field needs its own entry.
 */
#include "collection/rules/SuperplantUpgradeModel.h"

#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

const FieldTable<SuperplantUpgradeModel>& SuperplantUpgradeModel::Fields() {
    static const FieldTable<SuperplantUpgradeModel> fields{
        {"plantConfigID", &SuperplantUpgradeModel::plantConfigID},
        {"plantName", &SuperplantUpgradeModel::plantName},
        {"rateLevel", &SuperplantUpgradeModel::rateLevel},
        {"variationLevel", &SuperplantUpgradeModel::variationLevel},
        {"rateType", &SuperplantUpgradeModel::rateType},
        {"originGenRate", &SuperplantUpgradeModel::originGenRate},
        {"originStorage", &SuperplantUpgradeModel::originStorage},
        {"targetGenRate", &SuperplantUpgradeModel::targetGenRate},
        {"targetStorage", &SuperplantUpgradeModel::targetStorage},
    };
    return fields;
}

} // namespace Tavrelo::Game
