#pragma once

#include "engine/sql/Database.h"
#include "state/storage/DBTask.h"

namespace Tavrelo::Game {

// One player's file, opened with all five tables and all their columns in place. It turns rows into SQL.
class UserDatabase {
public:
    explicit UserDatabase(Path path);

    const Path& GetPath() const { return m_database.GetPath(); }

    // All of the task or none of it.
    void Run(const DBTask& task);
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

    static Update PlanUpdate(const DBTable& table, const ColumnNames& colNames);

    void CheckThenCreateTables();
    void CreateOrExtend(const DBTable& table);

    // The steps of a task, inside its transaction.
    void DeleteCallback(const DBModel& row);
    void UpdateOrInsertAllCallback(const std::vector<DBModel>& rows, const ColumnNames& colNames);
    void UpdateOrInsertCallback(const DBModel& row, const Update& update);
    void Insert(const DBModel& row);

    Database m_database;
};

} // namespace Tavrelo::Game
