#pragma once

#include "telemetry/services/telemetry_service.h"

/// Hands events and user properties to the analytics client. It is disabled until the client starts.
class AnalyticsTelemetryService final : public TelemetryService {
public:
    std::string Name() const override { return "Analytics"; }
    void Initialize(std::string_view saveManagerKey) override;

    bool CanLogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const TelemetryParameters& parameters) override;
    // The server has no notion of a timed event.
    void StartTimedEvent(const std::string& eventName, const TelemetryParameters& parameters) override {}
    void EndTimedEvent(const std::string& eventName, const TelemetryParameters& parameters) override {}

    void SetUserProperty(const std::string& key, const UserPropertyValue& value) override;
    void RemoveUserProperty(const std::string& key) override { m_UserProperties.erase(key); }
    void AddUserProperty(const std::string& key, const TelemetryParameters& parameters) override;
    void AppendUserProperty(const std::string& key, const TelemetryParameters& parameters) override;
    void UpdateUserProperties() override;

private:
    TelemetryParameters m_UserProperties;
};
