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
// Always written with this value, and never read.
DBColumn ConstantColumn(std::string name, DBColumn::Type type, Json value);

} // namespace Tavrelo::Game
