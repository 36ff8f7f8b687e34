#pragma once

#include "core/containers/live_dictionary.h"
#include "engine/scene/fields.h"

#include <fmt/core.h>

/// A dictionary field, stored as two lists: `<m_Prices keys="Cake,Slush" values="3,2"/>`.
template <class TKey, class TValue>
class SerializableDictionary : public LiveDictionary<TKey, TValue> {
public:
    void Describe(Fields& fields) {
        fields.Add("keys", m_Keys);
        fields.Add("values", m_Values);
    }

    void OnBeforeStore() {
        m_Keys = this->Keys();
        m_Values = this->Values();
    }

    void OnAfterLoad() {
        this->Clear();
        if (m_Keys.size() != m_Values.size()) {
            throw std::invalid_argument(fmt::format("There are {0} keys and {1} values after deserialization. Make "
                                                    "sure that both key and value types are serializable.",
                                                    m_Keys.size(), m_Values.size()));
        }
        for (size_t i = 0; i < m_Keys.size(); ++i) {
            this->Add(m_Keys[i], m_Values[i]);
        }
    }

private:
    std::vector<TKey> m_Keys;
    std::vector<TValue> m_Values;
};

/// A list field. The engine stores lists as they are, so one form serves both code and content.
template <class TElement>
using SerializableList = std::vector<TElement>;
