#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Tavrelo::Game {

struct DBTable;

// The copies that a full save took of records whose table takes whole rows as copies (DBTable::copy). The
// next save takes the same copy again for a record that is still alike, so that a record that has not changed
// is not copied, and the worker knows its row for the one that it last wrote without comparing them.
class RecordCopies {
public:
    std::shared_ptr<const void> Take(const DBTable& table, const void* record);
    // Forgets the records that were not taken since the last call.
    void EndSave();

private:
    using Key = std::pair<const DBTable*, const void*>;
    using Entry = std::pair<Key, std::shared_ptr<const void>>;

    // In the order of their keys.
    std::vector<Entry> m_last;
    std::vector<Entry> m_taken;
};

} // namespace Tavrelo::Game
