#pragma once

#include "telemetry/telemetry_event.h"

#include <vector>

/// Collects events while a view is open; they are logged when it closes.
class TelemetryContext {
public:
    TelemetryContext(std::string contextName, bool trackTelemetry)
        : m_ContextName(std::move(contextName)), m_TrackTelemetry(trackTelemetry) {}

    const std::string& ContextName() const { return m_ContextName; }
    bool TrackTelemetry() const { return m_TrackTelemetry; }

    void AddEvent(TelemetryEvent event);
    void ClearEvents() { m_ContextEvents.clear(); }
    /// The events stay in the context.
    void LogEvents() const;

private:
    std::string m_ContextName;
    bool m_TrackTelemetry;
    std::vector<TelemetryEvent> m_ContextEvents;
};
