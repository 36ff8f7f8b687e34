#pragma once

#include "telemetry/telemetry_event.h"

class AnalyticsConfiguration;

/// Owns the analytics configuration and service, and starts the client: online once the data server has answered,
/// offline from the local copy.
namespace AnalyticsWrapper {

void Load();
/// Whether the client has been started.
bool Initialized();
AnalyticsConfiguration& Configuration();
/// Dropped while the client has not been started.
void LogEvent(const std::string& eventName, const TelemetryParameters& eventProperties);

} // namespace AnalyticsWrapper
