#pragma once

#include "engine/base/event.h"
#include "engine/platform/date_time.h"
#include "telemetry/timed_events/telemetry_timer.h"
#include "telemetry/timed_events/timed_events_logger.h"

/// Times named events for a service that cannot do so itself. Running timers are saved every few seconds, so that
/// those of an interrupted run still reach the listeners in the next.
class TimedEventsManager : public Referable {
public:
    using Timers = OrderedMap<std::string, std::shared_ptr<TelemetryTimer>>;

    static constexpr std::string_view DEFAULT_KEY = "TimedTelemetryEvents";
    static constexpr float DEFAULT_AUTO_SAVE_INTERVAL = 5.0f;

    Event<const TelemetryTimer&> OnEventEnded;
    Event<> OnLoadValidationFailed;

    /// Flushes the timers saved under that key to the CSV log.
    static std::unique_ptr<TimedEventsManager> Create(std::string_view saveManagerKey = DEFAULT_KEY);
    static std::string GetParametersString(const TelemetryParameters& parameters);

    /// Ends a running event of that name first.
    void StartTimedEvent(const std::string& eventName, TelemetryParameters parameters = {});
    /// An event still below the flush threshold is kept, and resumes when it is started again.
    void EndTimedEvent(const std::string& eventName, const TelemetryParameters& parameters = {});
    /// Hands the timer to the listeners; a running one then counts from zero, a stopped one is removed.
    void FlushTimedEvent(const std::string& eventName);
    void RemoveTimedEvent(const std::string& eventName) { m_EventTimers.erase(eventName); }
    void FlushSavedTimers();
    void ClearTimers();

    void SaveTimers(const std::string& key, const Timers& timers) const;
    /// None at all when the saved text was altered.
    Timers LoadTimers(const std::string& key) const;

    std::string GetSessionId() const;
    std::string GetEventId(std::string_view sessionId);
    std::string TimerValidationHashKey() const { return m_SaveManagerKey + "Validation"; }
    static std::string TimerValidationHashSalt();

    TimedEventsLogger& Logger() { return m_Logger; }
    bool IsLoggingEnabled() const { return m_Logger.IsEnabled(); }
    void SetLoggingEnabled(bool isEnabled) { m_Logger.SetEnabled(isEnabled); }
    bool IsDebugEnabled() const { return m_IsDebugEnabled; }
    void SetDebugEnabled(bool isEnabled) { m_IsDebugEnabled = isEnabled; }
    bool IsHandlingPauseManager() const { return m_IsHandlingPauseManager; }
    void SetIsHandlingPauseManager(bool isHandling) { m_IsHandlingPauseManager = isHandling; }
    bool IsPaused() const { return m_IsPaused; }
    void SetPaused(bool isPaused) { m_IsPaused = isPaused; }
    float AutoSaveInterval() const { return m_AutoSaveInterval; }
    void SetAutoSaveInterval(float seconds) { m_AutoSaveInterval = seconds; }
    // For these two, 0 is off.
    float AutoFlushInterval() const { return m_AutoFlushInterval; }
    void SetAutoFlushInterval(float seconds) { m_AutoFlushInterval = seconds; }
    float FlushThreshold() const { return m_FlushThreshold; }
    void SetFlushThreshold(float seconds) { m_FlushThreshold = seconds; }

private:
    explicit TimedEventsManager(std::string_view saveManagerKey);

    void Update();
    void FlushAndSave();
    std::shared_ptr<TelemetryTimer> Find(const std::string& eventName) const;
    void DebugLog(std::string_view message) const;

    Timers m_EventTimers;
    std::string m_SaveManagerKey;
    TimedEventsLogger m_Logger;
    DateTime m_InitializationTime;
    std::string m_SessionId;
    int m_EventCount = 0;
    double m_LastUpdateTime = 0.0;
    bool m_IsDebugEnabled = false;
    bool m_IsHandlingPauseManager = false;
    bool m_IsPaused = false;
    float m_AutoSaveInterval = DEFAULT_AUTO_SAVE_INTERVAL;
    float m_AutoSaveTimer = 0.0f;
    float m_AutoFlushInterval = 0.0f;
    float m_AutoFlushTimer = 0.0f;
    float m_FlushThreshold = 0.0f;
};
