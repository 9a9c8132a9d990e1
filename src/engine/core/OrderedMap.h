/*
 * Keeps pairs in one vector and finds them by comparing keys from the front. Look-ups rest on
 * PositionOf, which gives the index of the first match, or the size when there is none. That size
 * becomes end() in find and std::out_of_range in at. Keys need only operator==, neither a hash nor
 * an order.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Tavrelo {

// A small dictionary that keeps its entries in the order in which they were added. Look-ups are linear, and
// adding or erasing moves the entries, as in a vector.
template <typename Key, typename T>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<Key, T>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    // The list is taken as it stands: a key given twice is stored twice, and look-ups see the
    // first.
    OrderedMap(std::initializer_list<value_type> entries) : m_entries(entries) {}

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }

    auto find(const Key& key) { return begin() + PositionOf(key); }
    auto find(const Key& key) const { return begin() + PositionOf(key); }
    bool contains(const Key& key) const { return PositionOf(key) < size(); }
    T& at(const Key& key) { return m_entries.at(PositionOf(key)).second; }
    const T& at(const Key& key) const { return m_entries.at(PositionOf(key)).second; }
    T ValueOr(const Key& key, T fallback = T()) const { return contains(key) ? at(key) : fallback; }

    // A missing key is appended with a default value. The reference holds only until entries are
    // next added or erased.
    T& operator[](const Key& key) {
        const auto found = find(key);
        return found != end() ? found->second : m_entries.emplace_back(key, T()).second;
    }

    bool erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) {
            return false;
        }
        m_entries.erase(found);
        return true;
    }

    // Order counts: the same pairs added in another order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    size_t PositionOf(const Key& key) const {
        size_t position = 0;
        while (position < m_entries.size() && !(m_entries[position].first == key)) {
            ++position;
        }
        return position;
    }

    std::vector<value_type> m_entries;
};

} // namespace Tavrelo
