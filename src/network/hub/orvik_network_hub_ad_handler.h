#pragma once

#include "ads/services/ad_status_listener.h"
#include "ads/wrappers/ad_handler.h"

namespace Orvik::OrvikNetwork::Hub {

/// Turns one ad cycle of the facade into calls on the hub ad service, and the hub's statuses back into the cycle.
class OrvikNetworkHubAdHandler : public Orvik::Advertisements::AdHandler {
public:
    using eStatus = Orvik::Advertisements::Services::AdStatusListener::eAdvertisementServiceStatus;

    static void PauseAudio(AdType adType);
    static void UnPauseAudio();

    void OnAdStatusReceived(eStatus status);

protected:
    void OnEnable() override;
    void OnDisable() override;

    void LoadInterstitialAd(const std::string& id) override;
    void LoadVideoAd(const std::string& id) override;
    void LoadHubButtonAd(const std::string& id) override;
    void CallService() override;
    void OnCallbackReceived(Orvik::Advertisements::Services::AdStatusListener& listener) override;
};

} // namespace Orvik::OrvikNetwork::Hub
