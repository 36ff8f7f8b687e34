/*
 * Runs a set of named timers, counts them once per frame and reports finished ones through
 * OnEventEnded, to which the CSV logger is subscribed. Ending, auto-flush and threshold all lead
 * to FlushTimedEvent, which removes a stopped timer and restarts a running one. The set is saved
 * periodically as JSON with a digest, and a new manager loads, reports and clears what the
 * previous run left. Listeners may start or end events, so loops that flush work on copies.
 */
#include "telemetry/timed_events/timed_events_manager.h"

#include "core/json/orvik_json.h"
#include "core/logging/deorvik.h"
#include "core/pause/pause_manager.h"
#include "core/text/invariant.h"
#include "core/timing/update_runner.h"
#include "engine/base/strings.h"
#include "engine/platform/app_info.h"
#include "engine/platform/crypto.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/encoding.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/frame.h"
#include "persistence/save/save_manager.h"
#include "telemetry/orvik_telemetry.h"
#include "telemetry/orvik_telemetry_wrapper_configuration.h"

namespace {

constexpr std::string_view LOG_TAG = "TimedEventsManager";

std::string Digest(const std::string& text) {
    return Encoding::ToUpperHex(Crypto::Md5(text));
}

/// Adds the frame to `elapsed`, and starts it over once it reaches `interval`.
bool IsDue(float& elapsed, float interval) {
    elapsed += Time::Delta();
    if (elapsed < interval) {
        return false;
    }
    // The surplus is dropped: with an interval of 5, a frame that brings the sum to 5.03 starts
    // the next round at 0, not 0.03.
    elapsed = 0.0f;
    return true;
}

} // namespace

// The session id is computed from m_InitializationTime, so that member must stay declared before
// m_SessionId. The save key also names the CSV file.
TimedEventsManager::TimedEventsManager(std::string_view saveManagerKey)
    : m_SaveManagerKey(saveManagerKey),
      m_Logger(saveManagerKey),
      m_InitializationTime(WallClock::LocalNow()),
      m_SessionId(GetSessionId()),
      m_LastUpdateTime(Time::RealNow()) {}

std::unique_ptr<TimedEventsManager> TimedEventsManager::Create(std::string_view saveManagerKey) {
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<TimedEventsManager> manager(new TimedEventsManager(saveManagerKey));
    UpdateRunner::UpdateCallback().Add(manager.get(), &TimedEventsManager::Update);
    manager->OnEventEnded.Add(&manager->m_Logger, &TimedEventsLogger::LogEvent);
    // Comes after the logger has subscribed; otherwise the recovered timers would be removed
    // without reaching the log.
    manager->FlushSavedTimers();
    return manager;
}

// Unlike TelemetryTimer::ParametersString, this keeps the table's own order and includes the event
// id.
std::string TimedEventsManager::GetParametersString(const TelemetryParameters& parameters) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : parameters) {
        entries.push_back(fmt::format("{}: {}", key, value));
    }
    return Strings::Join(entries, ", ");
}

// Leads to a resumed or a new timer. If ending the old event leaves it in the set because it is
// below the flush threshold, that timer goes on with its time, id and first parameters. Otherwise
// a new timer starts at zero.
void TimedEventsManager::StartTimedEvent(const std::string& eventName, TelemetryParameters parameters) {
    if (eventName.empty()) {
        return;
    }
    EndTimedEvent(eventName);
    if (const auto timer = Find(eventName)) {
        timer->Start(false);
        DebugLog(fmt::format("Resumed timed event \"{}\" ({:.6f})...", eventName, timer->AccumulatedTime()));
        return;
    }
    const std::string eventId = GetEventId(m_SessionId);
    // Added before the encoding, so that the id is also part of the parameters' JSON text.
    parameters[TelemetryTimer::EVENT_ID] = eventId;
    const auto timer =
        std::make_shared<TelemetryTimer>(eventName, OrvikJsonExtensions::toJson(parameters).value(), eventId);
    timer->Start(true);
    m_EventTimers[eventName] = timer;
    DebugLog(fmt::format("Started timed event \"{}\" ({})", eventName, GetParametersString(parameters)));
}

