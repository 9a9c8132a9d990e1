#pragma once

#include <algorithm>
#include <map>
#include <ranges>
#include <stdexcept>
#include <vector>

namespace Tavrelo::Framework {

// Values that can be reached by key, or by their position in the order of adding.
template <typename Key, typename Value>
class FastList {
public:
    // Throws when the key exists.
    void Add(const Key& key, const Value& value) {
        if (!m_SearchDictionary.emplace(key, value).second) {
            throw std::invalid_argument("The key is already in the list");
        }
        m_Values.push_back(value);
    }

    bool Remove(const Key& key) {
        const auto removed = m_SearchDictionary.extract(key);
        if (removed) {
            m_Values.erase(std::ranges::find(m_Values, removed.mapped()));
        }
        return !removed.empty();
    }

    void Clear() {
        m_SearchDictionary.clear();
        m_Values.clear();
    }

    int Count() const { return static_cast<int>(m_Values.size()); }
    bool ContainsKey(const Key& key) const { return m_SearchDictionary.contains(key); }
    bool Contains(const Key& key, const Value& value) const {
        return ContainsKey(key) && (*this)[key] == value;
    }
    // Null when the key is missing.
    const Value* TryGetValue(const Key& key) const { return ContainsKey(key) ? &(*this)[key] : nullptr; }

    // These throw for what is missing.
    const Value& operator[](const Key& key) const { return m_SearchDictionary.at(key); }
    const Value& At(int position) const { return m_Values.at(position); }

    auto Keys() const { return std::views::keys(m_SearchDictionary); }
    auto Values() const { return std::views::values(m_SearchDictionary); }
    // The pairs of key and value.
    auto begin() const { return m_SearchDictionary.begin(); }
    auto end() const { return m_SearchDictionary.end(); }

private:
    std::map<Key, Value> m_SearchDictionary;
    std::vector<Value> m_Values;
};

} // namespace Tavrelo::Framework
