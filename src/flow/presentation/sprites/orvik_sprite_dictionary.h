/*
 * Keeps keys and values in two parallel lists, plus an index from key to place that lookups go
 * through. Storing handles the two lists alone, so after reading, OnAfterLoad has to run before
 * the first lookup to rebuild the index. New entries enter through Append, which extends all three
 * members together.
 */
#pragma once

#include "core/values/ordered_map.h"
#include "engine/scene/fields.h"

#include <fmt/core.h>

#include <stdexcept>
#include <vector>

/// A dictionary that is stored as two lists, key i paired with value i. Each value is held once, in its list: the
/// dictionary finds it by its place there.
template <class K, class V>
class OrvikSpriteDictionary {
public:
    [[nodiscard]] const std::vector<K>& Keys() const { return m_Keys; }
    [[nodiscard]] const std::vector<V>& Values() const { return m_Values; }
    [[nodiscard]] bool Contains(const K& key) const { return m_Places.contains(key); }
    /// Null for a missing key.
    [[nodiscard]] const V* Find(const K& key) const {
        const auto place = m_Places.find(key);
        // The pointer leads into m_Values, so a later Append or Clear can leave it dangling.
        return place == m_Places.end() ? nullptr : &m_Values[place->second];
    }

    /// Throws for a missing key.
    [[nodiscard]] const V& Item(const K& key) const { return m_Values[m_Places.at(key)]; }
    void SetItem(const K& key, V value) {
        if (const auto place = m_Places.find(key); place != m_Places.end()) {
            // Replacing in place keeps the key's position, so neither m_Keys nor the index needs a
            // change.
            m_Values[place->second] = std::move(value);
            return;
        }
        Append(key, std::move(value));
    }
    void Clear() {
        m_Keys.clear();
        m_Values.clear();
        m_Places.clear();
    }

    void Add(const K& key, V value) {
        if (Contains(key)) {
            throw std::invalid_argument(fmt::format("The key {} is already in the dictionary.", key));
        }
        Append(key, std::move(value));
    }

    void Describe(Fields& fields) {
        fields.Add("m_Keys", m_Keys);
        fields.Add("m_Values", m_Values);
    }

    void OnAfterLoad() {
        m_Places.clear();
        if (m_Keys.size() != m_Values.size()) {
            throw std::invalid_argument(fmt::format("There are {} keys and {} values after deserialization. Make sure "
                                                    "that both key and value types are serializable.",
                                                    m_Keys.size(), m_Values.size()));
        }
        for (size_t i = 0; i < m_Keys.size(); ++i) {
            // emplace refuses a key that is already indexed, so a stored list with a repeated key
            // throws here instead of hiding one of its values.
            if (!m_Places.emplace(m_Keys[i], i).second) {
                throw std::invalid_argument(fmt::format("The key {} is already in the dictionary.", m_Keys[i]));
            }
        }
    }

private:
    void Append(const K& key, V value) {
        // The size before the push is the new value's place: with two entries held, the third gets
        // 2.
        m_Places.emplace(key, m_Values.size());
        m_Keys.push_back(key);
        m_Values.push_back(std::move(value));
    }

    std::vector<K> m_Keys;
    std::vector<V> m_Values;
    // For each i, m_Places maps m_Keys[i] to i. Entries are not removed singly, so places never
    // shift.
    OrderedMap<K, size_t> m_Places;
};