// The time decides the outcome. With a threshold of 10 and a cutoff of 3600, 4 seconds are kept
// for a later start, 25 are flushed, and 4000 are dropped with an error and never reach the
// listeners. With a threshold of 0, no time is too short.
void TimedEventsManager::EndTimedEvent(const std::string& eventName, const TelemetryParameters& parameters) {
    const auto timer = Find(eventName);
    if (!timer) {
        return;
    }
    // Stopping comes first, because FlushTimedEvent would restart a running timer instead of
    // removing it.
    timer->Stop();
    const float time = timer->AccumulatedTime();
    if (const int cutoff = OrvikTelemetry::Configuration().TimerCutoff(); time > static_cast<float>(cutoff)) {
        Deorvik::LogError(fmt::format("Removed timed event {} (over cutoff: {} / {}).", eventName,
                                      Invariant::ToString(time), cutoff));
        RemoveTimedEvent(eventName);
    } else if (time < m_FlushThreshold) {
        DebugLog(fmt::format("Ended timed event \"{}\" without flush (below threshold: {:.6f} / {:.6f}).", eventName,
                             time, m_FlushThreshold));
    } else {
        FlushTimedEvent(eventName);
        DebugLog(fmt::format("Ended timed event \"{}\" ({:.6f}).", timer->EventName(), time));
    }
}

void TimedEventsManager::FlushTimedEvent(const std::string& eventName) {
    const auto timer = Find(eventName);
    if (!timer) {
        return;
    }
    // The local shared pointer keeps the timer alive even if a listener removes the event.
    OnEventEnded.Raise(*timer);
    DebugLog(fmt::format("Flushed timed event \"{}\" ({:.6f}).", eventName, timer->AccumulatedTime()));
    if (timer->IsStarted()) {
        // Only the time is reset; later flushes of this run carry the same event id and
        // parameters.
        timer->Start(true);
    } else {
        RemoveTimedEvent(eventName);
    }
}

void TimedEventsManager::FlushSavedTimers() {
    // Loaded timers are not started, so the flush below reports and removes them.
    for (const auto& [eventName, timer] : LoadTimers(m_SaveManagerKey)) {
        m_EventTimers.emplace(eventName, timer);
    }
    FlushAndSave();
}

void TimedEventsManager::FlushAndSave() {
    if (!m_EventTimers.empty()) {
        DebugLog(fmt::format("Flushing {} timed events...", m_EventTimers.size()));
    }
    // Iterates over a copy, since FlushTimedEvent erases stopped timers from the set.
    for (const auto& [eventName, timer] : Timers(m_EventTimers)) {
        FlushTimedEvent(eventName);
    }
    // Saving after the flush keeps reported time from being loaded and reported again in the next
    // run.
    SaveTimers(m_SaveManagerKey, m_EventTimers);
}

// Discards the timers without telling the listeners, and overwrites the saved set too.
void TimedEventsManager::ClearTimers() {
    m_EventTimers.clear();
    SaveTimers(m_SaveManagerKey, m_EventTimers);
}

// An empty set is written as well, which replaces timers saved earlier.
void TimedEventsManager::SaveTimers(const std::string& key, const Timers& timers) const {
    LooseTable table;
    for (const auto& [eventName, timer] : timers) {
        table.Set(eventName, timer->ToHashtable());
        DebugLog(fmt::format("Saved timed event \"{}\" ({:.6f}).", eventName, timer->AccumulatedTime()));
    }
    const std::string json = OrvikJson::jsonEncode(table).value();
    SaveManager::Instance().Save(key, json);
    // The digest covers the salt and the exact JSON text, so both entries have to be written
    // together: LoadTimers rejects a text whose digest does not match.
    SaveManager::Instance().Save(TimerValidationHashKey(), Digest(TimerValidationHashSalt() + json));
    if (!timers.empty()) {
        DebugLog(fmt::format("Saved {} timed events.", timers.size()));
    }
}

