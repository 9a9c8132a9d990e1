#pragma once

#include "engine/core/Files.h"

#include <memory>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace Tavrelo::Bench {

// The floor of a save: a twin of the player's database, into which SQLite alone writes the original's rows.
class BareDatabase {
public:
    BareDatabase(const Path& original, const Path& twin);

    // Takes every row that the original now has into memory, and gives their number.
    int ReadRows();
    // In one transaction, with statements that are already prepared.
    void WriteRows();

private:
    using Connection = std::shared_ptr<sqlite3>;
    using Statement = std::shared_ptr<sqlite3_stmt>;
    using Row = std::vector<std::shared_ptr<sqlite3_value>>;

    struct Table {
        Statement select;
        Statement update;
        std::vector<Row> rows;
    };

    static Connection Connect(const Path& file);
    static Statement Prepare(const Connection& connection, const std::string& sql);
    void AddTable(std::string_view name);

    Connection m_original;
    Connection m_twin;
    std::vector<Table> m_tables;
};

} // namespace Tavrelo::Bench
