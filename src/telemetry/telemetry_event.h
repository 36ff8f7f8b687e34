#pragma once

#include "core/values/ordered_map.h"

#include <string>

using TelemetryParameters = OrderedMap<std::string, std::string>;

/// An event that is prepared now and logged later.
class TelemetryEvent {
public:
    /// A unique event displaces all that its context has collected so far.
    explicit TelemetryEvent(std::string eventName, bool isUniqueEvent = false)
        : m_EventName(std::move(eventName)), m_IsUniqueEvent(isUniqueEvent) {}

    const std::string& EventName() const { return m_EventName; }
    bool IsUniqueEvent() const { return m_IsUniqueEvent; }
    const TelemetryParameters& GetParameters() const { return m_Parameters; }

    void AddParameter(const std::string& key, std::string value) { m_Parameters[key] = std::move(value); }
    void RemoveParameter(const std::string& key) { m_Parameters.erase(key); }
    void ClearParameters() { m_Parameters.clear(); }

private:
    std::string m_EventName;
    bool m_IsUniqueEvent;
    TelemetryParameters m_Parameters;
};

/// An event waiting for a service. It has its own copy of the parameters, since callers reuse their tables.
struct sQueuedEvent {
    std::string m_EventName;
    TelemetryParameters m_Parameters;
};
