#pragma once

#include "core/singletons/core_services.h"
#include "core/startup/module_initializer.h"
#include "engine/assets/assets.h"
#include "engine/platform/plugins.h"
#include "engine/platform/system_opener.h"
#include "network/core/orvik_network_service.h"
#include "network/core/orvik_network_user.h"
#include "persistence/save/save_manager.h"
#include "support/engine_test.h"
#include "telemetry/services/telemetry_service.h"
#include "telemetry/services/telemetry_service_manager.h"

#include <fmt/format.h>

/// Keeps what the network logs.
class NetworkTelemetry : public TelemetryService {
public:
    std::string Name() const override { return "NetworkRecording"; }
    bool CanLogEvent(const std::string&) override { return true; }
    void LogEvent(const std::string& eventName, const TelemetryParameters& parameters) override {
        events.push_back(eventName);
        lastParameters[eventName] = parameters;
    }
    void StartTimedEvent(const std::string&, const TelemetryParameters&) override {}
    void EndTimedEvent(const std::string&, const TelemetryParameters&) override {}
    void SetUserProperty(const std::string& key, const UserPropertyValue& value) override { properties[key] = value; }
    void RemoveUserProperty(const std::string& key) override { properties.erase(key); }
    void AddUserProperty(const std::string&, const TelemetryParameters&) override {}
    void AppendUserProperty(const std::string&, const TelemetryParameters&) override {}
    void UpdateUserProperties() override {}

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
    std::map<std::string, UserPropertyValue> properties;
};

/// A game with the network's settings, started the way the start-up queue starts it.
class NetworkFixture : public EngineTest {
protected:
    static constexpr const char* PROJECT_ID = "LGA";

    NetworkFixture() { ProvideSettings(); }

    void ProvideSettings(const std::string& extra = {}) {
        Provide("Initialization/FrameworkSettings.xml", fmt::format(R"(<FrameworkSettings><m_Settings>
                                 <OrvikNetworkSettings ProjectID="{}" {}/>
                               </m_Settings></FrameworkSettings>)",
                                                                    PROJECT_ID, extra));
        Provide("Initialization/OrvikNetworkInitializer.xml",
                R"(<OrvikNetworkInitializer m_Dependencies="Initialization/SaveManagerInitializer"/>)");
        Restart();
    }

    static void StartModule(const std::string& name) {
        Assets::Load<ModuleInitializer>("Initialization/" + name + "Initializer")->Initialize();
    }

    static void SetInstalledPackages(const std::string& packages) {
        Plugins::Register("com.NativeUtilities.Utils.Utils", "GetInstalledApps",
                          [packages](const PluginArguments&) { return PluginValue(packages); });
    }

    NetworkTelemetry& StartNetwork() {
        NetworkTelemetry& telemetry = TelemetryServiceManager::CreateService<NetworkTelemetry>();
        telemetry.LogInitEvents();
        StartModule("SaveManager");
        StartModule("OrvikNetwork");
        return telemetry;
    }

    static OrvikNetworkTracking& Record() { return OrvikNetworkService::User()->UserTelemetry; }
};
