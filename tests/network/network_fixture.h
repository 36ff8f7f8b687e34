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
#include "support/recording_telemetry.h"
#include "telemetry/services/telemetry_service_manager.h"

#include <fmt/format.h>

using NetworkTelemetry = RecordingTelemetry;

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
