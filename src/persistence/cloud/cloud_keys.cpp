#include "persistence/cloud/cloud_keys.h"

#include <algorithm>

#include "engine/scene/fields.h"

void ICloudKey::Describe(Fields& fields) {
    fields.Add("m_KeyName", KeyName, Required);
    fields.Add("m_IsEncrypted", IsEncrypted);
}

void CloudKeys::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields.Add("m_TableKeys", m_TableKeys);
    fields.Add("m_ICloudKeys", m_ICloudKeys);
}

bool CloudKeys::IsICloudKey(std::string_view keyName) const {
    return std::ranges::count(m_ICloudKeys, keyName, &ICloudKey::KeyName) > 0;
}
