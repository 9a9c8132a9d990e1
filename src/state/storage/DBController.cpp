/*
 * Puts one static interface in front of the worker that owns the queue and the connection to a
 * player's file. Writes become tasks, which are queued or run at once on the calling thread. Reads
 * and direct writes go through the worker's Open, which waits for an empty queue, so they see
 * every earlier write and do not share the connection with a running task. The plants' picture
 * data comes from a connection of its own.
 */
#include "state/storage/DBController.h"

#include "device/Settings.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "state/storage/DBWorker.h"
#include "state/storage/SaveObserver.h"

namespace Tavrelo::Game {
namespace {

constexpr const char* plantsInfoDBName = "plants_info.db";

DBWorker& Worker() {
    return Static<DBWorker>();
}

// A direct write still keeps its place in the order, as Open waits for the queued ones first. Its
// exceptions reach the caller.
void RunOrEnqueue(DBTask task, bool onThisThread) {
    if (onThisThread) {
        // An empty list prepares the file and opens no transaction.
        UserDatabase& database = Worker().Open(task.dbPath);
        if (!task.models.empty()) {
            database.Run(task);
        }
    } else {
        DBController::EnqueueTask(std::move(task));
    }
}

// The copy may be missing because the disk was full; the package's own file serves as well.
struct PlantsInfoConnection : Database {
    PlantsInfoConnection()
        : Database(IsFile(DBController::plantsInfoDBPath_To()) ? DBController::plantsInfoDBPath_To()
                                                               : DBController::plantsInfoDBPath_From(),
                   Mode::ReadOnly) {}

