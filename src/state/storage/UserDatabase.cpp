#include "state/storage/UserDatabase.h"

#include "engine/core/Strings.h"

namespace Tavrelo::Game {
namespace {

std::string Declaration(const DBColumn& column) {
    static constexpr std::array SQL_TYPES{"varchar", "varchar", "integer", "bigint", "float"};
    const char* key = column.name == "Id" ? " primary key not null" : "";
    return fmt::format("\"{}\" {}{}", column.name, SQL_TYPES[ToInt(column.type)], key);
}

std::string QuotedNames(const DBTable& table) {
    std::string names;
    for (const DBColumn& column : table.columns) {
        names.append(names.empty() ? "\"" : ",\"").append(column.name).append("\"");
    }
    return names;
}

Json Encode(const DBModel& row, size_t index) {
    const Json& value = row.values[index];
    if (row.table->columns[index].type == DBColumn::Type::JsonText) {
        return value.Dump();
    }
    return value.IsString() && value.AsString().empty() ? Json() : value;
}

Json Decode(const DBColumn& column, Json stored) {
    const bool holdsJson = column.type == DBColumn::Type::JsonText && !stored.IsNull();
    return holdsJson ? Json::Parse(stored.AsString()) : stored;
}

} // namespace

UserDatabase::UserDatabase(Path path) : m_database(std::move(path)) {
    CheckThenCreateTables();
}

void UserDatabase::Run(const DBTask& task) {
    m_database.RunInTransaction([&] {
        for (const DBModel& row : task.deletions) {
            DeleteCallback(row);
        }
        UpdateOrInsertAllCallback(task.models, task.colNames);
    });
}

std::vector<DBModel> UserDatabase::Select(const DBTable& table, const std::vector<std::string>* ids) {
    std::string sql = fmt::format("select {} from \"{}\"", QuotedNames(table), table.name);
    Database::Row values;
    if (ids) {
        sql += " where Id in (select value from json_each(?))";
        values.push_back(Json::Array({ids->begin(), ids->end()}).Dump());
    }
    std::vector<DBModel> rows;
    for (Database::Row& stored : m_database.Query(sql, values)) {
        for (size_t i = 0; i < stored.size(); ++i) {
            stored[i] = Decode(table.columns[i], std::move(stored[i]));
        }
        rows.push_back({&table, std::move(stored)});
    }
    return rows;
}

int UserDatabase::Count(const DBTable& table) {
    return m_database.Query(fmt::format("select count(*) from {0};", table.name)).at(0).at(0).AsInt();
}

void UserDatabase::CheckThenCreateTables() {
    m_database.RunInTransaction([this] {
        for (const DBTable* table : {&DBPlantModel::Table(), &DBWorldModel::Table(), &DBEnergyModel::Table(),
                                     &DBWarehouseModel::Table(), &DBUserModel::Table()}) {
            CreateOrExtend(*table);
        }
    });
}

void UserDatabase::CreateOrExtend(const DBTable& table) {
    std::set<std::string> present;
    for (const Database::Row& row : m_database.Query("select name from pragma_table_info(?)", {table.name})) {
        present.insert(ToLower(row[0].AsString()));
    }
    std::vector<std::string> missing;
    for (const DBColumn& column : table.columns) {
        if (!present.contains(ToLower(column.name))) {
            missing.push_back(Declaration(column));
        }
    }
    if (present.empty()) {
        m_database.Execute(fmt::format("create table \"{}\" ({})", table.name, Join(missing, ", ")));
        return;
    }
    for (const std::string& declaration : missing) {
        m_database.Execute(fmt::format("alter table \"{}\" add column {}", table.name, declaration));
    }
}

void UserDatabase::DeleteCallback(const DBModel& row) {
    m_database.Execute(fmt::format("delete from \"{}\" where Id = ?", row.table->name), {row.Id()});
}

void UserDatabase::UpdateOrInsertAllCallback(const std::vector<DBModel>& rows, const ColumnNames& colNames) {
    for (const DBModel& row : rows) {
        UpdateOrInsertCallback(row, colNames);
    }
}

void UserDatabase::UpdateOrInsertCallback(const DBModel& row, const ColumnNames& colNames) {
    std::string assignments;
    Database::Row values;
    for (size_t i = 1; i < row.values.size(); ++i) {
        const std::string& name = row.table->columns[i].name;
        if (colNames.empty() || std::ranges::find(colNames, name) != colNames.end()) {
            assignments.append(assignments.empty() ? "\"" : ",\"").append(name).append("\"=?");
            values.push_back(Encode(row, i));
        }
    }
    if (values.empty()) {
        throw std::logic_error(fmt::format("{} has no column {}", row.table->name, Join(colNames, ",")));
    }
    values.push_back(row.Id());
    const std::string sql = fmt::format("update \"{}\" set {} where Id = ?", row.table->name, assignments);
    if (m_database.Execute(sql, values) == 0 && !row.isPartial) {
        Insert(row);
    }
}

void UserDatabase::Insert(const DBModel& row) {
    Database::Row values;
    for (size_t i = 0; i < row.values.size(); ++i) {
        values.push_back(Encode(row, i));
    }
    const std::string places = Join(std::vector<std::string>(values.size(), "?"), ",");
    m_database.Execute(fmt::format("insert or replace into \"{}\" ({}) values ({})", row.table->name,
                                   QuotedNames(*row.table), places),
                       values);
}

} // namespace Tavrelo::Game
