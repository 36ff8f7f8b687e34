#pragma once

#include "core/values/loose_table.h"
#include "telemetry/telemetry_event.h"

#include <optional>

struct HttpResponse;

/// Posts records to the analytics server as JSON, in order and one request at a time; docs/telemetry.md has the
/// format. Nothing leaves before the address has been set, and with an empty address nothing is kept either.
class AnalyticsClient : public Referable {
public:
    static AnalyticsClient& Instance();

    void SetTrackingOptions(const OrderedMap<std::string, bool>& options);
    void EnableChildDirectedMode() { m_Envelope.Set("childDirected", true); }
    void TrackSessionEvents(bool isTracked) { m_TracksSessions = isTracked; }
    void Initialize(const std::string& apiKey, const std::optional<std::string>& userId);
    void SetServerUrl(std::string url) { m_ServerUrl = std::move(url); }
    void SetLogging(bool isLogging) { m_IsLogging = isLogging; }

    void LogEvent(const std::string& eventName, const TelemetryParameters& parameters = {});
    /// Sends those that changed, and attaches all of them to later events.
    void SetUserProperties(const TelemetryParameters& properties);
    void SetUserPropertyOnce(const std::string& name, const std::string& value);
    void AddUserProperty(const std::string& name, const Boxed& amount);
    void AppendUserProperty(const std::string& name, const Boxed& value);

private:
    void Record(std::string_view kind, LooseTable::Entries entries);
    void OnPauseChanged(bool isPaused);
    void SendWaitingRecords();
    void OnResponse(const HttpResponse& response);

    LooseTable m_Envelope;
    LooseTable m_UserProperties;
    LooseList m_Waiting;
    /// How many of the first waiting records are under way.
    size_t m_SendingCount = 0;
    double m_NextAttempt = 0.0;
    std::optional<std::string> m_ServerUrl;
    bool m_TracksSessions = false;
    bool m_IsLogging = false;
};

namespace AnalyticsExtension {

TablePtr ToObjValue(const TelemetryParameters& parameters);

} // namespace AnalyticsExtension
