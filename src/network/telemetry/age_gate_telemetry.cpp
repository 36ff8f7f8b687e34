#include "network/telemetry/age_gate_telemetry.h"

#include "engine/base/per_app.h"
#include "telemetry/orvik_telemetry.h"

#include <map>

namespace {

constexpr std::string_view ATTEMPT_EVENT = "AttemptGate";
constexpr std::string_view APP_NAME = "app_name";
constexpr std::string_view APP_CURRENTLY_INSTALLED = "app_currently_installed";

struct Properties {
    std::map<std::string, std::string, std::less<>> values;
};

} // namespace

void AgeGateTelemetry::AddProperty(std::string_view key, std::string_view value) {
    PerApp<Properties>::Get().values.insert_or_assign(std::string(key), std::string(value));
}

std::string AgeGateTelemetry::Property(std::string_view key) {
    const Properties& properties = PerApp<Properties>::Get();
    const auto found = properties.values.find(key);
    return found == properties.values.end() ? std::string() : found->second;
}

void AgeGateTelemetry::ClearProperties() {
    PerApp<Properties>::Get().values.clear();
}

void AgeGateTelemetry::AttemptAgeGate() {
    TelemetryParameters parameters;
    for (const std::string_view key : ATTEMPT_PROPERTIES) {
        const std::string value = Property(key);
        parameters.emplace(std::string(key), value.empty() ? std::string(UNKNOWN) : value);
    }
    // The settings are no app of the network, so whether it is installed means nothing there.
    if (parameters[std::string(APP_NAME)] == SETTINGS_APP_NAME) {
        parameters[std::string(APP_CURRENTLY_INSTALLED)] = std::string(NOT_APPLICABLE);
    }
    OrvikTelemetry::LogEvent(ATTEMPT_EVENT, parameters);
}
