/*
 * Wraps an ordered map behind lookups that differ in how they treat a missing or repeated key.
 * Indexing throws and does not insert as std::map would, and Set overwrites where Add refuses. The
 * dictionaries derived from it copy their entries out before storing and refill it after loading.
 */
#pragma once

#include "core/values/ordered_map.h"

#include <stdexcept>
#include <vector>

/// What code sees of a dictionary that content stores: entries in insertion order.
template <class TKey, class TValue>
class LiveDictionary {
public:
    /// Throws std::out_of_range for a missing key.
    TValue& operator[](const TKey& key) { return m_Dictionary.at(key); }
    const TValue& operator[](const TKey& key) const { return m_Dictionary.at(key); }
    /// Null for a missing key.
    TValue* TryGetValue(const TKey& key) { return ContainsKey(key) ? &m_Dictionary.at(key) : nullptr; }
    // The pointer leads into the map itself, so it must not be used after its entry is removed or
    // the map is cleared.
    const TValue* TryGetValue(const TKey& key) const { return ContainsKey(key) ? &m_Dictionary.at(key) : nullptr; }
    bool ContainsKey(const TKey& key) const { return m_Dictionary.contains(key); }
    int Count() const { return static_cast<int>(m_Dictionary.size()); }

    void Set(const TKey& key, TValue value) { m_Dictionary.insert_or_assign(key, std::move(value)); }
    bool Remove(const TKey& key) { return m_Dictionary.erase(key) > 0; }
    void Clear() { m_Dictionary.clear(); }

    /// Throws std::invalid_argument when the key is already there.
    void Add(const TKey& key, TValue value) {
        if (!m_Dictionary.try_emplace(key, std::move(value)).second) {
            throw std::invalid_argument("An entry with the same key has already been added.");
        }
    }

    // Keys and Values walk the map in the same order, so equal indexes belong together;
    // SerializableDictionary relies on this for its two lists.
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& entry : m_Dictionary) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const auto& entry : m_Dictionary) {
            values.push_back(entry.second);
        }
        return values;
    }

    auto begin() const { return m_Dictionary.begin(); }
    auto end() const { return m_Dictionary.end(); }

private:
    OrderedMap<TKey, TValue> m_Dictionary;
};
