/*
 * Lets a dictionary be stored as a list of rows. OnBeforeStore has to fill the rows before
 * Describe writes them, and OnAfterLoad rebuilds the entries once Describe has read them. In
 * between, changes to the dictionary do not reach the rows.
 */
#pragma once

#include "core/containers/live_dictionary.h"
#include "engine/scene/fields.h"

template <class TKey, class TValue>
struct SerializableKeyValuePair {
    void Describe(Fields& fields) {
        fields.Add("Key", Key);
        fields.Add("Value", Value);
    }

    TKey Key{};
    TValue Value{};
};

/// A dictionary field, stored row by row: `<m_Prices><entry Key="Cake" Value="3"/></m_Prices>`. Of two rows with one
/// key the first wins.
template <class TKey, class TValue>
class EditableSerializableDictionary : public LiveDictionary<TKey, TValue> {
public:
    void Describe(Fields& fields) { fields.AddEach("entry", m_KeyValuePairList); }

    void OnBeforeStore() {
        m_KeyValuePairList.clear();
        for (const auto& [key, value] : *this) {
            m_KeyValuePairList.push_back({key, value});
        }
    }

    void OnAfterLoad() {
        this->Clear();
        for (const auto& row : m_KeyValuePairList) {
            // Add throws on a key that is already there, so repeated rows are skipped first.
            if (!this->ContainsKey(row.Key)) {
                this->Add(row.Key, row.Value);
            }
        }
    }

protected:
    std::vector<SerializableKeyValuePair<TKey, TValue>> m_KeyValuePairList;
};
