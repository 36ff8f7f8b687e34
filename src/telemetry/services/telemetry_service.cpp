#include "telemetry/services/telemetry_service.h"

#include "persistence/save/save_manager_telemetry.h"

void TelemetryService::Initialize(std::string_view saveManagerKey) {
    if (!m_IsInitialized) {
        m_SaveManagerKey = std::string(saveManagerKey) + Name();
        m_IsInitialized = true;
    }
    SetEnabled(m_IsEnabled);
}

void TelemetryService::QueueEvent(const std::string& eventName, const TelemetryParameters& parameters) {
    if (m_QueuedEvents && m_QueuedEvents->size() <= QUEUE_LENGTH) {
        m_QueuedEvents->push_back({eventName, parameters});
    }
}

void TelemetryService::LogInitEvents() {
    LogPendingEventAndFlush();
    SaveManagerTelemetry::SendFirstLaunchEvent();
    SaveManagerTelemetry::LogNewInstall();
}

void TelemetryService::LogPendingEventAndFlush() {
    const auto events = std::exchange(m_QueuedEvents, std::nullopt);
    if (!events) {
        return;
    }
    for (const auto& [eventName, parameters] : *events) {
        if (m_IsEnabled && CanLogEvent(eventName)) {
            LogEvent(eventName, parameters);
        }
    }
}
