#pragma once

#include <cstdint>

#include "ads/wrappers/ad_wrapper.h"

namespace Orvik::OrvikNetwork::Hub {

/// What opened the hub that is on screen.
enum class eHubTrigger : int32_t { NONE = 0, AUTOMATIC = 1, HUB_BUTTON_TAPPED = 2 };

/// The house-ad hub as an ad service of the advertisement facade.
class OrvikNetworkHubWrapper : public Orvik::Advertisements::AdWrapper {
public:
    static constexpr const char* MODULE_KEY = "ORVIKNETWORKHUB";

    static eHubTrigger HubTrigger();
    static void SetHubTrigger(eHubTrigger trigger);

    /// Registers the wrapper with the facade under `MODULE_KEY`.
    static void Load();

    void Initialize() override;
    std::optional<bool> IsInterstitialLoaded(const AdEntry& entry) override;
    std::optional<bool> IsVideoAdLoaded(const AdEntry& entry) override;
    std::optional<bool> IsHubButtonAdLoaded(const AdEntry& entry) override;
    bool IsAdsSDK() const override;
    void CreateInstance() override;
    std::shared_ptr<DynamicConfiguration> GetWrapperConfiguration() override;

private:
    void OnSDKInitializeComplete();
};

} // namespace Orvik::OrvikNetwork::Hub
