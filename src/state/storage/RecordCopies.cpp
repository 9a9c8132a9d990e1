#include "state/storage/RecordCopies.h"

#include "state/storage/DBModel.h"

#include <algorithm>

namespace Tavrelo::Game {

// A record at the address of one that has gone is compared like any other, so it is never mistaken for it.
std::shared_ptr<const void> RecordCopies::Take(const DBTable& table, const void* record) {
    const Key key{&table, record};
    const auto last = std::ranges::lower_bound(m_last, key, {}, &Entry::first);
    const bool isAlike =
        last != m_last.end() && last->first == key && table.isAlike(record, last->second.get());
    m_taken.emplace_back(key, isAlike ? last->second : table.copy(record));
    return m_taken.back().second;
}

void RecordCopies::EndSave() {
    std::ranges::sort(m_taken, {}, &Entry::first);
    // A save that failed half way leaves what it took to the next.
    const auto repeated = std::ranges::unique(m_taken, {}, &Entry::first);
    m_taken.erase(repeated.begin(), repeated.end());
    m_last.swap(m_taken);
    m_taken.clear();
    m_taken.reserve(m_last.size());
}

} // namespace Tavrelo::Game
