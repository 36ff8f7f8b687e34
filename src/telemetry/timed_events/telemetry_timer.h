#pragma once

#include "core/values/loose_table.h"
#include "telemetry/telemetry_event.h"

/// Counts the real seconds for which one timed event runs.
class TelemetryTimer {
public:
    /// The parameter that holds the event's id.
    static constexpr const char* EVENT_ID = "EVENT_ID";

    TelemetryTimer(std::string eventName, std::string parametersJson, std::string eventId = {});

    const std::string& EventName() const { return m_EventName; }
    const std::string& EventId() const { return m_EventId; }
    float AccumulatedTime() const { return m_AccumulatedTime; }
    bool IsStarted() const { return m_IsStarted; }
    void SetIsHandlingPauseManager(bool isHandling) { m_IsHandlingPauseManager = isHandling; }

    void Start(bool reset);
    void Stop() { m_IsStarted = false; }
    void Reset();
    /// A frame of more than a second was spent in the background: it is reported and not counted.
    void Update(float realFrameSeconds);

    TablePtr ToHashtable() const;
    /// What the table lacks stays as it is.
    void FromHashtable(const LooseTable& table);
    TelemetryParameters ParametersDictionary() const;
    /// "a: 1; b: 2", sorted and without the id.
    std::string ParametersString() const;

private:
    std::string m_EventName;
    std::string m_EventId;
    std::string m_ParametersJson;
    float m_AccumulatedTime = 0.0f;
    bool m_IsStarted = false;
    bool m_IsHandlingPauseManager = false;
};
