/*
 * Collects records in a queue and posts them as one JSON body at the end of a frame. Events and
 * property changes become records, which Record stamps with kind and time; SendWaitingRecords
 * posts the queue inside the envelope filled during set-up, and OnResponse decides whether those
 * records leave the queue or stay for another attempt. The count of records under way links the
 * two and holds back a second request.
 */
#include "telemetry/analytics/analytics_client.h"

#include "core/json/orvik_json.h"
#include "core/logging/deorvik.h"
#include "engine/platform/http.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"

namespace {

constexpr std::string_view LOG_TAG = "Analytics";
constexpr size_t MOST_WAITING_RECORDS = 1000;
constexpr double RETRY_SECONDS = 30.0;
constexpr float TIMEOUT_SECONDS = 20.0f;
constexpr int FIRST_SERVER_ERROR = 500;

} // namespace

AnalyticsClient& AnalyticsClient::Instance() {
    return PerApp<AnalyticsClient>::Get();
}

void AnalyticsClient::SetTrackingOptions(const OrderedMap<std::string, bool>& options) {
    const TablePtr table = MakeTable();
    for (const auto& [name, isWithheld] : options) {
        table->Set(name, isWithheld);
    }
    m_Envelope.Set("trackingOptions", table);
}

// TrackSessionEvents has to come first, because the closing call to OnPauseChanged records the
// first session start only when tracking is already on.
void AnalyticsClient::Initialize(const std::string& apiKey, const std::optional<std::string>& userId) {
    m_Envelope.Set("apiKey", apiKey);
    if (userId) {
        m_Envelope.Set("userId", *userId);
    }
    FramePhase(eFramePhase::END_OF_FRAME).Add(this, &AnalyticsClient::SendWaitingRecords);
    Application::Current().PauseChanged.Add(this, &AnalyticsClient::OnPauseChanged);
    OnPauseChanged(false);
}

void AnalyticsClient::LogEvent(const std::string& eventName, const TelemetryParameters& parameters) {
    Record("event", {{"name", eventName},
                     {"parameters", AnalyticsExtension::ToObjValue(parameters)},
                     {"userProperties", m_UserProperties}});
}

// Compares each value with the one last passed in, so repeated calls with equal values add no
// record. A name missing from the argument keeps its earlier value here.
void AnalyticsClient::SetUserProperties(const TelemetryParameters& properties) {
    const TablePtr changed = MakeTable();
    for (const auto& [name, value] : properties) {
        if (m_UserProperties.Get(name) != Boxed(value)) {
            m_UserProperties.Set(name, value);
            changed->Set(name, value);
        }
    }
    if (!changed->empty()) {
        Record("set", {{"userProperties", changed}});
    }
}

void AnalyticsClient::SetUserPropertyOnce(const std::string& name, const std::string& value) {
    Record("setOnce", {{"name", name}, {"value", value}});
}

void AnalyticsClient::AddUserProperty(const std::string& name, const Boxed& amount) {
    Record("add", {{"name", name}, {"value", amount}});
}

void AnalyticsClient::AppendUserProperty(const std::string& name, const Boxed& value) {
    Record("append", {{"name", name}, {"value", value}});
}

void AnalyticsClient::Record(std::string_view kind, LooseTable::Entries entries) {
    // An address that has not been set yet lets records through, so those made during start-up
    // wait for SetServerUrl. At 1000 waiting records new ones are dropped and the older ones stay.
    if (m_ServerUrl == "" || m_Waiting.size() >= MOST_WAITING_RECORDS) {
        return;
    }
    const TablePtr record = MakeTable(entries);
    record->Set("kind", kind);
    record->Set("time", WallClock::UtcNow().UnixSeconds());
    m_Waiting.emplace_back(record);
    if (m_IsLogging) {
        Deorvik::LogFormat(LOG_TAG, "Recorded {} {}", kind, record->Get("name").ToString());
    }
}

void AnalyticsClient::OnPauseChanged(bool isPaused) {
    if (m_TracksSessions) {
        Record(isPaused ? "sessionEnd" : "sessionStart", {});
    }
}

void AnalyticsClient::SendWaitingRecords() {
    if (m_ServerUrl.value_or("").empty() || m_Waiting.empty() || m_SendingCount > 0 ||
        Time::RealNow() < m_NextAttempt) {
        return;
    }
    LooseTable body = m_Envelope;
    body.Set("records", m_Waiting);
    // Records added while the request runs land behind this count. With 3 sent and 2 added since,
    // OnResponse erases the first 3 and the other 2 go out next.
    m_SendingCount = m_Waiting.size();
    Http::Send({.url = *m_ServerUrl,
                .method = "POST",
                .headers = {{"Content-Type", "application/json"}},
                .body = OrvikJson::jsonEncode(body),
                .timeoutSeconds = TIMEOUT_SECONDS},
               {this, &AnalyticsClient::OnResponse});
}

void AnalyticsClient::OnResponse(const HttpResponse& response) {
    // Setting the count back to 0 lets a later request start, after success and failure alike.
    const auto sent = static_cast<std::ptrdiff_t>(std::exchange(m_SendingCount, 0));
    if (m_IsLogging && response.Failed()) {
        Deorvik::LogWarningFormat(LOG_TAG, "Could not send {} records: {}", sent, response.error);
    }
    // Records that the server refused would be refused again.
    if (response.isNetworkError || response.status >= FIRST_SERVER_ERROR) {
        // The records stay at the front of the queue, so they keep their order and go out again
        // with any newer ones, 30 seconds from now at the earliest.
        m_NextAttempt = Time::RealNow() + RETRY_SECONDS;
        return;
    }
    m_Waiting.erase(m_Waiting.begin(), m_Waiting.begin() + sent);
}

TablePtr AnalyticsExtension::ToObjValue(const TelemetryParameters& parameters) {
    TablePtr table = MakeTable();
    for (const auto& [name, value] : parameters) {
        table->Set(name, value);
    }
    return table;
}
