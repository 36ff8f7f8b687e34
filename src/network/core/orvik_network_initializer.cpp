#include "network/core/orvik_network_initializer.h"

#include "core/singletons/core_services.h"
#include "engine/scene/fields.h"
#include "network/core/orvik_network_service.h"

#include <stdexcept>

void OrvikNetworkSettings::Describe(Fields& fields) {
    ModuleSettings::Describe(fields);
    fields.Add("ProjectID", ProjectID);
    fields.Add("BaseURI", BaseURI);
    fields.Add("BaseAPIProdURL", BaseAPIProdURL);
    fields.Add("AttributionURL", AttributionURL);
    fields.Add("DevelopmentProjectID", DevelopmentProjectID);
}

std::shared_ptr<OrvikNetworkSettings> OrvikNetworkInitializer::Settings() {
    return FrameworkSettings::GetOrDefault<OrvikNetworkSettings>();
}

void OrvikNetworkInitializer::InitializeModule() {
    const auto settings = m_Settings ? m_Settings : Settings();
    if (!settings || settings->ProjectID.empty()) {
        throw std::runtime_error(std::string(MISSING_PROJECT_ID));
    }
    const auto service = std::make_shared<OrvikNetworkService>();
    CoreServices::Set<IOrvikNetworkService>(service);
    service->LoadProfile();
    service->Initialize(settings->ProjectID);
    OnSuccess();
}

bool OrvikNetworkInitializer::IsModuleInitialized() const {
    return CoreServices::Get<IOrvikNetworkService>() != nullptr;
}
