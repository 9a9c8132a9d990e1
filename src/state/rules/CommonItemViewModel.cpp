/*
 * Lists the three fields of a reward item with their names, in one table built on the first call.
 */
#include "state/rules/CommonItemViewModel.h"

#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

const FieldTable<CommonItemViewModel>& CommonItemViewModel::Fields() {
    static const FieldTable<CommonItemViewModel> fields{
        {"type", &CommonItemViewModel::type},
        {"id", &CommonItemViewModel::id},
        {"value", &CommonItemViewModel::value},
    };
    return fields;
}

} // namespace Tavrelo::Game