    // Takes the error code so that a path that cannot be examined counts as no file instead of
    // throwing.
    static bool IsFile(const Path& path) {
        std::error_code failure;
        return std::filesystem::is_regular_file(path, failure);
    }
};

} // namespace

// Each table is named after its record, and its row type after the table.
std::string DBTask::ToString() const {
    // Only the first row's table is named, even if the rows are of several kinds. Three plant rows
    // in an UpdateOrInsertAll give "DBPlantModel count: 3".
    const std::vector<DBModel>& rows = models.empty() ? deletions : models;
    std::string subject = rows.empty() ? "" : "DB" + rows.front().table->name;
    if (type == DBTaskType::UpdateOrInsertAll) {
        subject += fmt::format(" count: {}", rows.size());
    }
    return fmt::format("[DBTask] {0}: {1} {2}", type, subject,
                       colNames.empty() ? " all colNames" : Join(colNames, ","));
}

void DBController::StartDBWorker() {
    Worker().Start();
}

bool DBController::Drain() {
    // The wait comes first, or the failure of a task still in the queue would be missed. Taking
    // the failure also clears it.
    Worker().WaitUntilIdle();
    return !Worker().TakeFailure();
}

std::optional<SaveFailure> DBController::Failing() {
    return Worker().Failing();
}

void DBController::StopDBWorker() {
    Worker().Stop();
}

Path DBController::GetUserDBPath(const std::string& userId) {
    if (!Files::IsSafeName(userId)) {
        throw std::invalid_argument("The user id cannot be the name of a file");
    }
    return Device::DataFolder() / (userId + ".db");
}

bool DBController::IsUserDBExists(const std::string& userId) {
    // A queued write may still be about to create the file, so the answer is only known once the
    // queue is empty.
    Worker().WaitUntilIdle();
    return Files::IsSafeName(userId) && Files::Exists(GetUserDBPath(userId));
}

// Does not wait for the queue, so a save still in it may change the answer.
bool DBController::AwaitsFullSave(const std::string& userId) {
    return Files::IsSafeName(userId) && Worker().AwaitsFullSave(GetUserDBPath(userId));
}

void DBController::DeleteUserDB(const std::string& userId) {
    if (!Files::IsSafeName(userId)) {
        return;
    }
    const bool isMade = IsUserDBExists(userId);
    if (isMade) {
        // The worker reuses an open connection when the path is the same, so one left open would
        // go on serving the removed file.
        DisposeUserConnection();
    }
    // A player may go before any save of theirs made the file, as on a full disk, and that ends their garden
    // all the same.
    if (SaveObserver* const observer = SaveObserver::Current()) {
        observer->Deleting(GetUserDBPath(userId));
    }
    if (isMade) {
        std::filesystem::remove(GetUserDBPath(userId));
    }
}

void DBController::CheckThenPrepareUserDB(const std::string& userId) {
    Worker().Open(GetUserDBPath(userId));
}

void DBController::DisposeUserConnection() {
    Worker().Close();
}

void DBController::UpdateOrInsert(const std::string& userId, DBModel model, ColumnNames colNames,
                                  bool checkDB, bool execInMainThread) {
    if (checkDB) {
        CheckThenPrepareUserDB(userId);
    }
    RunOrEnqueue({DBTaskType::UpdateOrInsert, GetUserDBPath(userId), {std::move(model)}, std::move(colNames)},
                 execInMainThread);
}

// Without column names and with a user row among the models, the worker takes this for a full
// save. An empty list still prepares the file, but queues nothing.
void DBController::UpdateOrInsertAll(const std::string& userId, std::vector<DBModel> models,
                                     ColumnNames colNames, bool excuteInMainThread) {
    CheckThenPrepareUserDB(userId);
    RunOrEnqueue(
        {DBTaskType::UpdateOrInsertAll, GetUserDBPath(userId), std::move(models), std::move(colNames)},
        excuteInMainThread);
}

void DBController::Delete(const std::string& userId, DBModel model) {
    EnqueueTask(
        {.type = DBTaskType::Delete, .dbPath = GetUserDBPath(userId), .deletions = {std::move(model)}});
}

void DBController::DeleteAll(const std::string& userId, std::vector<DBModel> models) {
    CheckThenPrepareUserDB(userId);
    // Each row is a transaction of its own, so one deletion that fails does not undo the others.
    for (DBModel& model : models) {
        Delete(userId, std::move(model));
    }
}

void DBController::EnqueueTask(DBTask task) {
    if (!task.dbPath.empty() && !(task.models.empty() && task.deletions.empty())) {
        Worker().Enqueue(std::move(task));
    }
}

Path DBController::plantsInfoDBPath_From() {
    return Files::AssetsFolder() / plantsInfoDBName;
}

Path DBController::plantsInfoDBPath_To() {
    return Device::DataFolder() / plantsInfoDBName;
}

std::vector<PlantCropOffset> DBController::GetPlantsCropOffsets(int worldLevel) {
    constexpr int KEYS_OF_A_WORLD = 10000;
    // World 3 starts at 30000, so its keys run from 30001 to 39999.
    const int first = worldLevel * KEYS_OF_A_WORLD;
    const std::vector<Database::Row> rows = Static<PlantsInfoConnection>().Query(
        "select key_id, offset_X, offset_Y from PlantCropOffset where key_id > ? and key_id < ?",
        {first, first + KEYS_OF_A_WORLD});
    std::vector<PlantCropOffset> offsets;
    offsets.reserve(rows.size());
    // The indexes follow the order of the columns in the select.
    for (const Database::Row& row : rows) {
        offsets.push_back(
            {row[0].AsInt(), static_cast<float>(row[1].AsDouble()), static_cast<float>(row[2].AsDouble())});
    }
    return offsets;
}

std::vector<DBModel> DBController::QueryRows(const std::string& userId, const DBTable& table,
                                             const std::vector<std::string>* ids) {
    return Worker().Open(GetUserDBPath(userId)).Select(table, ids);
}

int DBController::CountRows(const std::string& userId, const DBTable& table) {
    return Worker().Open(GetUserDBPath(userId)).Count(table);
}

} // namespace Tavrelo::Game
