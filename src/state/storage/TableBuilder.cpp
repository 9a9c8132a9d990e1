/*
 * Builds the description of a database table from the field list of a record. BuildTable goes
 * through the columns in order: a ready column is taken as it is, and a name is looked up by
 * FieldOfColumn and turned into a column by ColumnOfField. Each such column carries a function
 * that writes its value from a record and one that reads it back, with the stored value first
 * passing through FieldValueOf.
 */
#include "state/storage/TableBuilder.h"

namespace Tavrelo::Game {
namespace {

DBColumn::Type ColumnTypeOf(FieldKind kind) {
    switch (kind) {
    case FieldKind::Text:
        return DBColumn::Type::Text;
    case FieldKind::Structured:
        return DBColumn::Type::JsonText;
    case FieldKind::BigInteger:
        return DBColumn::Type::BigInteger;
    case FieldKind::Float:
        return DBColumn::Type::Float;
    // Flag and Enumeration end up here, so both are stored as whole numbers.
    default:
        return DBColumn::Type::Integer;
    }
}

// A column that a newer version added is NULL in older rows, which stands for the field's empty value.
Json FieldValueOf(FieldKind kind, const Json& stored) {
    // A flag is stored as a number and has to become a boolean again: 1 gives true, while 0 and
    // NULL give false.
    if (kind == FieldKind::Flag) {
        return !stored.IsNull() && stored.AsInt64() != 0;
    }
    const bool isNumber = kind != FieldKind::Text && kind != FieldKind::Structured;
    // NULL becomes 0 for numbers only. For Text and Structured it is passed on, and the field's
    // own read deals with it.
    return stored.IsNull() && isNumber ? Json(0) : stored;
}

} // namespace

DBTable BuildTable(std::string name, const std::vector<Field>& fields,
                   std::initializer_list<ColumnSource> columns) {
    DBTable table{std::move(name)};
    for (const ColumnSource& source : columns) {
        if (const auto* column = std::get_if<DBColumn>(&source)) {
            table.columns.push_back(*column);
            continue;
        }
        table.columns.push_back(ColumnOfField(FieldOfColumn(table, fields, std::get<const char*>(source))));
    }
    return table;
}

// The result refers into fields, so that list must outlive it. The table serves only to name
// itself in the error.
const Field& FieldOfColumn(const DBTable& table, const std::vector<Field>& fields, std::string_view name) {
    const auto field = std::ranges::find(fields, name, &Field::name);
    if (field == fields.end()) {
        throw std::logic_error(fmt::format("{} has no field for its column {}", table.name, name));
    }
    return *field;
}

DBColumn ColumnOfField(const Field& field) {
    const JsonFilter filter =
        field.kind == FieldKind::Enumeration ? JsonFilter::EnumAsNumber : JsonFilter::None;
    // Captures copies of read and kind, so the column does not depend on the Field after this
    // call.
    auto read = [read = field.read, kind = field.kind](const Json& stored, void* record) {
        read(FieldValueOf(kind, stored), record);
    };
    if (field.kind == FieldKind::Structured) {
        // Written as text straight from the record, which spares building its JSON first.
        return {field.name, DBColumn::Type::JsonText,
                [append = field.append](const void* record) {
                    std::string text;
                    append(text, record, JsonFilter::None);
                    return Json(std::move(text));
                },
                std::move(read)};
    }
    return {field.name, ColumnTypeOf(field.kind),
            [write = field.write, filter](const void* record) { return write(record, filter); },
            std::move(read)};
}

DBColumn ConstantColumn(std::string name, DBColumn::Type type, Json value) {
    return {std::move(name), type, [value = std::move(value)](const void*) { return value; }, nullptr};
}

} // namespace Tavrelo::Game
