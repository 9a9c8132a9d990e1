/*
 * Names the slot's fields in one table, which is built on the first call and shared by later ones;
 * a new field needs its entry here.
 */
#include "lab/rules/LabSlotModel.h"

#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

const FieldTable<LabSlotModel>& LabSlotModel::Fields() {
    static const FieldTable<LabSlotModel> fields{
        {"slotStatus", &LabSlotModel::slotStatus},
        {"ingrediantModel", &LabSlotModel::ingrediantModel},
        {"boxModel", &LabSlotModel::boxModel},
        {"isVideoButtonState", &LabSlotModel::isVideoButtonState},
    };
    return fields;
}

} // namespace Tavrelo::Game
