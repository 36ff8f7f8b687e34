#pragma once

#include "core/singletons/singleton_component.h"
#include "telemetry/orvik_telemetry.h"

/// The hub as scene code reaches it. The allow list applies whatever `ignoreWhitelist` says.
class OrvikTelemetryWrapper : public SingletonComponent<OrvikTelemetryWrapper> {
public:
    static void LogEvent(std::string_view eventName, const TelemetryParameters& parameters = {},
                         bool ignoreWhitelist = false) {
        OrvikTelemetry::LogEvent(eventName, parameters);
    }
    void LogEvent(const TelemetryEvent& telemetryEvent, bool ignoreWhitelist = false) {
        OrvikTelemetry::LogEvent(telemetryEvent);
    }
    static void LogDebug(std::string_view typeName, const TelemetryParameters& parameters = {}) {
        OrvikTelemetry::LogDebug(typeName, parameters);
    }
    static void StartTimedEvent(std::string_view eventName, const TelemetryParameters& parameters = {},
                                bool ignoreWhitelist = false) {
        OrvikTelemetry::StartTimedEvent(eventName, parameters);
    }
    static void EndTimedEvent(std::string_view eventName, const TelemetryParameters& parameters = {},
                              bool ignoreWhitelist = false) {
        OrvikTelemetry::EndTimedEvent(eventName, parameters);
    }

    void StartContext(std::shared_ptr<TelemetryContext> context) { OrvikTelemetry::StartContext(std::move(context)); }
    void EndContext() { OrvikTelemetry::EndContext(); }
    void ClearContext() { OrvikTelemetry::ClearContext(); }
    std::shared_ptr<TelemetryContext> GetCurrentContext() const { return OrvikTelemetry::GetCurrentContext(); }
    std::string GetFullContext() const { return OrvikTelemetry::GetFullContext(); }

    void SetUserProperty(std::string_view key, const UserPropertyValue& value) {
        OrvikTelemetry::SetUserProperty(key, value);
    }
    void SetUserProperty(std::string_view key, const UserPropertyFunction& value) {
        OrvikTelemetry::SetUserProperty(key, value);
    }
    void SetUserProperties(const LooseTable& properties) { OrvikTelemetry::SetUserProperties(properties); }
    void UpdateUserProperties() { OrvikTelemetry::UpdateUserProperties(); }

    static std::filesystem::path GetTelemetryEventsFilePath() { return OrvikTelemetry::GetTelemetryEventsFilePath(); }
    static int GetTotalEventCounts() { return OrvikTelemetry::GetTotalEventCounts(); }
    static int GetTotalEventCurrentSession() { return OrvikTelemetry::GetTotalEventCurrentSession(); }
};

// The telemetry console is not part of the game; these only let a scene that holds one load.
class TelemetryConsole : public Component {};
class ToggleTelemetryConsoleButton : public Component {};
class GUITelemetryTest : public Component {};
