/*
 * Names the stored fields of a resident, in a table that is built on the first call and then
 * shared by all callers.
 */
#include "social/rules/FriendSeedPackModel.h"

#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

const FieldTable<FriendSeedPackModel>& FriendSeedPackModel::Fields() {
    static const FieldTable<FriendSeedPackModel> fields{
        {"returnTime", &FriendSeedPackModel::returnTime},
        {"sendTimes", &FriendSeedPackModel::sendTimes},
        {"status", &FriendSeedPackModel::status},
    };
    return fields;
}

} // namespace Tavrelo::Game
