/*
 * Turns the player's live model into database rows and queues them as one task, and looks after
 * the files in which the record is kept. A full save raises the version, gathers the rows of
 * energy, warehouse, worlds, plants and user, and hands them to DBController. A save of a few
 * columns queues an update instead, and grows into a full save when there is no user row to
 * update. The member saves share m_copies, m_hasUserRow and m_isSavingStopped; the static methods
 * need only a user id or a model.
 */
#include "state/storage/SaveRules.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "collection/rules/WarehouseModel.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Log.h"
#include "framework/DateTimeUtil.h"
#include "state/rules/UserContext.h"
#include "state/rules/UserModel.h"
#include "state/storage/DBController.h"
#include "state/storage/DataMigrateController.h"
#include "state/storage/RecordCopies.h"
#include "state/storage/UserLoader.h"
#include "worlds/rules/WorldModel.h"

#include <memory_resource>
#include <unordered_set>

namespace Tavrelo::Game {
namespace {

// Enough for a node of a set of ids and its share of the buckets.
constexpr size_t ID_NODE_BYTES = 64;

Path WithSuffix(Path path, std::string_view suffix) {
    return path.concat(suffix);
}

// An older copy gives way, whether it is a file or, as a damaged folder leaves it, a folder.
void MoveAside(const Path& file) {
    // symlink_status looks at the entry itself, so a link whose target is gone still counts as
    // present and is moved too.
    if (std::filesystem::exists(std::filesystem::symlink_status(file))) {
        // The old backup goes first because a rename cannot replace a folder that has something in
        // it. Where there is no backup, remove_all does nothing.
        std::filesystem::remove_all(WithSuffix(file, "_backup"));
        std::filesystem::rename(file, WithSuffix(file, "_backup"));
    }
}

std::vector<DBWorldModel> GetDBWorldModels(const std::vector<WorldPtr>& worlds) {
    std::vector<DBWorldModel> rows;
    rows.reserve(worlds.size());
    for (const WorldPtr& world : worlds) {
        rows.push_back(GetDBWorldModelFromWorldModel(*world));
    }
    return rows;
}

std::vector<DBPlantModel> GetDBPlantModels(const PlantList& plants, RecordCopies* copies) {
    std::vector<DBPlantModel> rows;
    rows.reserve(plants.size());
    for (const PlantPtr& plant : plants) {
        rows.push_back(GetDBPlantModelFromPlantModel(*plant, {}, copies));
    }
    return rows;
}

// Works on the text, because a file that no longer parses holds its secrets all the same.
std::string WithoutSecrets(std::string json) {
    for (const std::string_view key : {"\"token\"", "\"FitbitToken\""}) {
        const size_t keyAt = json.find(key);
        const size_t open =
            keyAt == json.npos ? json.npos : json.find_first_not_of(": \t\r\n", keyAt + key.size());
        if (open != json.npos && json[open] == '"') {
            // Cuts only what stands between the quotes: "token": "abc" becomes "token": "". When
            // the closing quote is missing, find gives npos, min brings that down to the length of
            // the text, and the cut runs to the end.
            json.erase(open + 1, std::min(json.find('"', open + 1), json.size()) - open - 1);
        }
    }
    return json;
}

} // namespace

void SaveRules::SaveUserModel_DB_All() {
    SaveAndDeletePlants({});
}

void SaveRules::SaveAndDeletePlants(const Plants& removed) {
    if (m_isSavingStopped) {
        return;
    }
    UserModel& model = Model();
    // The version and the time are set before the rows are taken, so the user row in this same
    // save carries the new values.
    ++model.FileVersion;
    model.LastSaveDBAllTime = DateTimeUtil::ToUnixTimestamp(AppContext::UtcNow());
    DataMigrateController::CheckThenMigrateUserModel(model);
    if (!m_copies) {
        m_copies = std::make_shared<RecordCopies>();
    }
    CommitUserModel_DB_All(model, removed, m_copies.get());
    // The task just queued holds the user row, so later saves of single columns can go out as
    // updates without counting rows first.
    m_hasUserRow = true;
}

void SaveRules::SaveUserColumns(const ColumnNames& colNames) {
    SaveUserModel_DB(CurrentDBUserModel(colNames), colNames);
}

DBUserModel SaveRules::CurrentDBUserModel(const ColumnNames& colNames) const {
    return GetDBUserModelFromUserModel(Model(), colNames);
}

DBEnergyModel SaveRules::CurrentDBEnergyModel(const ColumnNames& colNames) const {
    return GetDBEnergyModelFromEnergyModel(Model().GetEnergyModel(), colNames);
}

DBWarehouseModel SaveRules::CurrentDBWarehouseModel() const {
    return GetDBWarehouseModelFromWarehouseModel(Model().GetWarehouseModel());
}

void SaveRules::SaveUserModel_DB(const DBModel& model, const ColumnNames& colNames) {
    if (m_isSavingStopped) {
        return;
    }
    // The given row is dropped here, since a full save takes the present state of the whole model,
    // these columns among it.
    if (DBController::AwaitsFullSave(Model().Id)) {
        return SaveUserModel_DB_All();
    }
    // The database is asked only while no user row is known, or when the file has gone since. A
    // count of 0 then leads to the full save below.
    if (!m_hasUserRow || !Files::Exists(DBController::GetUserDBPath(Model().Id))) {
        Log::Catching([this] { m_hasUserRow = DBController::Count<DBUserModel>(Model().Id) > 0; });
    }
    if (m_hasUserRow) {
        DBController::UpdateOrInsert(Model().Id, model, colNames);
    } else {
        SaveUserModel_DB_All();
    }
}

std::shared_ptr<UserModel> SaveRules::LoadUserModelFromCache_DB(const std::string& uid) {
    return DBController::IsUserDBExists(uid) ? UserLoader(uid).Load() : nullptr;
}

// Being static, it neither raises FileVersion nor looks at m_isSavingStopped; SaveAndDeletePlants
// does both before it calls. Rows of one table are added next to each other, which lets
// UserDatabase write them with a single prepared plan.
void SaveRules::CommitUserModel_DB_All(UserModel& userModel, const Plants& removed, RecordCopies* copies) {
    DBTask task{DBTaskType::UpdateOrInsertAll, DBController::GetUserDBPath(userModel.Id)};
    task.models.push_back(GetDBEnergyModelFromEnergyModel(userModel.GetEnergyModel()));
    task.models.push_back(GetDBWarehouseModelFromWarehouseModel(userModel.GetWarehouseModel()));
    std::ranges::move(GetDBWorldModels(userModel.Worlds()), std::back_inserter(task.models));
    std::ranges::move(GetDBPlantModels(GetAllPlantsNeedUpdateIntoDB(userModel), copies),
                      std::back_inserter(task.models));
    task.models.push_back(GetDBUserModelFromUserModel(userModel));
    // Deletions run first, so a plant that the record still holds somewhere keeps its row.
    for (const PlantPtr& plant : removed) {
        // A deletion is matched by id alone, so the row carries no other column.
        task.deletions.push_back(GetDBPlantModelFromPlantModel(*plant, {"Id"}));
    }
    if (copies) {
        // Called once the plant rows have been taken, as they are the rows that draw on the
        // copies.
        copies->EndSave();
    }
    DBController::EnqueueTask(std::move(task));
}

// Lists each plant once, by id, however many places hold it. Worlds come before the warehouse, so
// where two objects have the same id the one in a world is kept.
SaveRules::Plants SaveRules::GetAllPlantsNeedUpdateIntoDB(UserModel& userModel) {
    // An upper bound, since empty places and repeated ids drop out later: a world with 9 places
    // and 2 variation plants and a warehouse of 5 give 16.
    size_t count = userModel.GetWarehouseModel().Plants.size();
    for (const WorldPtr& world : userModel.Worlds()) {
        count += world->Plants.size() + world->VariationPlants.size();
    }
    Plants plants;
    plants.reserve(count);
    // All of the set's nodes come out of one block.
    std::pmr::monotonic_buffer_resource nodes(count * ID_NODE_BYTES);
    // The views point into the Id strings of the plants, so those ids must not change while the
    // set is in use. The only ids set below belong to null plants, which do not enter the set.
    std::pmr::unordered_set<std::string_view> ids(&nodes);
    ids.reserve(count);
    const auto add = [&](const PlantPtr& plant) {
        // A null plant marks an empty place. It gets the common id and no row of its own.
        if (plant && plant->IsNullPlantModel()) {
            plant->SetId(PlantModel::PLANT_ID_NullPlantModel);
        } else if (plant && ids.insert(plant->Id).second) {
            plants.push_back(plant);
        }
    };
    for (const WorldPtr& world : userModel.Worlds()) {
        std::ranges::for_each(world->Plants, add);
        for (const auto& [order, plant] : world->VariationPlants) {
            add(plant);
        }
    }
    std::ranges::for_each(userModel.GetWarehouseModel().Plants, add);
    return plants;
}

void SaveRules::DeleteUserModelFile_DB(const std::string& uid) {
    DBController::DeleteUserDB(uid);
}

void SaveRules::BackupUserDBFile(const std::string& uid) {
    // The connection is let go before the file is moved, so that nothing goes on writing to it
    // under its new name.
    DBController::DisposeUserConnection();
    const Path file = DBController::GetUserDBPath(uid);
    MoveAside(file);
    // SQLite rolls a leftover journal back into the database whose name it bears, so it must not
    // stay behind for a new file at the old path.
    MoveAside(WithSuffix(file, "-journal"));
}

Path SaveRules::userFilePath(const std::string& uid) {
    return DBController::GetUserDBPath(uid).replace_extension(".txt");
}

bool SaveRules::IsUserFileExists(const std::string& uid) {
    return Files::IsSafeName(uid) && Files::Exists(userFilePath(uid));
}

std::shared_ptr<UserModel> SaveRules::LoadUserModelFromCache(const std::string& uid) {
    if (!IsUserFileExists(uid)) {
        return nullptr;
    }
    const std::string text = Files::Read(userFilePath(uid)).value();
    // An empty file and one that does not parse both give null; the event logged below tells them
    // apart.
    const auto user = text.empty() ? nullptr : FromJsonText<std::shared_ptr<UserModel>>(text);
    Analytics::Parameters outcome;
    if (!user) {
        outcome.emplace_back("usermodel_deserialize_error",
                             text.empty() ? "null_or_empty" : "deserialize_failed");
    }
    Analytics::LogEvent("usermodel_deserialize", outcome);
    return user;
}

void SaveRules::DeleteUserModelFile(const std::string& uid) {
    if (IsUserFileExists(uid)) {
        std::filesystem::remove(userFilePath(uid));
    }
}

void SaveRules::BackupUserModelFile(const std::string& uid) {
    const auto text = IsUserFileExists(uid) ? Files::Read(userFilePath(uid)) : std::nullopt;
    // The old file is deleted only after the copy has been written, so a failed write leaves it
    // where it was.
    if (text && Files::Write(WithSuffix(userFilePath(uid), "_backup"), WithoutSecrets(*text))) {
        DeleteUserModelFile(uid);
    }
}

} // namespace Tavrelo::Game
