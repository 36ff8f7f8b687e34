#pragma once

#include "persistence/configuration/filterable_configuration.h"

/// Whether the analytics client starts, where it sends, and which events may pass.
class AnalyticsConfiguration : public SwrveDynamicConfiguration {
public:
    static constexpr const char* CONFIG_FILENAME = "Analytics";

    std::string Key() const override { return CONFIG_FILENAME; }
    void LoadFromJsonFile(const JSONFile& file) override;

    bool Enabled() const { return m_Enabled; }
    bool TelemetryEnabled() const { return m_TelemetryEnabled; }
    const std::string& ApiKey() const { return m_ApiKey; }
    const std::string& InternalDevApiKey() const { return m_InternalDevApiKey; }
    const std::string& ServerUrlOverride() const { return m_ServerUrlOverride; }
    bool DebugLogging() const { return m_DebugLogging; }
    bool TrackSessionEvents() const { return m_TrackSessionEvents; }
    bool UseID() const { return m_UseID; }
    /// What must not be collected. An option keeps its last configured value when a later copy leaves it out.
    const OrderedMap<std::string, bool>& TrackingOptions() const { return m_TrackingOptions; }
    /// When not empty, only these events pass.
    const std::vector<std::string>& TelemetryWhitelist() const { return m_TelemetryWhitelist; }
    const std::vector<std::string>& TelemetryBlacklist() const { return m_TelemetryBlacklist; }

private:
    bool m_Enabled = false;
    bool m_TelemetryEnabled = false;
    std::string m_ApiKey;
    std::string m_InternalDevApiKey;
    std::string m_ServerUrlOverride;
    bool m_DebugLogging = false;
    bool m_TrackSessionEvents = false;
    bool m_UseID = true;
    OrderedMap<std::string, bool> m_TrackingOptions = {
        {"disableRegion", true},    {"disableCity", true}, {"disableLatLng", true}, {"disableIDFA", true},
        {"disableIPAddress", true}, {"disableDMA", true},  {"disableADID", true},   {"disableCarrier", true}};
    std::vector<std::string> m_TelemetryWhitelist;
    std::vector<std::string> m_TelemetryBlacklist;
};
