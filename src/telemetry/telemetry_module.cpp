#include "telemetry/telemetry_module.h"

#include "core/metadata/project_metadata.h"
#include "telemetry/analytics/analytics_wrapper.h"
#include "telemetry/orvik_telemetry.h"
#include "telemetry/orvik_telemetry_wrapper_configuration.h"

namespace {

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

void OrvikTelemetryWrapperPostInitializationAction::Invoke() {
    const ProjectMetadata* project = ProjectMetadata::Instance();
    if (project == nullptr) {
        return;
    }
    for (const std::string& name : OrvikTelemetry::Configuration().ModulesUserProperties()) {
        const ModuleMetadata* module = name.empty() ? nullptr : project->GetModuleMetadata(name);
        if (const std::string version = module != nullptr ? VersionText(*module) : ""; !version.empty()) {
            OrvikTelemetry::SetUserProperty("MODULE_" + module->Name(), version);
        }
    }
}

void AnalyticsInitializer::InitializeModule() {
    AnalyticsWrapper::Load();
    OnSuccess();
}

bool AnalyticsInitializer::IsModuleInitialized() const {
    return AnalyticsWrapper::Initialized();
}
