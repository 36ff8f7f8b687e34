#pragma once

#include <cstdint>
#include <string>

#include "core/startup/module_initializer.h"
#include "engine/platform/http.h"

class OrvikNetworkSettings : public ModuleSettings {
public:
    void Describe(Fields& fields) override;

    /// The app's id in the network: telemetry, user-property requests and campaign tokens name the app by it.
    std::string ProjectID;
    /// Deployment settings, empty by default; with none set, nothing is requested.
    std::string BaseURI;
    std::string BaseAPIProdURL;
    std::string AttributionURL;
    std::string DevelopmentProjectID;
    /// What one creative may be, as sent and once inflated: the pictures are small, a film some megabytes.
    int64_t MostCreativeBytes = 16 << 20;
    int64_t MostInflatedCreativeBytes = 16 << 20;

    HttpLimits CreativeLimits() const;
};

/// Creates the network service and starts it with the app's project id.
class OrvikNetworkInitializer : public ModuleInitializerOf<OrvikNetworkSettings> {
public:
    static constexpr std::string_view MISSING_PROJECT_ID =
        "Please set Project Id in OrvikNetworkSettings scriptable object, this is important for the OVW modules";

    /// The network's settings: those of the framework, or the defaults.
    static std::shared_ptr<OrvikNetworkSettings> Settings();

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};
