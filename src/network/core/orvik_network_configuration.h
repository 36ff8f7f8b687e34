#pragma once

#include <map>
#include <string>

#include "persistence/configuration/filterable_configuration.h"

/// The values the whole network reads. Host addresses are deployment settings and empty by default: with none set,
/// nothing is requested.
class OrvikNetworkConfiguration : public FilterableConfiguration {
public:
    static constexpr std::string_view CONFIG_KEY = "OrvikNetwork";
    static constexpr double DEFAULT_RESUME_LAUNCH_INTERVAL = 3600.0;
    static constexpr std::string_view DEFAULT_PROVIDER_TOKEN = "100000";

    std::string Key() const override { return std::string(CONFIG_KEY); }
    void LoadFromJsonFile(const JSONFile& file) override;

    [[nodiscard]] bool Enabled() const { return m_Enabled; }
    /// From the network's settings.
    [[nodiscard]] static std::string ProjectID();
    [[nodiscard]] const std::string& ProviderToken() const { return m_ProviderToken; }
    /// "OV_" and the project id.
    [[nodiscard]] static std::string CampaignTokenPrefix();
    /// A format whose "{0}" is a creative's relative path.
    [[nodiscard]] const std::string& BaseURI() const { return m_BaseURI; }
    [[nodiscard]] const std::string& BaseAPIURL() const { return m_BaseAPIURL; }
    [[nodiscard]] const std::string& APIKey() const { return m_APIKey; }
    [[nodiscard]] double ResumeLaunchInterval() const { return m_ResumeLaunchInterval; }
    /// The built-in package table with the configured entries laid over it; shared by every configuration.
    [[nodiscard]] static const std::map<std::string, std::string>& PackageIdMap();

private:
    bool m_Enabled = true;
    std::string m_ProviderToken;
    std::string m_BaseURI;
    std::string m_BaseAPIURL;
    std::string m_APIKey;
    double m_ResumeLaunchInterval = DEFAULT_RESUME_LAUNCH_INTERVAL;
};
