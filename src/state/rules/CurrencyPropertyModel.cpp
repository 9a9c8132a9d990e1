/*
 * Names the fields of the purse and its quantities. The possessed amount is not among them, since
 * it is derived from Earned and Spent and so cannot disagree with them.
 */
#include "state/rules/CurrencyPropertyModel.h"

#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

const FieldTable<CurrencyQuantity>& CurrencyQuantity::Fields() {
    static const FieldTable<CurrencyQuantity> fields{
        {"Earned", &CurrencyQuantity::Earned},
        {"Spent", &CurrencyQuantity::Spent},
    };
    return fields;
}

const FieldTable<CurrencyPropertyModel>& CurrencyPropertyModel::Fields() {
    static const FieldTable<CurrencyPropertyModel> fields{
        {"m_CurrencyDict", &CurrencyPropertyModel::m_CurrencyDict}};
    return fields;
}

} // namespace Tavrelo::Game
