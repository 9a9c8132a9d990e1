/*
 * Ties the piece's fields to names in a table, turns a versatile chip kind into the order that the
 * store's tables use, and prices a single chip.
 */
#include "nursery/rules/PackagestoreSeedsPieceModel.h"

#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

const FieldTable<PackagestoreSeedsPieceModel>& PackagestoreSeedsPieceModel::Fields() {
    static const FieldTable<PackagestoreSeedsPieceModel> fields{
        {"currencyType", &PackagestoreSeedsPieceModel::currencyType},
        {"plantConfigID", &PackagestoreSeedsPieceModel::plantConfigID},
        {"versatileType", &PackagestoreSeedsPieceModel::versatileType},
        {"isVersatile", &PackagestoreSeedsPieceModel::isVersatile},
        {"isBuyable", &PackagestoreSeedsPieceModel::isBuyable},
        {"count", &PackagestoreSeedsPieceModel::count},
        {"plantOrder", &PackagestoreSeedsPieceModel::plantOrder},
        {"price", &PackagestoreSeedsPieceModel::price},
    };
    return fields;
}

int PackagestoreSeedsPieceModel::TransVerstileTypeToLevel(PlantCellSlotBaseStyle type) {
    switch (type) {
    case PlantCellSlotBaseStyle::Variation_Common:
        return 22;
    case PlantCellSlotBaseStyle::Variation_Rare:
        return 23;
    case PlantCellSlotBaseStyle::Variation_Epic:
        return 24;
    default:
        // 25 lies past the last table row, which ends at order 24, so looking up a weight or price
        // with it throws.
        return 25;
    }
}

CurrencyPriceModel PackagestoreSeedsPieceModel::ChipPrice() const {
    // The count plays no part: a piece of 8 chips at 5 rubies gives 5 rubies here.
    return CurrencyPriceModel(currencyType, price);
}

} // namespace Tavrelo::Game
