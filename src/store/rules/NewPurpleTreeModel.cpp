/*
 * Names the members of NewPurpleTreeModel in one FieldTable, built on the first call of Fields. A
 * new member that should belong to it needs a row here.
 */
#include "store/rules/NewPurpleTreeModel.h"

#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

const FieldTable<NewPurpleTreeModel>& NewPurpleTreeModel::Fields() {
    static const FieldTable<NewPurpleTreeModel> fields{
        {"state", &NewPurpleTreeModel::state},
        {"adWatchLeftTimes", &NewPurpleTreeModel::adWatchLeftTimes},
        {"chargingSeconds", &NewPurpleTreeModel::chargingSeconds},
        {"chargingCheckPointTime", &NewPurpleTreeModel::chargingCheckPointTime},
    };
    return fields;
}

} // namespace Tavrelo::Game
