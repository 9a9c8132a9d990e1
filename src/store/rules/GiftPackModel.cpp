/*
 * Gives a purchase record its table of named fields and the way from its pack id to the pack's
 * config row.
 */
#include "store/rules/GiftPackModel.h"

#include "engine/core/FieldTable.h"
#include "store/rules/GiftPackConfigDatabase.h"

namespace Tavrelo::Game {

const FieldTable<GiftPackModel>& GiftPackModel::Fields() {
    static const FieldTable<GiftPackModel> fields{
        {"packId", &GiftPackModel::packId},
        {"purchaseCount", &GiftPackModel::purchaseCount},
        {"purchaseTimes", &GiftPackModel::purchaseTimes},
    };
    return fields;
}

// Looked up anew on each call, so a record carries only the id and no pointer.
const GiftPackConfig* GiftPackModel::GetConfig() const {
    return GiftPackConfigDatabase::Instance().GetConfigByID(packId);
}

} // namespace Tavrelo::Game
