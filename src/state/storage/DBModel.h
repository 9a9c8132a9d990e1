#pragma once

#include "engine/core/Json.h"
#include "framework/Namespaces.h"

#include <functional>

namespace Tavrelo::Game {

struct EnergyModel;
struct PlantModel;
struct UserModel;
struct WarehouseModel;
struct WorldModel;

using ColumnNames = std::vector<std::string>;

// One column of the player's database, and the way between it and its record.
struct DBColumn {
    enum class Type { Text, JsonText, Integer, BigInteger, Float };

    std::string name;
    Type type;
    std::function<Json(const void* record)> get;
    // Empty for a column that is never read.
    std::function<void(const Json&, void* record)> set;
};

// A table. Its first column is the key, "Id".
struct DBTable {
    std::string name;
    std::vector<DBColumn> columns;
};

// A snapshot of one row, which shares nothing with the record, so that the worker may write it at any time.
// The value of a JsonText column is the JSON itself: the worker turns it into text.
struct DBModel {
    const DBTable* table = nullptr;
    std::vector<Json> values;
    // Only some columns were filled, so it may update a row but never become one.
    bool isPartial = false;

    std::string Id() const { return values.at(0).StringOr(); }
};

// The row of one kind of record.
template <typename Record>
struct DBModelOf : DBModel {
    static const DBTable& Table();
};

struct DBUserModel : DBModelOf<UserModel> {};
struct DBEnergyModel : DBModelOf<EnergyModel> {};
struct DBWarehouseModel : DBModelOf<WarehouseModel> {};
struct DBWorldModel : DBModelOf<WorldModel> {};
struct DBPlantModel : DBModelOf<PlantModel> {};

template <>
const DBTable& DBModelOf<UserModel>::Table();
template <>
const DBTable& DBModelOf<EnergyModel>::Table();
template <>
const DBTable& DBModelOf<WarehouseModel>::Table();
template <>
const DBTable& DBModelOf<WorldModel>::Table();
template <>
const DBTable& DBModelOf<PlantModel>::Table();

// From records to rows. No names means all columns.
DBUserModel GetDBUserModelFromUserModel(const UserModel& model, const ColumnNames& colNames = {});
DBEnergyModel GetDBEnergyModelFromEnergyModel(const EnergyModel& model, const ColumnNames& colNames = {});
DBWarehouseModel GetDBWarehouseModelFromWarehouseModel(const WarehouseModel& model);
DBWorldModel GetDBWorldModelFromWorldModel(const WorldModel& model, const ColumnNames& colNames = {});
DBPlantModel GetDBPlantModelFromPlantModel(const PlantModel& model, const ColumnNames& colNames = {});

// From rows to records. These throw JsonError, naming the column, for a value that does not fit.
void FillUserModelFromDBUserModel(UserModel& user, const DBUserModel& row);
std::shared_ptr<EnergyModel> GetEnergyModelFromDEnergyModel(const DBEnergyModel& row);
std::shared_ptr<WarehouseModel> GetWarehouseModelFromDBWarehouseModel(const DBWarehouseModel& row);
std::shared_ptr<WorldModel> GetWorldModelFromDBWorldModel(const DBWorldModel& row);
std::shared_ptr<PlantModel> GetPlantModelFromDBPlantModel(const DBPlantModel& row);

} // namespace Tavrelo::Game
