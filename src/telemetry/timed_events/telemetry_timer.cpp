/*
 * Accumulates the running time of one event and converts the timer to and from a table for saving.
 * The owner calls Update with the real length of each frame, and time counts only between Start
 * and Stop. Parameters are kept as JSON text and decoded on request.
 */
#include "telemetry/timed_events/telemetry_timer.h"

#include "core/extensions/hashtable_extensions.h"
#include "core/json/orvik_json.h"
#include "core/pause/pause_manager.h"
#include "core/text/invariant.h"
#include "engine/base/strings.h"
#include "telemetry/orvik_telemetry.h"

#include <map>

namespace {

// These names are keys in saved data. After a rename, timers saved earlier would no longer supply
// the field.
constexpr const char* EVENT_NAME = "EVENT_NAME";
constexpr const char* ACCUMULATED_TIME = "ACCUMULATED_TIME";
constexpr const char* PARAMETERS_JSON = "PARAMETERS_JSON";
// In seconds, and inclusive: a frame of 1.0 still counts, one of 1.2 is reported instead.
constexpr float LONGEST_COUNTED_FRAME = 1.0f;

} // namespace

TelemetryTimer::TelemetryTimer(std::string eventName, std::string parametersJson, std::string eventId)
    : m_EventName(std::move(eventName)), m_EventId(std::move(eventId)), m_ParametersJson(std::move(parametersJson)) {}

// With `reset` false the time goes on from where it stopped.
void TelemetryTimer::Start(bool reset) {
    if (reset) {
        Reset();
    }
    // Must follow the reset, which also stops the timer.
    m_IsStarted = true;
}

void TelemetryTimer::Reset() {
    m_AccumulatedTime = 0.0f;
    Stop();
}

void TelemetryTimer::Update(float realFrameSeconds) {
    if (!m_IsStarted || (m_IsHandlingPauseManager && PauseManager::IsPaused())) {
        return;
    }
    if (realFrameSeconds <= LONGEST_COUNTED_FRAME) {
        m_AccumulatedTime += realFrameSeconds;
        return;
    }
    OrvikTelemetry::LogEvent("DEBUG.Timer.DeltaTime", {{"AccumulatedTime", Invariant::ToString(m_AccumulatedTime)},
                                                       {"UnscaledDeltaTime", Invariant::ToString(realFrameSeconds)},
                                                       {"EventName", m_EventName}});
}

// Whether the timer is running is not stored, so a restored one stands still until Start is
// called.
TablePtr TelemetryTimer::ToHashtable() const {
    return MakeTable({{EVENT_NAME, m_EventName},
                      {ACCUMULATED_TIME, m_AccumulatedTime},
                      {PARAMETERS_JSON, m_ParametersJson},
                      {EVENT_ID, m_EventId}});
}

void TelemetryTimer::FromHashtable(const LooseTable& table) {
    using HashtableExtensions::GetValue;
    // The current value serves as the default for a missing key.
    m_EventName = GetValue<std::string>(table, EVENT_NAME, m_EventName);
    m_AccumulatedTime = GetValue<float>(table, ACCUMULATED_TIME, m_AccumulatedTime);
    m_ParametersJson = GetValue<std::string>(table, PARAMETERS_JSON, m_ParametersJson);
    m_EventId = GetValue<std::string>(table, EVENT_ID, m_EventId);
}

TelemetryParameters TelemetryTimer::ParametersDictionary() const {
    const TablePtr table = OrvikJsonExtensions::hashtableFromJson(m_ParametersJson);
    TelemetryParameters parameters;
    for (const auto& [key, value] : *table) {
        // Null entries are left out, as they have no text to convert.
        if (!value.IsNull()) {
            parameters[key] = value.As<std::string>();
        }
    }
    return parameters;
}

std::string TelemetryTimer::ParametersString() const {
    const TelemetryParameters parameters = ParametersDictionary();
    std::vector<std::string> entries;
    // Copying into a std::map is what sorts the entries by key.
    for (const auto& [key, value] : std::map(parameters.begin(), parameters.end())) {
        if (key != EVENT_ID) {
            entries.push_back(fmt::format("{}: {}", key, value));
        }
    }
    return Strings::Join(entries, "; ");
}
