/*
 * Builds one SQL script, runs it in an in-memory SQLite database and returns that database's
 * serialized image, so nothing here touches the disk.
 */
#include "bake/plants/CropOffsets.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace Tavrelo::Bake {

std::string CropOffsetDatabase(const std::vector<CropOffset>& offsets) {
    std::string script =
        "begin; create table PlantCropOffset (key_id integer primary key, offset_X float, offset_Y float);";
    // The key is the table's primary key, so two offsets with the same key make the script fail
    // and the function throw.
    for (const CropOffset& offset : offsets)
        script +=
            fmt::format("insert into PlantCropOffset values ({}, {}, {});", offset.key, offset.x, offset.y);
    script += "commit;";

    sqlite3* opened = nullptr;
    const int status = sqlite3_open(":memory:", &opened);
    // SQLite can hand back a handle even when opening fails, so it is owned before the status is
    // checked.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    if (status != SQLITE_OK || sqlite3_exec(opened, script.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(fmt::format("the plants' database: {}", sqlite3_errmsg(opened)));

    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(sqlite3_serialize(opened, "main", &size, 0),
                                                                sqlite3_free);
    if (!bytes)
        throw std::bad_alloc();
    return std::string(bytes.get(), bytes.get() + size);
}

} // namespace Tavrelo::Bake
