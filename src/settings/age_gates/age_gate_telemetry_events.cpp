/*
 * Reports the outcome of a gate in two forms: an event whose dotted name carries the details, and
 * an event named after the context, with the details as parameters. LogResult maps the result to
 * its reported word and sends both through LogResultEvent. After the first age-entry gate it also
 * reports whether the player counts as underage.
 */
#include "settings/age_gates/age_gate_telemetry_events.h"

#include "ads/advertisement_helper.h"
#include "persistence/save/save_manager.h"
#include "telemetry/orvik_telemetry.h"
#include "telemetry/telemetry_event.h"

#include <fmt/format.h>

namespace OrvikStudios::AgeGates::Telemetry {

void TelemetryEvents::LogResult(const std::string& contextName, const std::string& location, eChallengeType type,
                                eResult result, int failedAttempts, const std::string& telemetryLocation) {
    std::string_view name;
    switch (result) {
    case eResult::SUCCESS:
        name = SUCCESS;
        break;
    case eResult::FAILED:
        name = FAILED;
        break;
    case eResult::CANCELLED:
        name = CANCELED;
        break;
    }
    if (!name.empty()) {
        LogResultEvent(contextName, location, type, std::string(name), failedAttempts, telemetryLocation);
    }
    SaveManager& save = SaveManager::Instance();
    // The test is whether the key exists, not its value, and a cancelled or failed age gate counts
    // too. The key is saved before the events go out.
    if (type == eChallengeType::AGE && !save.ContainsKey(MIXED_GATE_TELEMETRY_SENT)) {
        save.Save(MIXED_GATE_TELEMETRY_SENT, true);
        LogMixedGateEvents();
    }
}

void TelemetryEvents::LogResultEvent(const std::string& contextName, const std::string& location, eChallengeType type,
                                     const std::string& result, int failedAttempts,
                                     const std::string& telemetryLocation) {
    // A context such as "ShopAgeGate" is shortened to "AgeGate", so such results gather under one
    // name; "Shop" stays as it is.
    TelemetryEvent event(contextName.find(CONTEXT_NAME) != std::string::npos ? std::string(CONTEXT_NAME) : contextName);
    if (!location.empty()) {
        event.AddParameter(std::string(LOCATION), location);
    }
    if (!result.empty()) {
        event.AddParameter(std::string(RESULT), result);
    }
    event.AddParameter(std::string(FAILED_ATTEMPTS), std::to_string(failedAttempts));
    event.AddParameter(std::string(CHALLENGE), ChallengeTypeName(type));
    // The dot belongs to the prefix, so an empty location leaves none at the front: "Shop" gives a
    // name starting "Shop.AgeGate.", an empty one "AgeGate.".
    const std::string prefix = telemetryLocation.empty() ? std::string() : telemetryLocation + ".";
    OrvikTelemetry::LogEvent(fmt::format("{0}AgeGate.{1}.{2}", prefix, ChallengeTypeName(type), result),
                             event.GetParameters());
    OrvikTelemetry::LogEvent(event);
}

void TelemetryEvents::LogMixedGateEvents() {
    const bool isUnderage = Orvik::Advertisements::AdvertisementHelper::IsUnderage();
    OrvikTelemetry::LogEvent(fmt::format("{0}.{1}", MIXED_GATE, isUnderage ? UNDERAGE : OVERAGE));
    TelemetryEvent event{std::string(MIXED_GATE)};
    event.AddParameter(std::string(IS_UNDERAGE), isUnderage ? "True" : "False");
    OrvikTelemetry::LogEvent(event);
}

} // namespace OrvikStudios::AgeGates::Telemetry
