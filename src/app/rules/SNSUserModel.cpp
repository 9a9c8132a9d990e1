/*
 * Lists both fields of an account under their names, in one table that is built on the first call.
 */
#include "app/rules/SNSUserModel.h"

#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

const FieldTable<SNSUserModel>& SNSUserModel::Fields() {
    static const FieldTable<SNSUserModel> fields{
        {"snsPlatform", &SNSUserModel::snsPlatform},
        {"snsUserId", &SNSUserModel::snsUserId},
    };
    return fields;
}

} // namespace Tavrelo::Game
