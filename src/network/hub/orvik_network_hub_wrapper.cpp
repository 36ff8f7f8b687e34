/*
 * Connects the advertisement facade to the hub ad service. Initialization waits for an enabled
 * configuration that has been updated from the server, then creates the service and holds back
 * completion until the service raises its initialized event. Cache queries go straight to the
 * service's static methods, while the ad cycle is handed to the hub's ad handler.
 */
#include "network/hub/orvik_network_hub_wrapper.h"

#include "ads/advertisement_helper.h"
#include "core/singletons/core_services.h"
#include "network/hub/configurations/orvik_network_hub_configuration.h"
#include "network/hub/orvik_network_hub_ad_handler.h"
#include "network/hub/services/orvik_network_hub_ad_service.h"

namespace Orvik::OrvikNetwork::Hub {

using Services::OrvikNetworkHubAdService;

void OrvikNetworkHubWrapper::Load() {
    RegisterService<OrvikNetworkHubWrapper>(MODULE_KEY);
}

void OrvikNetworkHubWrapper::Initialize() {
    AdWrapper::Initialize();
    // While a condition is unmet nothing is created and the call can be repeated; once the flag is
    // set, a later call cannot create a second service.
    if (m_IsAdFeaturesInitialized || !m_Configuration || !m_Configuration->Enabled() || !m_IsUpdatedFromServer) {
        return;
    }
    m_IsAdFeaturesInitialized = true;
    // Listening starts before the service is constructed, so an event raised during construction
    // is not missed.
    OrvikNetworkHubAdService::OnIntialized().Add(this, &OrvikNetworkHubWrapper::OnSDKInitializeComplete);
    CoreServices::Set<OrvikNetworkHubAdService>(std::make_shared<OrvikNetworkHubAdService>());
}

void OrvikNetworkHubWrapper::OnSDKInitializeComplete() {
    OrvikNetworkHubAdService::OnIntialized().Remove(this, &OrvikNetworkHubWrapper::OnSDKInitializeComplete);
    SetInitComplete();
}

std::optional<bool> OrvikNetworkHubWrapper::IsInterstitialLoaded(const AdEntry& entry) {
    return OrvikNetworkHubAdService::IsInterstitialAdCached(entry);
}

std::optional<bool> OrvikNetworkHubWrapper::IsVideoAdLoaded(const AdEntry& entry) {
    return OrvikNetworkHubAdService::IsInterstitialAdCached(entry);
}

std::optional<bool> OrvikNetworkHubWrapper::IsHubButtonAdLoaded(const AdEntry& entry) {
    return OrvikNetworkHubAdService::IsHubButtonAdCached(entry);
}

bool OrvikNetworkHubWrapper::IsAdsSDK() const {
    if (!m_Configuration) {
        return false;
    }
    for (const AdEntry& entry : m_Configuration->Locations()) {
        // One enabled Reward location is enough; a disabled one is passed over.
        if (entry.Type == "Reward" && entry.Enabled) {
            return true;
        }
    }
    return false;
}

void OrvikNetworkHubWrapper::CreateInstance() {
    m_CurrentAdHandler = &GetHandlerInstance<OrvikNetworkHubAdHandler>();
    AdWrapper::CreateInstance();
}

std::shared_ptr<DynamicConfiguration> OrvikNetworkHubWrapper::GetWrapperConfiguration() {
    return DynamicConfiguration::Create<Configurations::OrvikNetworkHubConfiguration>();
}

} // namespace Orvik::OrvikNetwork::Hub
