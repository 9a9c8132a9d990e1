/*
 * Copies a database file once and then rewrites the rows of the copy through plain SQLite calls.
 * The constructor prepares a select on the original and an update on the twin for each table.
 * ReadRows fills the memory that WriteRows then writes, so it has to come first. Both reuse the
 * prepared statements and reset them after use.
 */
#include "bench/BareDatabase.h"

#include "drive/Arguments.h"

#include <sqlite3.h>

namespace Tavrelo::Bench {

BareDatabase::BareDatabase(const Path& original, const Path& twin) : m_original(Connect(original)) {
    // The copy has to be complete before the twin is opened, and the updates rely on it for the
    // tables and the rows.
    std::filesystem::copy_file(original, twin, std::filesystem::copy_options::overwrite_existing);
    m_twin = Connect(twin);
    const Statement names = Prepare(m_original, "select name from sqlite_master where type = 'table'");
    while (sqlite3_step(names.get()) == SQLITE_ROW) {
        AddTable(reinterpret_cast<const char*>(sqlite3_column_text(names.get(), 0)));
    }
}

BareDatabase::Connection BareDatabase::Connect(const Path& file) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    // sqlite3_close_v2 puts off the closing until the last statement is finalized, so the order in
    // which the shared pointers let go does not matter.
    return {connection, sqlite3_close_v2};
}

BareDatabase::Statement BareDatabase::Prepare(const Connection& connection, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        Drive::Fail("SQLite refuses a statement: {}", sqlite3_errmsg(connection.get()));
    }
    return {statement, sqlite3_finalize};
}

// An update is the cheapest way to write a row that exists: it leaves the index and unchanged pages alone.
void BareDatabase::AddTable(std::string_view name) {
    const Statement select = Prepare(m_original, fmt::format("select * from \"{}\"", name));
    std::vector<std::string> assignments;
    // Column 0 has to be Id, since its value is bound to ?1. Columns Id, Name and Level give: set
    // "Name"=?2,"Level"=?3 where Id=?1.
    for (int column = 1; column < sqlite3_column_count(select.get()); ++column) {
        assignments.push_back(
            fmt::format("\"{}\"=?{}", sqlite3_column_name(select.get(), column), column + 1));
    }
    const std::string update =
        fmt::format("update \"{}\" set {} where Id=?1", name, fmt::join(assignments, ","));
    m_tables.push_back({select, Prepare(m_twin, update)});
}

int BareDatabase::ReadRows() {
    int count = 0;
    for (auto& [select, update, rows] : m_tables) {
        rows.clear();
        for (; sqlite3_step(select.get()) == SQLITE_ROW; ++count) {
            Row& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(select.get()); ++column) {
                // SQLite's own value lasts only until the next step, so each cell is duplicated.
                row.emplace_back(sqlite3_value_dup(sqlite3_column_value(select.get(), column)),
                                 sqlite3_value_free);
            }
        }
        // Ends the read, so that the next call runs the select anew and sees later changes.
        sqlite3_reset(select.get());
    }
    return count;
}

void BareDatabase::WriteRows() {
    bool written = sqlite3_exec(m_twin.get(), "begin", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const auto& [select, update, rows] : m_tables) {
        for (const Row& row : rows) {
            for (int column = 0; column < std::ssize(row); ++column) {
                sqlite3_bind_value(update.get(), column + 1, row[column].get());
            }
            // An update that matches no row also ends in SQLITE_DONE. The count of changes reveals
            // a row that the twin lacks.
            written &= sqlite3_step(update.get()) == SQLITE_DONE && sqlite3_changes(m_twin.get()) == 1;
            sqlite3_reset(update.get());
        }
    }
    // The commit stands first in the condition, so the transaction is ended even when a row has
    // failed.
    if (sqlite3_exec(m_twin.get(), "commit", nullptr, nullptr, nullptr) != SQLITE_OK || !written) {
        Drive::Fail("the twin database was not written: {}", sqlite3_errmsg(m_twin.get()));
    }
}

} // namespace Tavrelo::Bench
