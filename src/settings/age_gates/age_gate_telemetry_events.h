/*
 * Names and entry points for reporting how a gate ended. LogResult is the full way in: it calls
 * the other two methods, and it alone checks that the mixed-gate events go out once.
 */
#pragma once

#include "settings/age_gates/age_gate_types.h"

namespace OrvikStudios::AgeGates::Telemetry {

/// The gate's result events.
class TelemetryEvents {
public:
    static constexpr std::string_view CONTEXT_NAME = "AgeGate";
    // A save key, not an event name; its presence stops LogResult from sending the mixed-gate
    // events again.
    static constexpr std::string_view MIXED_GATE_TELEMETRY_SENT = "MixedGateTelemetrySent";
    static constexpr std::string_view SUCCESS = "Success";
    static constexpr std::string_view FAILED = "Failed";
    // The reported word differs from the constant's name: a cancelled gate is logged as Closed.
    static constexpr std::string_view CANCELED = "Closed";
    static constexpr std::string_view UNDERAGE = "UnderAge";
    static constexpr std::string_view OVERAGE = "OverAge";
    static constexpr std::string_view LOCATION = "Location";
    static constexpr std::string_view RESULT = "Age Gate Result";
    static constexpr std::string_view CHALLENGE = "Challenge Type";
    static constexpr std::string_view FAILED_ATTEMPTS = "Failed Attempts";
    static constexpr std::string_view MIXED_GATE = "MixedGate";
    static constexpr std::string_view IS_UNDERAGE = "IsUnderage";

    // The location becomes a parameter of the event, while telemetryLocation becomes the prefix of
    // the dotted name. Either may be empty.
    static void LogResult(const std::string& contextName, const std::string& location, eChallengeType type,
                          eResult result, int failedAttempts, const std::string& telemetryLocation);
    static void LogResultEvent(const std::string& contextName, const std::string& location, eChallengeType type,
                               const std::string& result, int failedAttempts, const std::string& telemetryLocation);
    /// Once per install, after the first age-entry gate.
    static void LogMixedGateEvents();
};

} // namespace OrvikStudios::AgeGates::Telemetry
