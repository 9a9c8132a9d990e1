/*
 * Boils the saved tables down to one FNV-1a hash, next to the version from the user row. The
 * digest depends on the order in which names and values reach Mix, so reordering the tables
 * changes it even for the same data.
 */
#include "drive/SaveDigest.h"

#include "engine/sql/Database.h"

#include <fmt/format.h>

namespace Tavrelo::Drive {
namespace {

constexpr const char* SAVED_TABLES[] = {"UserModel", "EnergyModel", "WarehouseModel", "WorldModel",
                                        "PlantModel"};
constexpr std::uint64_t FNV_OFFSET = 0xcbf29ce484222325;
constexpr std::uint64_t FNV_PRIME = 0x100000001b3;

void Mix(std::uint64_t& hash, std::string_view text) {
    for (const char byte : text) {
        // Without the cast, a byte above 0x7f would be negative where char is signed and would
        // disturb the upper bits as well.
        hash = (hash ^ static_cast<unsigned char>(byte)) * FNV_PRIME;
    }
    // Ends each text with a byte that UTF-8 never contains, so "ab", "c" and "a", "bc" hash
    // differently.
    hash = (hash ^ 0xff) * FNV_PRIME;
}

bool HasTable(Database& file, const char* table) {
    return !file.Query("select 1 from sqlite_master where type = 'table' and name = ?", {table}).empty();
}

} // namespace

SavedState ReadSavedState(Database& file) {
    SavedState state;
    std::uint64_t hash = FNV_OFFSET;
    for (const char* table : SAVED_TABLES) {
        Mix(hash, table);
        if (!HasTable(file, table)) {
            continue;
        }
        // SQLite promises no row order without the sort, and the digest needs one.
        for (const Database::Row& row : file.Query(fmt::format("select * from \"{}\" order by Id", table))) {
            for (const Json& value : row) {
                Mix(hash, value.Dump());
            }
        }
    }
    if (HasTable(file, "UserModel")) {
        const std::vector<Database::Row> rows = file.Query("select FileVersion from UserModel");
        state.fileVersion = rows.empty() ? 0 : rows.front().front().Int64Or();
    }
    state.digest = fmt::format("{:016x}", hash);
    return state;
}

} // namespace Tavrelo::Drive
