/*
 * Names the four members of LuckyPackModel in one FieldTable, which is built on the first call of
 * Fields and shared by later calls.
 */
#include "store/rules/LuckyPackModel.h"

#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

const FieldTable<LuckyPackModel>& LuckyPackModel::Fields() {
    static const FieldTable<LuckyPackModel> fields{
        {"uuid", &LuckyPackModel::uuid},
        {"rewardType", &LuckyPackModel::rewardType},
        {"level", &LuckyPackModel::level},
        {"energyCount", &LuckyPackModel::energyCount},
    };
    return fields;
}

} // namespace Tavrelo::Game
