/*
 * Gathers events in order and hands them to the telemetry hub without removing them.
 */
#include "telemetry/telemetry_context.h"

#include "telemetry/orvik_telemetry.h"

void TelemetryContext::AddEvent(TelemetryEvent event) {
    if (event.IsUniqueEvent()) {
        ClearEvents();
    }
    m_ContextEvents.push_back(std::move(event));
}

void TelemetryContext::LogEvents() const {
    // Walks a copy, so that events added during logging cannot invalidate the loop.
    for (const TelemetryEvent& event : std::vector(m_ContextEvents)) {
        OrvikTelemetry::LogEvent(event);
    }
}
