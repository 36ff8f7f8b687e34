/*
 * Holds the data server's two addresses, which are set when the configuration is enabled and set
 * again by each JSON file that has values.
 */
#pragma once

#include "persistence/configuration/filterable_configuration.h"

/// The data server's own addresses; the defaults come from the DataServerClientSettings.
class DataServerClientConfiguration : public SwrveDynamicConfiguration {
public:
    std::string Key() const override { return "DataServerClient"; }
    bool IsCacheEnabled() const override { return false; }
    void LoadFromJsonFile(const JSONFile& file) override;

    const std::string& ProductionURL() const { return m_ProductionURL; }
    const std::string& DevelopmentURL() const { return m_DevelopmentURL; }

protected:
    void OnEnable() override;

private:
    // Sets both addresses together; an empty table gives those of the settings.
    void ReadAddresses(const LooseTable& values);

    std::string m_ProductionURL;
    std::string m_DevelopmentURL;
};
