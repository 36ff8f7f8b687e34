#pragma once

#include "persistence/configuration/filterable_configuration.h"

/// Where the maker's own network answers, and with which key. The defaults come from the NativeUtilitiesSettings.
class NetworkConfiguration : public FilterableConfiguration {
public:
    std::string Key() const override { return "LocalNetwork"; }
    bool IsCacheEnabled() const override { return false; }
    void LoadFromJsonFile(const JSONFile& jsonFile) override;

    bool Enabled() const { return m_Enabled; }
    const std::string& PublicKey() const { return m_PublicKey; }
    const std::vector<std::string>& HostUrls() const { return m_HostUrls; }

protected:
    void OnEnable() override;

private:
    bool m_Enabled = true;
    std::string m_PublicKey;
    std::vector<std::string> m_HostUrls;
};
