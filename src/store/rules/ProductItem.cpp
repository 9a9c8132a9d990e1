/*
 * Ties the field names of both store records to their members. Each table is built on the first
 * call of its Fields and then shared. The strings are the names used in the exchange, so a member
 * can be renamed without touching them, but not the other way round.
 */
#include "store/rules/ProductItem.h"

#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

const FieldTable<ProductItemDefinition>& ProductItemDefinition::Fields() {
    static const FieldTable<ProductItemDefinition> fields{
        {"productId", &ProductItemDefinition::productId},
        {"productType", &ProductItemDefinition::productType},
    };
    return fields;
}

const FieldTable<ProductItem>& ProductItem::Fields() {
    static const FieldTable<ProductItem> fields{
        {"productId", &ProductItem::productId},
        {"productType", &ProductItem::productType},
        {"title", &ProductItem::title},
        {"localizedPriceString", &ProductItem::localizedPriceString},
        {"localizedPrice", &ProductItem::localizedPrice},
        {"priceCurrencyCode", &ProductItem::priceCurrencyCode},
    };
    return fields;
}

} // namespace Tavrelo::Game
