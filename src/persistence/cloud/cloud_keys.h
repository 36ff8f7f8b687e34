#pragma once

#include "engine/assets/asset.h"
#include "persistence/cloud/table_key.h"

/// A key for the platform's own cloud store.
struct ICloudKey {
    void Describe(Fields& fields);

    std::string KeyName;
    bool IsEncrypted = false;
};

/// Declares which save keys are kept in step with the account server.
class CloudKeys : public Asset {
public:
    static constexpr std::string_view RESOURCE_PATH = "CloudSaving/CloudSaveKeys";

    void Describe(Fields& fields) override;

    const std::vector<TableKey>& Keys() const { return m_TableKeys; }
    const std::vector<ICloudKey>& ICloudKeys() const { return m_ICloudKeys; }
    bool IsICloudKey(std::string_view keyName) const;

private:
    std::vector<TableKey> m_TableKeys;
    std::vector<ICloudKey> m_ICloudKeys;
};
