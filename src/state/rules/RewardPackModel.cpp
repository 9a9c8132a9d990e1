/*
 * Pairs the name of each RewardPackModel member with a pointer to it, in a function-local static
 * table that is built on the first call and returned by reference afterwards.
 */
#include "state/rules/RewardPackModel.h"

#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

const FieldTable<RewardPackModel>& RewardPackModel::Fields() {
    static const FieldTable<RewardPackModel> fields{
        {"state", &RewardPackModel::state},
        {"type", &RewardPackModel::type},
        {"value", &RewardPackModel::value},
        {"rewardPackCoolDownSeconds", &RewardPackModel::rewardPackCoolDownSeconds},
        {"rewardPackCheckPointTime", &RewardPackModel::rewardPackCheckPointTime},
    };
    return fields;
}

} // namespace Tavrelo::Game
