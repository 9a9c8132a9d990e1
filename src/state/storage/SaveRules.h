#pragma once

#include "state/rules/UserContextPart.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Tavrelo::Game {

struct DBEnergyModel;
struct DBModel;
struct DBUserModel;
struct DBWarehouseModel;
struct PlantModel;
class RecordCopies;

// Moves the player's record to and from the database. Saving takes a snapshot and returns; the worker writes.
class SaveRules : public UserContextPart {
public:
    using ColumnNames = std::vector<std::string>;
    using Plants = std::vector<std::shared_ptr<PlantModel>>;

    // Raises FileVersion and writes the whole state in one transaction.
    void SaveUserModel_DB_All();
    // The same, and that transaction also deletes the rows of plants that were merged away or recycled.
    void SaveAndDeletePlants(const Plants& removed);
    // Writes only these columns of the user row.
    void SaveUserColumns(const ColumnNames& colNames);

    // Rows of the present state; with names, of those columns only. Their types are in DBModel.h.
    DBUserModel CurrentDBUserModel(const ColumnNames& colNames = {}) const;
    DBEnergyModel CurrentDBEnergyModel(const ColumnNames& colNames = {}) const;
    DBWarehouseModel CurrentDBWarehouseModel() const;
    // Queues the named columns of one row. Into an empty or damaged database it saves in full instead.
    void SaveUserModel_DB(const DBModel& model, const ColumnNames& colNames);
    void SaveUserModel_Custom(const DBModel& model, const ColumnNames& colNames) {
        SaveUserModel_DB(model, colNames);
    }

    // Null when the user has nothing saved. Throws DatabaseUnavailable (Database.h) when the disk is busy or
    // full, which says nothing against the file; any other exception means that the file is damaged.
    static std::shared_ptr<UserModel> LoadUserModelFromCache_DB(const std::string& uid);
    // With copies, it takes the rows of records that have not changed since as they were taken then.
    static void CommitUserModel_DB_All(UserModel& userModel, const Plants& removed = {},
                                       RecordCopies* copies = nullptr);
    static Plants GetAllPlantsNeedUpdateIntoDB(UserModel& userModel);
    // Both close the file first. The backup moves it aside.
    static void DeleteUserModelFile_DB(const std::string& uid);
    static void BackupUserDBFile(const std::string& uid);

    // The JSON file in which earlier releases kept a player.
    static std::filesystem::path userFilePath(const std::string& uid);
    static bool IsUserFileExists(const std::string& uid);
    static std::shared_ptr<UserModel> LoadUserModelFromCache(const std::string& uid);
    static void DeleteUserModelFile(const std::string& uid);
    static void BackupUserModelFile(const std::string& uid);

    // For a player whose account was deleted: nothing is written for this context any more.
    void StopSaving() { m_isSavingStopped = true; }

private:
    std::shared_ptr<RecordCopies> m_copies;
    bool m_hasUserRow = false;
    bool m_isSavingStopped = false;
};

} // namespace Tavrelo::Game
