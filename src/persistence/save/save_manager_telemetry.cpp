/*
 * Turns save faults and install milestones into telemetry. Faults all pass through SendEvent,
 * which adds the event type; the milestones use keys in SaveManager to remember what has been
 * logged.
 */
#include "persistence/save/save_manager_telemetry.h"

#include "core/clock/validated_time.h"
#include "engine/base/enum_names.h"
#include "engine/platform/encoding.h"
#include "persistence/save/invalid_signature_exception.h"
#include "persistence/save/save_manager.h"
#include "telemetry/orvik_telemetry.h"

namespace SaveManagerTelemetry {
namespace {

constexpr std::string_view DATE_FORMAT = "dd/MM/yyyy";
// Stands in for a missing value, so that it differs from an empty one in the report.
constexpr const char* ABSENT = "null";

// The day is taken in UTC, so near midnight it can differ from the local date.
std::string Today() {
    return ValidatedTime::UtcTime().ToString(DATE_FORMAT);
}

} // namespace

// The map is taken by value because the type is added to it; an "eventType" entry from the caller
// is replaced.
void SendEvent(std::string_view logType, eEventType eventType, std::map<std::string, std::string> parameters) {
    parameters["eventType"] = EnumName(eventType);
    OrvikTelemetry::LogDebug(logType, TelemetryParameters(parameters.begin(), parameters.end()));
}

void SendException(std::string_view logType, eEventType eventType, const std::exception& exception) {
    SendEvent(logType, eventType, {{"EXCEPTION", exception.what()}});
}

// Digests are sent as Base64, as their raw bytes need not be readable text.
void SendException(std::string_view logType, const InvalidSignatureException& exception) {
    const std::optional<std::string>& expected = exception.ExpectedSignature();
    SendEvent(logType, eEventType::MISMATCHED_HASH,
              {{"expectedSignature", expected ? Encoding::ToBase64(*expected) : ABSENT},
               {"signature", Encoding::ToBase64(exception.Signature())},
               {"signedData", exception.SignedData().value_or(ABSENT)}});
}

void SendFirstLaunchEvent() {
    SaveManager* saves = SaveManager::Find();
    // IsFirstLaunch stays true for the whole run, so the saved key is what stops a second call in
    // the same run.
    if (saves == nullptr || !saves->IsFirstLaunch() || saves->ContainsKey(FIRST_LAUNCH_EVENT)) {
        return;
    }
    // Saved first: logging may start the telemetry, which asks for this event too.
    saves->Save(FIRST_LAUNCH_EVENT, false);
    OrvikTelemetry::LogEvent(FIRST_LAUNCH_EVENT, {{FIRST_LAUNCH_DATE_KEY, Today()}});
}

void LogNewInstall() {
    SaveManager& saves = SaveManager::Instance();
    if (saves.ContainsKey(NEW_INSTALL_KEY)) {
        return;
    }
    saves.AddCloudKey(NEW_INSTALL_KEY, false);
    // The key is not in the preferences here, but false can still come from an override or the
    // signed file, and that counts as a reinstall.
    if (!saves.Load(NEW_INSTALL_KEY, true)) {
        OrvikTelemetry::LogEvent(REINSTALL_EVENT, {{REINSTALL_DATE_KEY, Today()}});
        return;
    }
    // Leaves the key in a store, so the next call finds it and returns early.
    saves.Save(NEW_INSTALL_KEY, false);
    saves.SyncCloudService();
    OrvikTelemetry::LogEvent(NEW_INSTALL_EVENT, {{NEW_INSTALL_DATE_KEY, Today()}});
}

} // namespace SaveManagerTelemetry
