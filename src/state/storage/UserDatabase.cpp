/*
 * Carries out save tasks and queries on one player's SQLite file. Opening it creates the file if
 * need be and adds missing tables and columns. Run does a task in one transaction, deletions
 * first, then an update for each row, with an insert where the update found nothing. It remembers
 * in m_written the rows it wrote whole, so that an unchanged row costs no statement next time.
 * Encode and Decode translate values on their way in and out.
 */
#include "state/storage/UserDatabase.h"

#include "engine/core/Strings.h"
#include "state/storage/SaveObserver.h"

namespace Tavrelo::Game {
namespace {

std::string Declaration(const DBColumn& column) {
    // Indexed by the number of the column type, so the order here must follow that of
    // DBColumn::Type.
    static constexpr std::array SQL_TYPES{"varchar", "varchar", "integer", "bigint", "float"};
    // The primary key keeps ids unique, which "insert or replace" in Insert relies on.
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

// A row taken from a record holds the text of a JsonText column already.
Json Encode(const DBModel& row, size_t index) {
    const Json& value = row.values[index];
    if (row.table->columns[index].type == DBColumn::Type::JsonText) {
        return value;
    }
    // Empty text is stored as NULL unless the column asks to keep it.
    const bool isNone =
        value.IsString() && value.AsString().empty() && !row.table->columns[index].keepsEmptyText;
    return isNone ? Json() : value;
}

Json Decode(const DBColumn& column, Json stored) {
    // NULL is passed on unparsed, so that the column's read function can put the empty value in
    // its place.
    const bool holdsJson = column.type == DBColumn::Type::JsonText && !stored.IsNull();
    return holdsJson ? Json::Parse(stored.AsString()) : stored;
}

} // namespace

// MakeWhole runs before m_database opens the path. The tables are gone over afterwards as well,
// because a file that was already there may lack columns that the present tables have.
UserDatabase::UserDatabase(Path path) : m_database(MakeWhole(std::move(path))) {
    CheckThenCreateTables(m_database);
}

// A new file is made whole under a passing name before it takes its own, so that a game stopped while it
// makes one leaves no empty file behind. An empty file is therefore one that lost what it held.
Path UserDatabase::MakeWhole(Path path) {
    std::error_code absent;
    const std::uintmax_t size = std::filesystem::file_size(path, absent);
    if (!absent) {
        if (size == 0) {
            throw DatabaseDamaged(fmt::format("{}: the file is empty", path.filename().string()));
        }
        return path;
    }
    // The size could not be read, yet something has this name, such as a folder or a broken link.
    // It is left alone, and opening it will bring out the error.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, absent))) {
        return path;
    }
    const Path making = path.string() + "-new";
    const auto clearAway = [&making] {
        std::error_code absent;
        for (const Path& part : {making, Path(making.string() + "-journal")}) {
            std::filesystem::remove(part, absent);
        }
    };
    // An earlier attempt that was cut short may have left its file or its journal here, and
    // neither may get into the new database.
    clearAway();
    try {
        // The database goes out of scope at the end of this block, so the file is closed before it
        // is renamed.
        Database database(making);
        CheckThenCreateTables(database);
    } catch (...) {
        clearAway();
        throw;
    }
    std::filesystem::rename(making, path, absent);
    if (absent) {
        clearAway();
        throw DatabaseUnavailable(fmt::format("{}: {}", path.filename().string(), absent.message()));
    }
    return path;
}

void UserDatabase::Run(DBTask& task) {
    SaveObserver* const observer = SaveObserver::Current();
    m_writing.clear();
    try {
        m_database.RunInTransaction([&] {
            for (const DBModel& row : task.deletions) {
                DeleteCallback(row);
            }
            UpdateOrInsertAllCallback(task.models, task.colNames);
            // Still inside the transaction, so an exception from the observer undoes the task as
            // well.
            if (observer) {
                observer->Committing(m_database, task);
            }
        });
    } catch (...) {
        // Entries may have been erased and rows written before the failure, so m_written can no
        // longer be relied on. With it empty, the next full save writes every row.
        m_written.clear();
        if (observer) {
            observer->Ended(task, false);
        }
        throw;
    }
    // Runs only after the transaction has held, so m_written does not get ahead of the file. The
    // pointers lead into task.models, which must not grow or move until this loop is done.
    for (const DBModel* row : m_writing) {
        DBModel& written = m_written[{row->table, row->Id()}];
        written = {row->table, row->record ? std::vector<Json>() : row->values, false, row->record};
    }
    if (observer) {
        observer->Ended(task, true);
    }
}

std::vector<DBModel> UserDatabase::Select(const DBTable& table, const std::vector<std::string>* ids) {
    std::string sql = fmt::format("select {} from \"{}\"", QuotedNames(table), table.name);
    Database::Row values;
    if (ids) {
        // The ids travel as one JSON array in one parameter, so their number does not change the
        // statement. An empty list matches no row, whereas a null pointer leaves the condition out
        // and gives the whole table.
        sql += " where Id in (select value from json_each(?))";
        values.push_back(Json::Array({ids->begin(), ids->end()}).Dump());
    }
    std::vector<DBModel> rows;
    for (Database::Row& stored : m_database.Query(sql, values)) {
        for (size_t i = 0; i < stored.size(); ++i) {
            // Values come back in the order of QuotedNames, which is that of table.columns, so one
            // index serves both.
            stored[i] = Decode(table.columns[i], std::move(stored[i]));
        }
        rows.push_back({&table, std::move(stored)});
    }
    return rows;
}

int UserDatabase::Count(const DBTable& table) {
    return m_database.Query(fmt::format("select count(*) from {0};", table.name)).at(0).at(0).AsInt();
}

void UserDatabase::CheckThenCreateTables(Database& database) {
    database.RunInTransaction([&database] {
        for (const DBTable* table : {&DBPlantModel::Table(), &DBWorldModel::Table(), &DBEnergyModel::Table(),
                                     &DBWarehouseModel::Table(), &DBUserModel::Table()}) {
            CreateOrExtend(database, *table);
        }
    });
}

void UserDatabase::CreateOrExtend(Database& database, const DBTable& table) {
    std::set<std::string> present;
    for (const Database::Row& row : database.Query("select name from pragma_table_info(?)", {table.name})) {
        // SQLite ignores case in column names, so both sides are compared in lower case; otherwise
        // a column could be added a second time and fail.
        present.insert(ToLower(row[0].AsString()));
    }
    std::vector<std::string> missing;
    for (const DBColumn& column : table.columns) {
        if (!present.contains(ToLower(column.name))) {
            missing.push_back(Declaration(column));
        }
    }
    if (present.empty()) {
        database.Execute(fmt::format("create table \"{}\" ({})", table.name, Join(missing, ", ")));
        return;
    }
    for (const std::string& declaration : missing) {
        database.Execute(fmt::format("alter table \"{}\" add column {}", table.name, declaration));
    }
}

void UserDatabase::DeleteCallback(const DBModel& row) {
    m_written.erase({row.table, row.Id()});
    m_database.Execute(fmt::format("delete from \"{}\" where Id = ?", row.table->name), {row.Id()});
}

void UserDatabase::UpdateOrInsertAllCallback(std::vector<DBModel>& rows, const ColumnNames& colNames) {
    Update update;
    for (DBModel& row : rows) {
        const bool isWhole = colNames.empty() && !row.isPartial;
        const auto written = m_written.find({row.table, row.Id()});
        if (written != m_written.end()) {
            // Compared before WorkOutValues, so an unchanged row is spared that work too. Only a
            // whole row may be passed over.
            if (isWhole && written->second.IsAlike(row)) {
                continue;
            }
            // Forgotten before the write, because a row written in part would no longer match what
            // is remembered.
            m_written.erase(written);
        }
        row.WorkOutValues();
        // The plan is made anew only when the table changes, so rows of one table should stand
        // together: 40 plants in a row need one plan.
        if (update.table != row.table) {
            update = PlanUpdate(*row.table, colNames);
        }
        UpdateOrInsertCallback(row, update);
        if (isWhole) {
            m_writing.push_back(&row);
        }
    }
}

void UserDatabase::UpdateOrInsertCallback(const DBModel& row, const Update& update) {
    Database::Row values;
    values.reserve(update.columns.size() + 1);
    for (const size_t column : update.columns) {
        values.push_back(Encode(row, column));
    }
    values.push_back(row.Id());
    // No row changed means that none has this id. A partial row is not inserted, as it lacks the
    // values of its other columns.
    if (m_database.Execute(update.sql, values) == 0 && !row.isPartial) {
        Insert(row);
    }
}

UserDatabase::Update UserDatabase::PlanUpdate(const DBTable& table, const ColumnNames& colNames) {
    Update update{&table};
    std::string assignments;
    // The first column is left out of the assignments. For a table with columns Id, A and B and
    // the name B, this gives "B"=? and the index 2.
    for (size_t i = 1; i < table.columns.size(); ++i) {
        const std::string& name = table.columns[i].name;
        if (colNames.empty() || std::ranges::find(colNames, name) != colNames.end()) {
            assignments.append(assignments.empty() ? "\"" : ",\"").append(name).append("\"=?");
            update.columns.push_back(i);
        }
    }
    if (update.columns.empty()) {
        throw std::logic_error(fmt::format("{} has no column {}", table.name, Join(colNames, ",")));
    }
    update.sql = fmt::format("update \"{}\" set {} where Id = ?", table.name, assignments);
    return update;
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
