#pragma once

#include "engine/core/Json.h"
#include "framework/Namespaces.h"

#include <functional>

namespace Tavrelo::Game {

class RecordCopies;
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
    // A text column stores an empty text as NULL, as it stands for none, unless the field starts as empty
    // text.
    bool keepsEmptyText = false;
};

// A table. Its first column is the key, "Id".
struct DBTable {
    std::string name;
    std::vector<DBColumn> columns;
    // Set where each column is a field of a record that holds only values (BuildTableOfValues). A whole row
    // is then taken as a copy of the record, which is cheaper than its values, and which tells whether two
    // rows are alike without them.
    std::function<std::shared_ptr<const void>(const void* record)> copy;
    std::function<bool(const void* one, const void* other)> isAlike;
};

// A snapshot of one row, which shares nothing with the record, so that the worker may write it at any time.
// The value of a JsonText column is its text, as the record writes it; in a row read back, the JSON itself.
struct DBModel {
    const DBTable* table = nullptr;
    std::vector<Json> values;
    // Only some columns were filled, so it may update a row but never become one.
    bool isPartial = false;
    // A whole row of a table with `copy` holds this instead of values until the worker works them out.
    std::shared_ptr<const void> record;

    std::string Id() const;
    void WorkOutValues();
    // Whether the two would write the same, told by their copies where both have one.
    bool IsAlike(const DBModel& other) const;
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
// A whole row comes from the copies, where they are given.
DBPlantModel GetDBPlantModelFromPlantModel(const PlantModel& model, const ColumnNames& colNames = {},
                                           RecordCopies* copies = nullptr);

// From rows to records. These throw JsonError, naming the column, for a value that does not fit.
void FillUserModelFromDBUserModel(UserModel& user, const DBUserModel& row);
std::shared_ptr<EnergyModel> GetEnergyModelFromDEnergyModel(const DBEnergyModel& row);
std::shared_ptr<WarehouseModel> GetWarehouseModelFromDBWarehouseModel(const DBWarehouseModel& row);
std::shared_ptr<WorldModel> GetWorldModelFromDBWorldModel(const DBWorldModel& row);
std::shared_ptr<PlantModel> GetPlantModelFromDBPlantModel(const DBPlantModel& row);

} // namespace Tavrelo::Game
