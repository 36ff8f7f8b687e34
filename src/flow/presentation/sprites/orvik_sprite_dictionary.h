#pragma once

#include "core/values/ordered_map.h"
#include "engine/scene/fields.h"

#include <fmt/core.h>

#include <stdexcept>
#include <vector>

/// A dictionary that is stored as two lists, key i paired with value i.
template <class K, class V>
class OrvikSpriteDictionary {
public:
    [[nodiscard]] const OrderedMap<K, V>& OrvikSpriteDictionaryData() const { return m_Dictionary; }
    /// The stored lists match the dictionary after loading or storing.
    [[nodiscard]] const std::vector<K>& Keys() const { return m_Keys; }
    [[nodiscard]] const std::vector<V>& Values() const { return m_Values; }

    /// Throws for a missing key.
    [[nodiscard]] const V& Item(const K& key) const { return m_Dictionary.at(key); }
    void SetItem(const K& key, V value) { m_Dictionary.insert_or_assign(key, std::move(value)); }
    void Clear() { m_Dictionary.clear(); }

    void Add(const K& key, V value) {
        if (!m_Dictionary.emplace(key, std::move(value)).second) {
            throw std::invalid_argument(fmt::format("The key {} is already in the dictionary.", key));
        }
    }

    void Describe(Fields& fields) {
        fields.Add("m_Keys", m_Keys);
        fields.Add("m_Values", m_Values);
    }

    void OnBeforeStore() {
        m_Keys.clear();
        m_Values.clear();
        for (const auto& [key, value] : m_Dictionary) {
            m_Keys.push_back(key);
            m_Values.push_back(value);
        }
    }

    void OnAfterLoad() {
        Clear();
        if (m_Keys.size() != m_Values.size()) {
            throw std::invalid_argument(fmt::format("There are {} keys and {} values after deserialization. Make sure "
                                                    "that both key and value types are serializable.",
                                                    m_Keys.size(), m_Values.size()));
        }
        for (size_t i = 0; i < m_Keys.size(); ++i) {
            Add(m_Keys[i], m_Values[i]);
        }
    }

private:
    std::vector<K> m_Keys;
    std::vector<V> m_Values;
    OrderedMap<K, V> m_Dictionary;
};
