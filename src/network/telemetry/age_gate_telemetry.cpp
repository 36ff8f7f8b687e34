/*
 * Collects named values about parental gates and turns them into telemetry events. The values stay
 * in one store per app, filled by the gate view's notes and by direct calls, and last from one
 * event to the next until ClearProperties. Each event method empties the shared event, fills in
 * defaults, copies the keys it wants from the store and logs the result. A value must therefore be
 * stored before the method that reports it runs.
 */
#include "network/telemetry/age_gate_telemetry.h"

#include "core/timing/duration_tracker.h"
#include "engine/base/per_app.h"
#include "network/core/apps/apps_query_service.h"
#include "settings/age_gates/age_gate_telemetry_events.h"
#include "settings/age_gates/age_gate_view.h"
#include "telemetry/orvik_telemetry.h"

#include <cmath>
#include <map>

#include <fmt/format.h>

namespace {

constexpr std::string_view ATTEMPT_EVENT = "AttemptGate";
constexpr std::string_view APP_NAME = "app_name";
constexpr std::string_view APP_CURRENTLY_INSTALLED = "app_currently_installed";

constexpr std::string_view OPEN_GATE_EVENT = "OpenGate";
constexpr std::string_view CLOSE_GATE_EVENT = "CloseGate";
constexpr std::string_view OPEN_EXIT_GATE_EVENT = "OpenExitGate";
constexpr std::string_view CLOSE_EXIT_GATE_EVENT = "CloseExitGate";

// The values persist between events, while the event is a scratch copy that each logging method
// clears and fills again. The timer spans OpenGate to CloseGate.
struct Properties {
    std::map<std::string, std::string, std::less<>> values;
    TelemetryParameters event;
    DurationTracker gateTimer;
};

Properties& State() {
    return PerApp<Properties>::Get();
}

void Default(std::string_view key, std::string_view value) {
    // A value stored as empty counts as unset and is replaced. The default goes into the store, so
    // later events see it too until it is overwritten or cleared.
    if (AgeGateTelemetry::Property(key).empty()) {
        AgeGateTelemetry::AddProperty(key, value);
    }
}

void CopyAll(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        AgeGateTelemetry::AddEventProperty(key);
    }
}

void SetInstalled() {
    const std::string app = AgeGateTelemetry::Property(APP_NAME);
    AgeGateTelemetry::AddProperty(APP_CURRENTLY_INSTALLED,
                                  !app.empty() && AgeGateTelemetry::IsAppInstalled(app) ? "true" : "false");
    AgeGateTelemetry::AddEventProperty(APP_CURRENTLY_INSTALLED);
}

void LogGateEvent(std::string_view name) {
    OrvikTelemetry::LogEvent(name, State().event);
}

/// The gate's own words for how it ended.
std::string_view CloseReason(OrvikStudios::AgeGates::eResult result) {
    using OrvikStudios::AgeGates::eResult;
    using OrvikStudios::AgeGates::Telemetry::TelemetryEvents;
    // Without a default case, CANCELLED and any value outside the enumeration both end at the
    // return below.
    switch (result) {
    case eResult::SUCCESS:
        return TelemetryEvents::SUCCESS;
    case eResult::FAILED:
        return TelemetryEvents::FAILED;
    case eResult::CANCELLED:
        break;
    }
    return TelemetryEvents::CANCELED;
}

void OnGateClosed(OrvikStudios::AgeGates::eResult result) {
    // The reason has to be stored first, because CloseGate copies it into the event.
    AgeGateTelemetry::AddProperty("close_reason", CloseReason(result));
    AgeGateTelemetry::CloseGate();
}

} // namespace

void AgeGateTelemetry::AddProperty(std::string_view key, std::string_view value) {
    State().values.insert_or_assign(std::string(key), std::string(value));
}

std::string AgeGateTelemetry::Property(std::string_view key) {
    const Properties& properties = State();
    // The map's transparent comparison finds a string_view key without building a string.
    const auto found = properties.values.find(key);
    return found == properties.values.end() ? std::string() : found->second;
}

