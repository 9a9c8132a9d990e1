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
    void CheckThenCreateTables();
    void CreateOrExtend(const DBTable& table);

    // The steps of a task, inside its transaction.
    void DeleteCallback(const DBModel& row);
    void UpdateOrInsertAllCallback(const std::vector<DBModel>& rows, const ColumnNames& colNames);
    void UpdateOrInsertCallback(const DBModel& row, const ColumnNames& colNames);
    void Insert(const DBModel& row);

    Database m_database;
};

} // namespace Tavrelo::Game
