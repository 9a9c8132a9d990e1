/*
 * Turns records into database rows and back, guided by tables that give each column a name, a
 * getter and a setter. TakeRow either copies the whole record or reads its columns into values;
 * FillRecord hands values back to the setters by position. Each table is a static built on first
 * use, so its address stays the same and identifies the kind of row. The public conversion
 * functions only choose the types for these helpers.
 */
#include "state/storage/DBModel.h"

#include "collection/rules/WarehouseModel.h"
#include "energy/rules/EnergyModel.h"
#include "state/rules/PlantModel.h"
#include "state/storage/RecordCopies.h"
#include "state/storage/TableBuilder.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {
namespace {

// A whole row of a table with `copy` gets the snapshot and no values. Any other row gets one value
// for each column, in table order, with an empty Json where the column was not asked for. A plant
// row for "State" thus has its Id at index 0, the state at index 3 and placeholders elsewhere.
template <typename Row>
Row TakeRow(const void* record, const ColumnNames& names, RecordCopies* copies = nullptr) {
    Row row;
    row.table = &Row::Table();
    row.isPartial = !names.empty();
    if (row.table->copy && !row.isPartial) {
        row.record = copies ? copies->Take(*row.table, record) : row.table->copy(record);
        return row;
    }
    row.values.reserve(row.table->columns.size());
    for (const DBColumn& column : row.table->columns) {
        // No value has been added yet only at the first column, which is the key. It is filled
        // even when the names leave it out, as a partial row must still say which row it updates.
        const bool isKey = row.values.empty();
        const bool isWanted = isKey || names.empty() || std::ranges::find(names, column.name) != names.end();
        row.values.push_back(isWanted ? column.get(record) : Json());
    }
    return row;
}

// Columns set before a failing one keep their new values, so a throw can leave the record half
// filled.
void FillRecord(void* record, const DBModel& row) {
    for (size_t i = 0; i < row.values.size(); ++i) {
        const DBColumn& column = row.table->columns[i];
        try {
            // Calling an empty std::function would throw std::bad_function_call, so a column
            // without a setter is passed over.
            if (column.set) {
                column.set(row.values[i], record);
            }
        } catch (const JsonError& error) {
            // The getter and setter do not give the place, so it is put in front: a bad state of a
            // plant reads "PlantModel.State: " and then the reason.
            throw JsonError(fmt::format("{}.{}: {}", row.table->name, column.name, error.what()));
        }
    }
}

// Starts from a default record, so a column without a setter leaves the default in place. If a
// value does not fit, the half-filled record is freed and the caller gets only the exception.
template <typename Record>
std::shared_ptr<Record> MakeRecord(const DBModelOf<Record>& row) {
    auto record = std::make_shared<Record>();
    FillRecord(record.get(), row);
    return record;
}

} // namespace

// Works before and after WorkOutValues: while there are no values, the key's getter reads it from
// the copy. A row with neither throws std::out_of_range.
std::string DBModel::Id() const {
    if (values.empty() && record) {
        return table->columns.front().get(record.get()).StringOr();
    }
    return values.at(0).StringOr();
}

// Reads the snapshot, not the live record, so later changes to the record do not show. A second
// call does nothing, and the copy is kept for IsAlike.
void DBModel::WorkOutValues() {
    if (!values.empty() || !record) {
        return;
    }
    values.reserve(table->columns.size());
    for (const DBColumn& column : table->columns) {
        values.push_back(column.get(record.get()));
    }
}

// A partial row is never alike, not even to itself, as its placeholders say nothing about the
// record. Two copies are compared by address first, which saves comparing the fields. If only one
// row has a copy the answer is false, whatever the contents, so false does not prove a difference.
bool DBModel::IsAlike(const DBModel& other) const {
    if (table != other.table || isPartial || other.isPartial) {
        return false;
    }
    if (record && other.record) {
        return record == other.record || table->isAlike(record.get(), other.record.get());
    }
    return !record && !other.record && values == other.values;
}

// The key is a constant and not a field, so all energy rows carry the same Id and a player's file
// has one such row.
template <>
const DBTable& DBModelOf<EnergyModel>::Table() {
    static const DBTable table = BuildTable("EnergyModel", EnergyModel::Fields().All(),
                                            {
                                                ConstantColumn("Id", DBColumn::Type::Text, EnergyModel::Id()),
                                                "EnergySyncOptionsStateus",
                                                "LastOption",
                                                "CurrentOption",
                                                "TargetOption",
                                                "SelectedIndex",
                                                "SelectedOption",
                                                "TotalSteps",
                                                "StepsCollectionLevel",
                                                "RecordsSteps",
                                                "RecordsStepsAndroid",
                                                "RecordsAppleWatch",
                                                "RecordsGoogleFit",
                                                "LastSyncDate",
                                                "SyncOptionConverted",
                                                "LastOptionConvertedTagTime",
                                                "hasChangedDeviceAuthBefore",
                                                "RecordsByDay",
                                            });
    return table;
}

