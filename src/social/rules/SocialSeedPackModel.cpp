/*
 * Maps string keys to the members of an explorer record through one table, which is built on the
 * first call to Fields() and shared by later calls.
 */
#include "social/rules/SocialSeedPackModel.h"

#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

const FieldTable<SocialSeedPackModel>& SocialSeedPackModel::Fields() {
    static const FieldTable<SocialSeedPackModel> fields{
        {"finishTime", &SocialSeedPackModel::finishTime},
        {"ingrediantConfigId", &SocialSeedPackModel::ingrediantConfigId},
        {"friendUserID", &SocialSeedPackModel::friendUserID},
        {"worldOrder", &SocialSeedPackModel::worldOrder},
    };
    return fields;
}

} // namespace Tavrelo::Game
