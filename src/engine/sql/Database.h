#pragma once

#include "engine/core/Files.h"
#include "engine/core/Json.h"

#include <functional>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace Tavrelo {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The disk is busy, full or out of reach: the file itself may be sound.
class DatabaseUnavailable : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// The file or its folder may be read but not written.
class DatabaseReadOnly : public DatabaseUnavailable {
public:
    using DatabaseUnavailable::DatabaseUnavailable;
};

// The disk has no room for what is written.
class DatabaseFull : public DatabaseUnavailable {
public:
    using DatabaseUnavailable::DatabaseUnavailable;
};

// The file itself is damaged: what it holds cannot all be read or written.
class DatabaseDamaged : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// One SQLite connection. Values travel as Json scalars and are always bound, never pasted into the SQL.
class Database {
public:
    using Row = std::vector<Json>;
    enum class Mode { ReadOnly, ReadWrite };

    explicit Database(Path path, Mode mode = Mode::ReadWrite);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    const Path& GetPath() const { return m_path; }
    // A file that the system lets no one write is opened for reading alone.
    bool IsReadOnly() const;

    // Gives the number of rows changed.
    int Execute(const std::string& sql, const Row& values = {});
    std::vector<Row> Query(const std::string& sql, const Row& values = {});
    // Keeps all that the action writes or, when it throws, none of it. Transactions may nest.
    void RunInTransaction(const std::function<void()>& action);

private:
    sqlite3_stmt* Prepare(const std::string& sql);
    void Check(int result) const;

    Path m_path;
    sqlite3* m_connection = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> m_statements;
};

} // namespace Tavrelo
