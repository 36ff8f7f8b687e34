/*
 * Runs a chain of asynchronous steps in which the answer to one starts the next. A reachable
 * network loads the creatives, their answer loads the distribution rules, and that answer starts
 * the advertisement helper. The helper's server response starts the network initializer, and its
 * ready event starts the cross-promotion modules. The creatives object in the PerApp state also
 * marks that the chain has begun.
 */
#include "network/core/orvik_network_cross_promotion_initializer.h"

#include "ads/advertisement_helper.h"
#include "engine/base/per_app.h"
#include "engine/scene/fields.h"
#include "native/device/orvik_internet_reachability.h"
#include "network/core/apps/orvik_network_distribution_configuration.h"
#include "network/core/creatives/orvik_network_creatives_configuration.h"

namespace {

struct ChainState {
    std::shared_ptr<OrvikNetworkCreativesConfiguration> creatives;
};

} // namespace

using Orvik::Advertisements::AdvertisementHelper;

void OrvikNetworkCrossPromotionInitializer::Describe(Fields& fields) {
    ModuleInitializerOf<OrvikNetworkCrossPromotionSettings>::Describe(fields);
    // These two are required because the chain calls Initialize on them without a null check; the
    // module list may be empty or have null entries.
    fields.Add("m_OrvikNetworkInitializer", m_OrvikNetworkInitializer, Required);
    fields.Add("m_AdvertisementHelperInitializer", m_AdvertisementHelperInitializer, Required);
    fields.Add("m_CrossPromoInitializers", m_CrossPromoInitializers);
}

std::shared_ptr<OrvikNetworkCreativesConfiguration> OrvikNetworkCrossPromotionInitializer::CreativesConfiguration() {
    const ChainState* state = PerApp<ChainState>::Find();
    return state ? state->creatives : nullptr;
}

void OrvikNetworkCrossPromotionInitializer::InitializeModule() {
    OrvikInternetReachability& reachability = OrvikInternetReachability::Instance();
    if (reachability.IsInternetReachable()) {
        LoadCreativesConfig(true);
    }
    // Registered even when the network is reachable now, so that a start made offline begins the
    // chain later. Unregistering first keeps a repeated initialization from leaving two
    // registrations.
    const Callback<bool> onReachability{this, &OrvikNetworkCrossPromotionInitializer::LoadCreativesConfig};
    reachability.UnRegisterCallback(onReachability);
    reachability.RegisterCallback(onReachability);
    // Reports success without waiting for the chain, whose answers arrive later.
    OnSuccess();
}

// True once the creatives object has been created, which is before its server answer has come.
bool OrvikNetworkCrossPromotionInitializer::IsModuleInitialized() const {
    return CreativesConfiguration() != nullptr;
}

void OrvikNetworkCrossPromotionInitializer::LoadCreativesConfig(bool isReachable) {
    // Reachability can be reported repeatedly; once the object exists, further reports do not
    // start a second chain.
    if (!isReachable || CreativesConfiguration()) {
        return;
    }
    auto creatives = DynamicConfiguration::Create<OrvikNetworkCreativesConfiguration>();
    // Stored before Load, so a reachability report that arrives during loading already finds it
    // and returns.
    PerApp<ChainState>::Get().creatives = creatives;
    creatives->ServerResponseReceived.Remove(this, &OrvikNetworkCrossPromotionInitializer::LoadDistributionConfig);
    creatives->ServerResponseReceived.Add(this, &OrvikNetworkCrossPromotionInitializer::LoadDistributionConfig);
    creatives->Load();
}

void OrvikNetworkCrossPromotionInitializer::LoadDistributionConfig(DynamicConfiguration& configuration) {
    OrvikNetworkDistributionUtility::LoadConfiguration(
        {this, &OrvikNetworkCrossPromotionInitializer::OnServerResponseReceivedForDistribution});
}

void OrvikNetworkCrossPromotionInitializer::OnServerResponseReceivedForDistribution(
    DynamicConfiguration& configuration) {
    // Both handlers are attached before the helper is initialized, so events that it raises while
    // starting are not missed.
    AdvertisementHelper::AdvertisementsReady().Add(this,
                                                   &OrvikNetworkCrossPromotionInitializer::InitializeCrossPromoModules);
    AdvertisementHelper::OnServerResponseReceivedCallback().Add(
        this, &OrvikNetworkCrossPromotionInitializer::StartNetworkInitializer);
    m_AdvertisementHelperInitializer->Initialize();
}

void OrvikNetworkCrossPromotionInitializer::StartNetworkInitializer() {
    m_OrvikNetworkInitializer->Initialize();
}

void OrvikNetworkCrossPromotionInitializer::InitializeCrossPromoModules() {
    // Detached before the modules start, so a ready event raised by one of them does not run this
    // list again.
    AdvertisementHelper::AdvertisementsReady().Remove(
        this, &OrvikNetworkCrossPromotionInitializer::InitializeCrossPromoModules);
    AdvertisementHelper::OnServerResponseReceivedCallback().Remove(
        this, &OrvikNetworkCrossPromotionInitializer::StartNetworkInitializer);
    // A module may start another's chain; walk a copy.
    const auto initializers = m_CrossPromoInitializers;
    for (const auto& initializer : initializers) {
        if (initializer) {
            initializer->Initialize();
        }
    }
}
