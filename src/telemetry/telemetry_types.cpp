/*
 * Makes the telemetry classes known to the type registry, in two groups: the startup settings,
 * initializers and action, then the wrapper and its console, button and test types.
 */
#include "telemetry/telemetry_types.h"

#include "engine/scene/type_registry.h"
#include "telemetry/orvik_telemetry_wrapper.h"
#include "telemetry/telemetry_module.h"

void RegisterTelemetryTypes(TypeRegistry& types) {
    types.Add<OrvikTelemetryWrapperSettings, OrvikTelemetryWrapperInitializer,
              OrvikTelemetryWrapperPostInitializationAction, AnalyticsSettings, AnalyticsInitializer>();
    types.Add<OrvikTelemetryWrapper, TelemetryConsole, ToggleTelemetryConsoleButton, GUITelemetryTest>();
}
