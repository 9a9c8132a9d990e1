/*
 * Pairs field names with the members of the two structs, in tables that are built on the first
 * call of Fields and handed out by reference after that.
 */
#include "state/rules/VersatileProperties.h"

#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

const FieldTable<VersatileModel>& VersatileModel::Fields() {
    static const FieldTable<VersatileModel> fields{
        {"earned", &VersatileModel::earned},
        {"spend", &VersatileModel::spend},
    };
    return fields;
}

const FieldTable<VersatileProperties>& VersatileProperties::Fields() {
    static const FieldTable<VersatileProperties> fields{
        {"VersatileChips", &VersatileProperties::VersatileChips}};
    return fields;
}

} // namespace Tavrelo::Game
