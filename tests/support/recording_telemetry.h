#pragma once

#include "telemetry/services/telemetry_service.h"
#include "telemetry/user_properties.h"

#include <map>
#include <string>
#include <vector>

/// Keeps what reaches telemetry: every event in order, each event's last parameters and the user properties. A test
/// that wants more of an event in `events` than its name overrides `Entry`.
class RecordingTelemetry : public TelemetryService {
public:
    std::string Name() const override { return "Recording"; }
    bool CanLogEvent(const std::string&) override { return true; }
    void LogEvent(const std::string& eventName, const TelemetryParameters& parameters) override {
        events.push_back(Entry(eventName, parameters));
        lastParameters[eventName] = parameters;
    }
    void StartTimedEvent(const std::string&, const TelemetryParameters&) override {}
    void EndTimedEvent(const std::string&, const TelemetryParameters&) override {}
    void SetUserProperty(const std::string& key, const UserPropertyValue& value) override { properties[key] = value; }
    void RemoveUserProperty(const std::string& key) override { properties.erase(key); }
    void AddUserProperty(const std::string&, const TelemetryParameters&) override {}
    void AppendUserProperty(const std::string&, const TelemetryParameters&) override {}
    void UpdateUserProperties() override {}

    /// The parameter of the event's last logging: "<no event>" or "<no parameter>" where there is none.
    std::string Parameter(const std::string& event, const std::string& key) const {
        const auto found = lastParameters.find(event);
        if (found == lastParameters.end()) {
            return "<no event>";
        }
        const auto value = found->second.find(key);
        return value == found->second.end() ? "<no parameter>" : value->second;
    }

    std::vector<std::string> events;
    std::map<std::string, TelemetryParameters> lastParameters;
    UserPropertyTable properties;

protected:
    virtual std::string Entry(const std::string& eventName, const TelemetryParameters&) const { return eventName; }
};
