#pragma once

#include "persistence/configuration/filterable_configuration.h"

/// Cloud saving is off until the data server switches it on.
class CloudConfiguration : public FilterableConfiguration {
public:
    std::string Key() const override { return "CloudSaving"; }
    bool IsCacheEnabled() const override { return false; }
    void LoadFromJsonFile(const JSONFile& file) override;

    bool Enabled() const { return m_Enabled; }
    bool DistributeNewIDs() const { return m_DistributeNewIDs; }
    float BatchTime() const { return m_BatchTime; }
    int BatchLimit() const { return m_BatchLimit; }
    const std::string& TargetUrl() const { return m_TargetUrl; }
    const std::string& AccountTable() const { return m_AccountTable; }

protected:
    void OnEnable() override;

private:
    void ReadValues(const LooseTable& values);

    bool m_Enabled = false;
    bool m_DistributeNewIDs = false;
    float m_BatchTime = 0.0f;
    int m_BatchLimit = 0;
    std::string m_TargetUrl;
    std::string m_AccountTable;
};
