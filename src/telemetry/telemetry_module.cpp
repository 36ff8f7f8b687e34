/*
 * Connects telemetry and analytics to the module startup. One initializer starts the telemetry
 * hub, another loads the analytics wrapper, and an action run separately reports module versions
 * through the hub as user properties.
 */
#include "telemetry/telemetry_module.h"

#include "core/metadata/project_metadata.h"
#include "engine/base/log.h"
#include "telemetry/analytics/analytics_wrapper.h"
#include "telemetry/orvik_telemetry.h"
#include "telemetry/orvik_telemetry_wrapper_configuration.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view MODULE_PREFIX = "MODULE";

// Joins the SDK version and the module's own version: "3.1" and "2.0" give "3.1_2.0", and without
// an SDK version the result is just "2.0". The release version is preferred, with the plain value
// as the fallback.
std::string VersionText(const ModuleMetadata& module) {
    const SerializableVersion& version = module.Version();
    const std::string sdk = module.SdkVersion() ? module.SdkVersion()->ToString() : "";
    return (sdk.empty() ? sdk : sdk + "_") +
           (version.ReleaseVersion().empty() ? version.Value() : version.ReleaseVersion());
}

} // namespace

void OrvikTelemetryWrapperInitializer::InitializeModule() {
    OrvikTelemetry::Initialize();
    OnSuccess();
}

void OrvikTelemetryWrapperPostInitializationAction::SetModuleVersionUserProperties() {
    const ProjectMetadata* project = ProjectMetadata::Instance();
    if (project == nullptr) {
        Log::Warning("\"{}\" is missing; module versions go unreported", ProjectMetadata::RESOURCE_PATH);
        return;
    }
    for (const std::string& name : OrvikTelemetry::Configuration().ModulesUserProperties()) {
        const ModuleMetadata* module = name.empty() ? nullptr : project->GetModuleMetadata(name);
        // An empty name or a module without metadata is passed over, so one bad entry does not
        // stop the others.
        if (module == nullptr || module->Name().empty()) {
            continue;
        }
        if (const std::string version = VersionText(*module); !version.empty()) {
            OrvikTelemetry::SetUserProperty(fmt::format("{}_{}", MODULE_PREFIX, module->Name()), version);
        }
    }
}

void AnalyticsInitializer::InitializeModule() {
    AnalyticsWrapper::Load();
    // Success is reported once Load returns; whether analytics really runs is answered by
    // IsModuleInitialized.
    OnSuccess();
}

bool AnalyticsInitializer::IsModuleInitialized() const {
    return AnalyticsWrapper::Initialized();
}
