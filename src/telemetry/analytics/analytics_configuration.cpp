/*
 * Fills the configuration from a JSON table; a table without entries leaves everything as it was.
 * Plain settings are replaced on every other load, while tracking options are merged into the
 * present ones.
 */
#include "telemetry/analytics/analytics_configuration.h"

#include "telemetry/text_list.h"

void AnalyticsConfiguration::LoadFromJsonFile(const JSONFile& file) {
    using HashtableExtensions::GetValue;
    const TablePtr& values = file.Values();
    if (values->empty()) {
        return;
    }
    m_Enabled = GetValue<bool>(values, "Enabled");
    m_TelemetryEnabled = GetValue<bool>(values, "TelemetryEnabled");
    m_ApiKey = GetValue<std::string>(values, "ApiKey");
    m_InternalDevApiKey = GetValue<std::string>(values, "InternalDevApiKey");
    m_ServerUrlOverride = GetValue<std::string>(values, "ServerUrlOverride");
    m_DebugLogging = GetValue<bool>(values, "DebugLogging");
    m_TrackSessionEvents = GetValue<bool>(values, "TrackSession");
    // The fallback is true, so a file without this key leaves the ID in use.
    m_UseID = GetValue<bool>(values, "UseID", true);
    m_TelemetryWhitelist = ReadTextList(values, "TelemetryWhitelist");
    m_TelemetryBlacklist = ReadTextList(values, "TelemetryBlacklist");

    const TablePtr options = GetValue<TablePtr>(values, "TrackingOptions", MakeTable());
    // Entries overwrite by name: if a first load only sets disableCity to false, the other seven
    // defaults stay true.
    for (const auto& [name, value] : *options) {
        if (!name.empty()) {
            m_TrackingOptions[name] = BoxedConvert::ToBool(value);
        }
    }
}
