#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Files.h"
#include "state/storage/DBModel.h"

namespace Tavrelo::Game {

LUMFERN_ENUM(DBTaskType, None, UpdateOrInsert, UpdateOrInsertAll, Delete);

// One queued transaction: the rows to write, in order, and the rows to delete.
struct DBTask {
    DBTaskType type = DBTaskType::None;
    Path dbPath;
    std::vector<DBModel> models;
    // None means all columns.
    ColumnNames colNames;
    std::vector<DBModel> deletions;

    std::string ToString() const;
};

LUMFERN_ENUM(SaveFailureCause, ReadOnly, DiskFull, Other);

// Why the writes to a player's file fail, as the player is told.
struct SaveFailure {
    Path file;
    SaveFailureCause cause = SaveFailureCause::Other;
};

} // namespace Tavrelo::Game
