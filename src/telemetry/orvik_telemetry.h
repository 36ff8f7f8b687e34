#pragma once

#include "engine/base/event.h"
#include "telemetry/telemetry_context.h"
#include "telemetry/user_properties.h"

#include <filesystem>
#include <memory>
#include <string_view>

class LooseTable;
class OrvikTelemetryWrapperConfiguration;

/// The one entry point for telemetry. It may be called at any time on the main thread, also before start-up: events
/// wait until their services exist.
namespace OrvikTelemetry {

void Initialize();
/// Loaded on first use.
OrvikTelemetryWrapperConfiguration& Configuration();
/// The configuration if it has been loaded; tear-down code asks this, so as not to load one as the game closes.
OrvikTelemetryWrapperConfiguration* FindConfiguration();

void LogEvent(std::string_view eventName, const TelemetryParameters& parameters = {});
void LogEvent(const TelemetryEvent& telemetryEvent);
/// Logs "DEBUG", with `typeName` as its "TYPE" unless the parameters have one.
void LogDebug(std::string_view typeName, TelemetryParameters parameters = {});
void StartTimedEvent(std::string_view eventName, const TelemetryParameters& parameters = {});
void EndTimedEvent(std::string_view eventName, const TelemetryParameters& parameters = {});
/// Raised after every logged event, started timed event and ended timed event, with the event's name and which of
/// the three it was: "LogEvent", "StartTimedEvent" or "EndTimedEvent".
Event<const std::string&, const std::string&>& EventLogged();

void StartContext(std::shared_ptr<TelemetryContext> telemetryContext);
/// Logs the events of the newest context, if there is one, and closes it.
void EndContext();
/// Closes all contexts without logging.
void ClearContext();
bool HasContext();
/// Null, with an error in the log, when none is open.
std::shared_ptr<TelemetryContext> GetCurrentContext();
/// The names of the open contexts from the oldest on, each followed by a dot.
std::string GetFullContext();

// Keys are stored in upper case, and every change is pushed to the services.
void SetUserProperty(std::string_view key, const UserPropertyValue& value);
void SetUserProperty(std::string_view key, const UserPropertyFunction& value);
void SetUserProperties(const LooseTable& properties);
void UpdateUserProperties();
// These go to the active services and are not stored.
void AddUserProperty(std::string_view key, const TelemetryParameters& parameters);
void AppendUserProperty(std::string_view key, const TelemetryParameters& parameters);

/// Where the names of all events ever logged are kept, while the configuration asks for them.
std::filesystem::path GetTelemetryEventsFilePath();
int GetTotalEventCounts();
/// How many names were collected in this run.
int GetTotalEventCurrentSession();

} // namespace OrvikTelemetry
