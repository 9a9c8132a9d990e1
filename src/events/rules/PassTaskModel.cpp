/*
 * Joins a pass task to its config, which is looked up by id on every call and not kept in the
 * task, and names the task's fields in one shared table.
 */
#include "events/rules/PassTaskModel.h"

#include "app/rules/AppContext.h"
#include "engine/core/FieldTable.h"
#include "events/rules/PassTaskConfigDatabase.h"

namespace Tavrelo::Game {

const PassTaskConfig* PassTaskModel::GetConfig() const {
    return AppContext::Instance().GetPassTaskConfigDatabase().GetTaskConfigByID(taskId);
}

const FieldTable<PassTaskModel>& PassTaskModel::Fields() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const FieldTable<PassTaskModel> fields{
        {"taskId", &PassTaskModel::taskId},           {"progress", &PassTaskModel::progress},
        {"requirement", &PassTaskModel::requirement}, {"point", &PassTaskModel::point},
        {"claimed", &PassTaskModel::claimed},
    };
    return fields;
}

} // namespace Tavrelo::Game
