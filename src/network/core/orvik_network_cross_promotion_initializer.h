#pragma once

#include <memory>
#include <vector>

#include "core/startup/module_initializer.h"

class DynamicConfiguration;
class OrvikNetworkCreativesConfiguration;

class OrvikNetworkCrossPromotionSettings : public ModuleSettings {};

/// Makes the house ads usable, one answer after another: the creatives catalogue, the distribution rules, the
/// advertisement facade, and once it has its ads ready, the cross-promotion modules in their order.
class OrvikNetworkCrossPromotionInitializer : public ModuleInitializerOf<OrvikNetworkCrossPromotionSettings> {
public:
    void Describe(Fields& fields) override;

    /// Null until the chain has created it.
    static std::shared_ptr<OrvikNetworkCreativesConfiguration> CreativesConfiguration();

    void LoadCreativesConfig(bool isReachable);
    void LoadDistributionConfig(DynamicConfiguration& configuration);
    void OnServerResponseReceivedForDistribution(DynamicConfiguration& configuration);
    void InitializeCrossPromoModules();

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;

private:
    void StartNetworkInitializer();

    std::shared_ptr<ModuleInitializer> m_OrvikNetworkInitializer;
    std::shared_ptr<ModuleInitializer> m_AdvertisementHelperInitializer;
    std::vector<std::shared_ptr<ModuleInitializer>> m_CrossPromoInitializers;
};
