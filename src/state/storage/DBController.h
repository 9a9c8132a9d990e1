#pragma once

#include "state/storage/DBTask.h"

namespace Tavrelo::Game {

// Where one part of a plant's picture lies, relative to the plant.
struct PlantCropOffset {
    int key_id = 0;
    float offset_X = 0;
    float offset_Y = 0;
};

// The databases on the phone: one file for each player, written by a worker thread, and the read-only one
// that describes the plants' pictures. Called on the main thread. Whatever reads, closes, replaces or deletes
// a player's file first waits for the queued writes.
class DBController {
public:
    static void StartDBWorker();
    // Waits until all that is queued is written. False when a write has failed since the last call.
    static bool Drain();
    // Why the writes to a player's file fail, until one succeeds again.
    static std::optional<SaveFailure> Failing();
    // For quitting: drains, ends the thread and closes the file.
    static void StopDBWorker();

    // Throws std::invalid_argument for an id that is no plain file name.
    static Path GetUserDBPath(const std::string& userId);
    static bool IsUserDBExists(const std::string& userId);
    // Whether only a full save may write the user's file: a save found it damaged, or a full save failed.
    static bool AwaitsFullSave(const std::string& userId);
    static void DeleteUserDB(const std::string& userId);
    // Opens that user's file, with every table and column in place.
    static void CheckThenPrepareUserDB(const std::string& userId);
    static void DisposeUserConnection();

    // Each call is one transaction. A queued one that fails is logged and changes nothing; a direct one
    // throws.
    // With checkDB, the file is prepared first, which waits for the queue.
    static void UpdateOrInsert(const std::string& userId, DBModel model, ColumnNames colNames = {},
                               bool checkDB = false, bool execInMainThread = false);
    static void UpdateOrInsertAll(const std::string& userId, std::vector<DBModel> models,
                                  ColumnNames colNames = {}, bool excuteInMainThread = false);
    // Queues the deletion of one row, without preparing the file.
    static void Delete(const std::string& userId, DBModel model);
    // Prepares the file and queues one deletion for each row, in their order.
    static void DeleteAll(const std::string& userId, std::vector<DBModel> models);
    static void EnqueueTask(DBTask task);

    // With ids, only the rows that have one of them.
    template <typename Row>
    static std::vector<Row> QueryAll(const std::string& userId,
                                     const std::vector<std::string>* ids = nullptr) {
        std::vector<Row> rows;
        for (DBModel& row : QueryRows(userId, Row::Table(), ids)) {
            static_cast<DBModel&>(rows.emplace_back()) = std::move(row);
        }
        return rows;
    }

    template <typename Row>
    static std::optional<Row> QueryFirst(const std::string& userId) {
        std::vector<Row> rows = QueryAll<Row>(userId);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    template <typename Row>
    static int Count(const std::string& userId) {
        return CountRows(userId, Row::Table());
    }

    static Path plantsInfoDBPath_From();
    static Path plantsInfoDBPath_To();
    // The offsets of one world's pictures, whose keys lie strictly between worldLevel * 10000 and the next
    // world's.
    static std::vector<PlantCropOffset> GetPlantsCropOffsets(int worldLevel);

private:
    static std::vector<DBModel> QueryRows(const std::string& userId, const DBTable& table,
                                          const std::vector<std::string>* ids);
    static int CountRows(const std::string& userId, const DBTable& table);
};

} // namespace Tavrelo::Game
