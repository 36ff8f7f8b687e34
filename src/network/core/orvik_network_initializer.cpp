#include "network/core/orvik_network_initializer.h"

#include "core/singletons/core_services.h"
#include "engine/scene/fields.h"
#include "network/core/orvik_network_service.h"
#include "network/core/orvik_network_user.h"

#include "ads/configurations/advertisement_helper_configuration.h"

#include <algorithm>
#include <stdexcept>

void OrvikNetworkSettings::Describe(Fields& fields) {
    ModuleSettings::Describe(fields);
    fields.Add("ProjectID", ProjectID);
    fields.Add("BaseURI", BaseURI);
    fields.Add("BaseAPIProdURL", BaseAPIProdURL);
    fields.Add("AttributionURL", AttributionURL);
    fields.Add("DevelopmentProjectID", DevelopmentProjectID);
    fields.Add("MostCreativeBytes", MostCreativeBytes);
    fields.Add("MostInflatedCreativeBytes", MostInflatedCreativeBytes);
}

HttpLimits OrvikNetworkSettings::CreativeLimits() const {
    return {.mostBodyBytes = static_cast<std::size_t>(std::max<int64_t>(0, MostCreativeBytes)),
            .mostInflatedBytes = static_cast<std::size_t>(std::max<int64_t>(0, MostInflatedCreativeBytes))};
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
    // The ads' cooldowns between interstitials grow with the launches that the player's record counts.
    Orvik::Advertisements::Configurations::AdvertisementHelperConfiguration::SetLaunchCountSource(
        Delegate<int()>::Unowned([] {
            const OrvikNetworkUser* user = OrvikNetworkService::User();
            return user != nullptr ? user->UserTelemetry.TotalNbLaunch : 0;
        }));
    OnSuccess();
}

bool OrvikNetworkInitializer::IsModuleInitialized() const {
    return CoreServices::Get<IOrvikNetworkService>() != nullptr;
}
