#include "engine/sql/Database.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tavrelo {
namespace {

constexpr int BUSY_TIMEOUT_MILLISECONDS = 1000;

int BindValue(sqlite3_stmt* statement, int index, const Json& value) {
    if (value.IsString()) {
        const std::string& text = value.AsString();
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    if (value.IsBool() || value.IsInteger()) {
        return sqlite3_bind_int64(statement, index, value.Int64Or(value.BoolOr()));
    }
    return value.IsNull() ? sqlite3_bind_null(statement, index)
                          : sqlite3_bind_double(statement, index, value.AsDouble());
}

Json ColumnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text ? text : "", sqlite3_column_bytes(statement, column));
    }
}

bool SaysNothingAgainstTheFile(int result) {
    constexpr std::array PASSING{SQLITE_BUSY,  SQLITE_LOCKED,   SQLITE_FULL,     SQLITE_IOERR,
                                 SQLITE_NOMEM, SQLITE_CANTOPEN, SQLITE_READONLY, SQLITE_PERM};
    return std::ranges::find(PASSING, result) != PASSING.end();
}

// A player's file holds their save and tokens, the server's every player's: only their user may read them.
// One made before this rule is tightened when it is opened, if it is this user's own, and so are the log and
// the index that SQLite keeps beside it, which it gives the same access as the file.
void KeepPrivate(const Path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0) {
        return;
    }
    struct stat status {};
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
        (status.st_mode & 077) != 0) {
        fchmod(file, status.st_mode & 0700);
    }
    close(file);
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const Path beside = Path(path).concat(suffix);
        if (lstat(beside.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
            (status.st_mode & 077) != 0) {
            chmod(beside.c_str(), status.st_mode & 0700);
        }
    }
}

} // namespace

Database::Database(Path path, Mode mode) : m_path(std::move(path)) {
    // SQLite would only say that it cannot open it, as it says of a busy disk, and every later try fails
    // alike.
    if (std::error_code failure; std::filesystem::is_directory(m_path, failure)) {
        throw DatabaseDamaged(
            fmt::format("{}: a folder stands where the file should be", m_path.filename().string()));
    }
    if (mode == Mode::ReadWrite) {
        KeepPrivate(m_path);
    }
    const int access =
        mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int result =
        sqlite3_open_v2(m_path.c_str(), &m_connection, access | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (result != SQLITE_OK) {
        sqlite3_close(m_connection);
        throw DatabaseUnavailable(fmt::format("{}: {}", m_path.filename().string(), sqlite3_errstr(result)));
    }
    sqlite3_busy_timeout(m_connection, BUSY_TIMEOUT_MILLISECONDS);
}

Database::~Database() {
    for (const auto& [sql, statement] : m_statements) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(m_connection);
}

bool Database::IsReadOnly() const {
    return sqlite3_db_readonly(m_connection, "main") == 1;
}

int Database::Execute(const std::string& sql, const Row& values) {
    Query(sql, values);
    return sqlite3_changes(m_connection);
}

std::vector<Database::Row> Database::Query(const std::string& sql, const Row& values) {
    // The statement is kept for the next call; resetting it releases its locks.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> running(Prepare(sql), sqlite3_reset);
    sqlite3_stmt* statement = running.get();
    sqlite3_clear_bindings(statement);
    for (int i = 0; i < std::ssize(values); ++i) {
        Check(BindValue(statement, i + 1, values[i]));
    }
    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(ColumnValue(statement, column));
        }
    }
    Check(result);
    return rows;
}

void Database::RunInTransaction(const std::function<void()>& action) {
    const bool isOutermost = sqlite3_get_autocommit(m_connection);
    Execute("savepoint step");
    try {
        action();
        Execute("release step");
    } catch (...) {
        // After some failures SQLite has rolled back by itself, so this one's result is of no interest.
        sqlite3_exec(m_connection, isOutermost ? "rollback" : "rollback to step; release step", nullptr,
                     nullptr, nullptr);
        throw;
    }
}

sqlite3_stmt* Database::Prepare(const std::string& sql) {
    sqlite3_stmt*& statement = m_statements[sql];
    if (!statement) {
        Check(sqlite3_prepare_v2(m_connection, sql.c_str(), -1, &statement, nullptr));
    }
    return statement;
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) {
        return;
    }
    const std::string reason =
        fmt::format("{}: {}", m_path.filename().string(), sqlite3_errmsg(m_connection));
    const int primary = result & 0xff;
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM) {
        throw DatabaseReadOnly(reason);
    }
    // SQLite says full only of a write that found no room; a quota, or a disk out of entries for the journal,
    // it reports as a failure to write or to open, whose cause the system gives.
    const bool mayBeTheSystems = primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN;
    const int cause = mayBeTheSystems ? sqlite3_system_errno(m_connection) : 0;
    if (primary == SQLITE_FULL || cause == ENOSPC || cause == EDQUOT) {
        throw DatabaseFull(reason);
    }
    if (SaysNothingAgainstTheFile(result)) {
        throw DatabaseUnavailable(reason);
    }
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) {
        throw DatabaseDamaged(reason);
    }
    throw DatabaseError(reason);
}

} // namespace Tavrelo
