/*
 * Rebuilds the dictionary from its stored rows, making up a key where a row's own cannot be used.
 */
#include "core/containers/string_scene_object_dictionary.h"

void StringSceneObjectDictionary::OnAfterLoad() {
    Clear();
    for (size_t position = 0; position < m_KeyValuePairList.size(); ++position) {
        const StringSceneObjectPair& row = m_KeyValuePairList[position];
        // Positions count from 0: a third row whose key "Door" is taken becomes "Door2", and one
        // with an empty key becomes "2".
        const bool needsSuffix = row.Key.empty() || ContainsKey(row.Key);
        Add(needsSuffix ? row.Key + std::to_string(position) : row.Key, row.Value);
    }
}
