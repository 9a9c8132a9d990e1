#pragma once

#include <cstdint>
#include <string>

namespace Tavrelo {
class Database;
}

namespace Tavrelo::Drive {

// What a player's file holds, in a form that two states can be compared by: every row of the five tables.
struct SavedState {
    // Zero when there is no user row.
    std::int64_t fileVersion = 0;
    std::string digest;
};

// Reads it within whatever transaction the file is in. A file with no tables yet has an empty state.
SavedState ReadSavedState(Database& file);

} // namespace Tavrelo::Drive