// Has a constant key as well, for a single row in each player's file.
template <>
const DBTable& DBModelOf<WarehouseModel>::Table() {
    static const DBTable table =
        BuildTable("WarehouseModel", WarehouseModel::Fields().All(),
                   {
                       ConstantColumn("Id", DBColumn::Type::Text, WarehouseModel::Id()),
                       "Level",
                       "PlantIds",
                   });
    return table;
}

// Here the Id is listed like the other fields, so each world has a row of its own.
template <>
const DBTable& DBModelOf<WorldModel>::Table() {
    static const DBTable table = BuildTable("WorldModel", WorldModel::Fields().All(),
                                            {
                                                "Id",
                                                "ConfigId",
                                                "PlantIds",
                                                "PlantedVariationPlantIds",
                                                "VariationPlantIds",
                                                "PossessedPlantConfigIds",
                                                "LockedProssessedPlantConfigIds",
                                            });
    return table;
}

// BuildTableOfValues gives this table its `copy`, so whole plant rows are snapshots of the record.
// That holds only while PlantModel has nothing but values: a pointer in it would be shared between
// the snapshot and the live plant.
template <>
const DBTable& DBModelOf<PlantModel>::Table() {
    static const DBTable table =
        BuildTableOfValues<PlantModel>("PlantModel", {
                                                         "Id",
                                                         "ConfigId",
                                                         "PlantedWorldId",
                                                         "State",
                                                         "EmotionType",
                                                         "StoredCurrency",
                                                         "StoredActivedSeconds",
                                                         "GenerateCurrencyCheckPointTime",
                                                         "GrowthStage",
                                                         "ActiveSecondsDict",
                                                         "CheckPointTime",
                                                         "SynthesisNeedSeconds",
                                                         "SynthesisSourcePlantConfigId1",
                                                         "SynthesisSourcePlantConfigId2",
                                                         "isVariationPlant",
                                                         "variationChipsCollectedCount",
                                                         "variationCollectLevel",
                                                         "showNEW",
                                                     });
    return table;
}

DBUserModel GetDBUserModelFromUserModel(const UserModel& model, const ColumnNames& colNames) {
    return TakeRow<DBUserModel>(&model, colNames);
}

DBEnergyModel GetDBEnergyModelFromEnergyModel(const EnergyModel& model, const ColumnNames& colNames) {
    return TakeRow<DBEnergyModel>(&model, colNames);
}

DBWarehouseModel GetDBWarehouseModelFromWarehouseModel(const WarehouseModel& model) {
    return TakeRow<DBWarehouseModel>(&model, {});
}

DBWorldModel GetDBWorldModelFromWorldModel(const WorldModel& model, const ColumnNames& colNames) {
    return TakeRow<DBWorldModel>(&model, colNames);
}

// The copies matter only for a whole row. With column names the values are read from the model,
// and the copies are not used.
DBPlantModel GetDBPlantModelFromPlantModel(const PlantModel& model, const ColumnNames& colNames,
                                           RecordCopies* copies) {
    return TakeRow<DBPlantModel>(&model, colNames, copies);
}

// Writes into the caller's user, unlike the functions below, which return a new record.
void FillUserModelFromDBUserModel(UserModel& user, const DBUserModel& row) {
    FillRecord(&user, row);
}

std::shared_ptr<EnergyModel> GetEnergyModelFromDEnergyModel(const DBEnergyModel& row) {
    return MakeRecord(row);
}

std::shared_ptr<WarehouseModel> GetWarehouseModelFromDBWarehouseModel(const DBWarehouseModel& row) {
    return MakeRecord(row);
}

std::shared_ptr<WorldModel> GetWorldModelFromDBWorldModel(const DBWorldModel& row) {
    return MakeRecord(row);
}

// Needs a row with values, as one read back from the file has. A whole row just made from a plant
// holds a copy instead, and would give a default PlantModel unless WorkOutValues was called on it
// first.
std::shared_ptr<PlantModel> GetPlantModelFromDBPlantModel(const DBPlantModel& row) {
    return MakeRecord(row);
}

} // namespace Tavrelo::Game
