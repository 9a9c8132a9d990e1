#pragma once

#include "engine/sql/Database.h"
#include "state/storage/DBTask.h"

#include <map>

namespace Tavrelo::Game {

// One player's file, opened with all five tables and all their columns in place. It turns rows into SQL.
class UserDatabase {
public:
    explicit UserDatabase(Path path);

    const Path& GetPath() const { return m_database.GetPath(); }

    // All of the task or none of it. It works out the values of the rows that came as copies of their
    // records.
    void Run(DBTask& task);
    // With ids, only the rows that have one of them.
    std::vector<DBModel> Select(const DBTable& table, const std::vector<std::string>* ids);
    int Count(const DBTable& table);

private:
    // One statement, for all the rows of a table that a task writes.
    struct Update {
        const DBTable* table = nullptr;
        std::vector<size_t> columns;
        std::string sql;
    };

    // A row by its table and id.
    using RowKey = std::pair<const DBTable*, std::string>;

    static Update PlanUpdate(const DBTable& table, const ColumnNames& colNames);

    static Path MakeWhole(Path path);
    static void CheckThenCreateTables(Database& database);
    static void CreateOrExtend(Database& database, const DBTable& table);

    // The steps of a task, inside its transaction.
    void DeleteCallback(const DBModel& row);
    void UpdateOrInsertAllCallback(std::vector<DBModel>& rows, const ColumnNames& colNames);
    void UpdateOrInsertCallback(const DBModel& row, const Update& update);
    void Insert(const DBModel& row);

    Database m_database;
    // Each whole row as this connection last wrote it, so that a full save passes over the many rows that
    // have not changed since. A row that anything else touches is forgotten, and all are after a failure.
    // The copy of a record stands in for its values.
    std::map<RowKey, DBModel> m_written;
    // What the task under way wrote whole, taken into m_written once its transaction holds.
    std::vector<const DBModel*> m_writing;
};

} // namespace Tavrelo::Game
