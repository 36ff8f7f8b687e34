#pragma once

#include "engine/base/ref.h"
#include "telemetry/telemetry_event.h"
#include "telemetry/user_properties.h"

#include <vector>

/// One destination of events and user properties. The first few events wait in it until the destination is ready.
class TelemetryService : public Referable {
public:
    /// One more than this many events can wait.
    static constexpr size_t QUEUE_LENGTH = 20;
    static constexpr std::string_view DATE_FORMAT = "dd/MM/yyyy";

    virtual std::string Name() const = 0;
    virtual void Initialize(std::string_view saveManagerKey);

    bool IsEnabled() const { return m_IsEnabled; }
    virtual void SetEnabled(bool isEnabled) { m_IsEnabled = isEnabled; }

    /// Until the start-up events have been sent.
    bool CanQueueEvents() const { return m_QueuedEvents.has_value(); }
    virtual void QueueEvent(const std::string& eventName, const TelemetryParameters& parameters);
    /// Sends what waits, then the first-launch and new-install events.
    virtual void LogInitEvents();

    virtual bool CanLogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const TelemetryParameters& parameters) = 0;
    virtual void StartTimedEvent(const std::string& eventName, const TelemetryParameters& parameters) = 0;
    virtual void EndTimedEvent(const std::string& eventName, const TelemetryParameters& parameters) = 0;

    virtual void SetUserProperty(const std::string& key, const UserPropertyValue& value) = 0;
    virtual void RemoveUserProperty(const std::string& key) = 0;
    virtual void AddUserProperty(const std::string& key, const TelemetryParameters& parameters) = 0;
    virtual void AppendUserProperty(const std::string& key, const TelemetryParameters& parameters) = 0;
    /// Sends the properties that were set.
    virtual void UpdateUserProperties() = 0;

protected:
    const std::string& SaveManagerKey() const { return m_SaveManagerKey; }
    void LogPendingEventAndFlush();

private:
    bool m_IsEnabled = true;
    bool m_IsInitialized = false;
    std::string m_SaveManagerKey;
    std::optional<std::vector<sQueuedEvent>> m_QueuedEvents{std::in_place};
};