void AgeGateTelemetry::ClearProperties() {
    State().values.clear();
}

void AgeGateTelemetry::AddEventProperty(std::string_view key) {
    const std::string value = Property(key);
    State().event.insert_or_assign(std::string(key), value.empty() ? std::string(UNKNOWN) : value);
}

bool AgeGateTelemetry::IsAppInstalled(std::string_view code) {
    return AppFilter::IsAppInstalled(code);
}

void AgeGateTelemetry::OnApplicationLaunch() {
    using OrvikStudios::AgeGates::AgeGateView;
    // Named by their functions, so that a second launch of the same app finds them there and adds none twice.
    AgeGateView::GateOpened().Add(Callback<>(&AgeGateTelemetry::OpenGate));
    AgeGateView::GateClosed().Add(Callback<OrvikStudios::AgeGates::eResult>(&OnGateClosed));
    AgeGateView::GatePropertyNoted().Add(Callback<std::string_view, std::string_view>(&AddProperty));
    AgeGateView::GateAttempted().Add(Callback<>(&AttemptAgeGate));
}

void AgeGateTelemetry::OpenGate() {
    Properties& state = State();
    state.event.clear();
    // CloseGate reads this timer, so the duration counts from the latest opening.
    state.gateTimer.Begin();
    CopyAll({"entry_point", "entry_point_details", "layout", "type", "is_rewarded"});
    LogGateEvent(OPEN_GATE_EVENT);
}

void AgeGateTelemetry::CloseGate() {
    Properties& state = State();
    state.event.clear();
    // The fraction is cut off, not rounded: 12.7 is reported as 12. The result replaces any
    // duration noted earlier.
    AddProperty("duration", fmt::format("{}", std::trunc(state.gateTimer.End())));
    Default("attempts", "0");
    CopyAll({"entry_point", "entry_point_details", "layout", "type", "is_rewarded", "attempts", "duration",
             "close_reason"});
    LogGateEvent(CLOSE_GATE_EVENT);
}

void AgeGateTelemetry::OpenExitGate() {
    State().event.clear();
    CopyAll({"entry_point", "entry_point_details", APP_NAME, "hub_type", "creative_name"});
    SetInstalled();
    LogGateEvent(OPEN_EXIT_GATE_EVENT);
}

void AgeGateTelemetry::CloseExitGate() {
    State().event.clear();
    // Stored before the copying below, so an unset position is reported as "0" and not as
    // "Unknown".
    Default("parent_position_number", "0");
    CopyAll({"entry_point", "entry_point_details", APP_NAME, "hub_type", "creative_name"});
    Default("attempts", "0");
    CopyAll({"attempts", "attempt1_correct_answer", "attempt1_images", "attempt2_correct_answer", "attempt2_images",
             "parent_position_number"});
    SetInstalled();
    // The exit gate does not use the timer: both values are whatever was last stored under these
    // keys.
    CopyAll({"duration", "close_reason"});
    LogGateEvent(CLOSE_EXIT_GATE_EVENT);
}

void AgeGateTelemetry::AttemptAgeGate() {
    State().event.clear();
    // These defaults come before the copying, which would otherwise report "Unknown". Keys without
    // a default here, such as gate_type and attempt_result, still do when unset.
    Default("attempts", "0");
    Default("entry_point_details", NOT_APPLICABLE);
    for (const std::string_view key :
         {"attempt_images", "attempt_correct_answer", "hub_type", "creative_name", "app_name"}) {
        Default(key, NOT_CROSS_PROMO);
    }
    // The settings are no app of the network, so whether it is installed means nothing there.
    const std::string app = Property(APP_NAME);
    // There are three outcomes: "N/A" for the settings, otherwise "true" or "false" by the
    // installed check.
    AddProperty(APP_CURRENTLY_INSTALLED, app == SETTINGS_APP_NAME ? NOT_APPLICABLE
                                         : IsAppInstalled(app)    ? "true"
                                                                  : "false");
    for (const std::string_view key : ATTEMPT_PROPERTIES) {
        AddEventProperty(key);
    }
    LogGateEvent(ATTEMPT_EVENT);
}
