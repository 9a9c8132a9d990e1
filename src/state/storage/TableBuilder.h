#pragma once

#include "engine/core/FieldTable.h"
#include "state/storage/DBModel.h"

#include <variant>

namespace Tavrelo::Game {

// The name of a field of the record, or a column that is more than that.
using ColumnSource = std::variant<const char*, DBColumn>;

// Lays out a table. A column that mirrors a field takes its type and its encoding from the field.
DBTable BuildTable(std::string name, const std::vector<Field>& fields,
                   std::initializer_list<ColumnSource> columns);

DBColumn ColumnOfField(const Field& field);
// Throws logic_error when the record has no such field.
const Field& FieldOfColumn(const DBTable& table, const std::vector<Field>& fields, std::string_view name);
// Always written with this value, and never read.
DBColumn ConstantColumn(std::string name, DBColumn::Type type, Json value);

// For a record that holds only values, with no part shared with anything else: each column mirrors one of its
// fields, and a whole row is taken as a copy of the record (DBTable::copy).
template <typename Record>
DBTable BuildTableOfValues(std::string name, std::initializer_list<const char*> fieldNames) {
    DBTable table = BuildTable(std::move(name), Record::Fields().All(), {});
    for (const char* fieldName : fieldNames) {
        table.columns.push_back(ColumnOfField(FieldOfColumn(table, Record::Fields().All(), fieldName)));
    }
    table.copy = [](const void* record) -> std::shared_ptr<const void> {
        return std::make_shared<const Record>(*static_cast<const Record*>(record));
    };
    table.isAlike = [](const void* one, const void* other) {
        return FieldsWriteAlike(Record::Fields().All(), one, other);
    };
    return table;
}

} // namespace Tavrelo::Game
