/*
 * Stands between the general telemetry calls and the analytics client. User properties gather in a
 * map and reach the client on an update or with the next event, while added and appended ones go
 * to it directly. LogEvent does not filter; callers ask CanLogEvent first.
 */
#include "telemetry/analytics/analytics_telemetry_service.h"

#include "telemetry/analytics/analytics_client.h"
#include "telemetry/analytics/analytics_configuration.h"
#include "telemetry/analytics/analytics_wrapper.h"

#include <algorithm>

void AnalyticsTelemetryService::Initialize(std::string_view saveManagerKey) {
    SetEnabled(false);
    TelemetryService::Initialize(saveManagerKey);
}

// The blacklist wins: with A and B on the whitelist and B on the blacklist, A passes, while B and
// C are refused.
bool AnalyticsTelemetryService::CanLogEvent(const std::string& eventName) {
    const AnalyticsConfiguration& configuration = AnalyticsWrapper::Configuration();
    const std::vector<std::string>& allowed = configuration.TelemetryWhitelist();
    return (allowed.empty() || std::ranges::count(allowed, eventName) > 0) &&
           std::ranges::count(configuration.TelemetryBlacklist(), eventName) == 0;
}

void AnalyticsTelemetryService::LogEvent(const std::string& eventName, const TelemetryParameters& parameters) {
    // Properties go first, so that the event is recorded with their present values.
    UpdateUserProperties();
    AnalyticsWrapper::LogEvent(eventName, parameters);
}

void AnalyticsTelemetryService::SetUserProperty(const std::string& key, const UserPropertyValue& value) {
    // An absent value is ignored and the earlier one stays; RemoveUserProperty takes it out.
    if (!key.empty() && value) {
        m_UserProperties[key] = *value;
    }
}

void AnalyticsTelemetryService::AddUserProperty(const std::string& key, const TelemetryParameters& parameters) {
    AnalyticsClient::Instance().AddUserProperty(key, AnalyticsExtension::ToObjValue(parameters));
}

void AnalyticsTelemetryService::AppendUserProperty(const std::string& key, const TelemetryParameters& parameters) {
    AnalyticsClient::Instance().AppendUserProperty(key, AnalyticsExtension::ToObjValue(parameters));
}

void AnalyticsTelemetryService::UpdateUserProperties() {
    // Until the client starts, the values stay in the map; InitializeSDK calls this again after
    // the start.
    if (AnalyticsWrapper::Initialized()) {
        AnalyticsClient::Instance().SetUserProperties(m_UserProperties);
    }
}