TimedEventsManager::Timers TimedEventsManager::LoadTimers(const std::string& key) const {
    SaveManager& saves = SaveManager::Instance();
    const std::string json = saves.Load(key, "");
    const std::string validation = saves.Load(TimerValidationHashKey(), "");
    // With nothing saved there is nothing to verify, so a first run does not count as a failed
    // validation.
    if (!json.empty() && !Strings::EqualsIgnoringCase(validation, Digest(TimerValidationHashSalt() + json))) {
        DebugLog("Failed to load timed events.");
        OrvikTelemetry::LogDebug("Failed to load timed events. Invalid hash.");
        OnLoadValidationFailed.Raise();
        return {};
    }
    const TablePtr table = OrvikJsonExtensions::hashtableFromJson(json);
    Timers timers;
    for (const auto& [eventName, entry] : *table) {
        // Entries that are not tables are skipped.
        if (const TablePtr fields = entry.Table()) {
            // The key supplies the name in case the saved fields lack one.
            const auto timer = std::make_shared<TelemetryTimer>(eventName, "");
            timer->FromHashtable(*fields);
            timers[eventName] = timer;
            DebugLog(fmt::format("Loaded timed event \"{}\" ({:.6f}).", eventName, timer->AccumulatedTime()));
        }
    }
    if (!timers.empty()) {
        DebugLog(fmt::format("Loaded {} timed events.", timers.size()));
    }
    return timers;
}

std::string TimedEventsManager::GetSessionId() const {
    constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    // Milliseconds since the default DateTime, scaled below to ticks: 5 ms become 50,000. The
    // construction time is used, not the time of the call.
    const int64_t milliseconds = m_InitializationTime.UnixMilliseconds() - DateTime().UnixMilliseconds();
    return Digest(DeviceFacts::Current().identifier + std::to_string(milliseconds * TICKS_PER_MILLISECOND));
}

std::string TimedEventsManager::GetEventId(std::string_view sessionId) {
    // The first event gets the suffix "_0". The count starts over with each manager, so the
    // session part has to tell runs apart.
    return fmt::format("{}_{}", sessionId, m_EventCount++);
}

// Has to be the same when saving and when loading; if it changes between runs, the timers saved
// before are rejected.
std::string TimedEventsManager::TimerValidationHashSalt() {
    return AppInfo::IDENTIFIER;
}

void TimedEventsManager::Update() {
    // Not the frame clock's own delta, which hides how long a stall was.
    const auto realFrameSeconds =
        static_cast<float>(Time::RealNow() - std::exchange(m_LastUpdateTime, Time::RealNow()));
    // Stands before the pause check, so saving goes on while the manager is paused.
    if (IsDue(m_AutoSaveTimer, m_AutoSaveInterval)) {
        SaveTimers(m_SaveManagerKey, m_EventTimers);
    }
    // m_LastUpdateTime has already moved on, so paused time is not added in one lump afterwards.
    if (m_IsPaused || (m_IsHandlingPauseManager && PauseManager::IsPaused())) {
        return;
    }
    // The saved timers are not read again: one that has ended since it was saved would be reported twice.
    if (m_AutoFlushInterval > 0.0f && IsDue(m_AutoFlushTimer, m_AutoFlushInterval)) {
        // Running timers are reported in slices and go on from zero; stopped ones kept below the
        // threshold are reported and removed.
        FlushAndSave();
    }
    // Flushed after the pass, so that a listener that starts or ends timers does not change the set being counted.
    std::vector<std::string> thresholdedTimers;
    for (const auto& [eventName, timer] : Timers(m_EventTimers)) {
        timer->Update(realFrameSeconds);
        // With a threshold of 10, a running timer that reaches 10.02 is flushed and counts from
        // zero again.
        if (m_FlushThreshold > 0.0f && timer->AccumulatedTime() > m_FlushThreshold) {
            thresholdedTimers.push_back(eventName);
        }
    }
    for (const std::string& eventName : thresholdedTimers) {
        // If a listener has meanwhile removed one of these events, the call finds no timer and
        // does nothing.
        FlushTimedEvent(eventName);
    }
}

// Returns shared ownership, so callers can go on using a timer after its removal from the set;
// null when the name is unknown.
std::shared_ptr<TelemetryTimer> TimedEventsManager::Find(const std::string& eventName) const {
    const auto entry = m_EventTimers.find(eventName);
    return entry != m_EventTimers.end() ? entry->second : nullptr;
}

void TimedEventsManager::DebugLog(std::string_view message) const {
    if (m_IsDebugEnabled) {
        Deorvik::LogFormat(LOG_TAG, "[{}] {}", m_SaveManagerKey, message);
    }
}
