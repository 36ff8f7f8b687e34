#pragma once

#include <memory>
#include <string>

#include "network/hub/services/orvik_network_hub_ad_service.h"

namespace Orvik::OrvikNetwork::Hub::Services {

class OrvikNetworkHubMoreOrvik;

/// Between the hub ad service and its screen: loads the screen template for the device's orientation and aspect,
/// lets it cache and show an ad, and turns the screen's events into statuses, taps and the dismissal.
class OrvikNetworkHubMoreOrvikAdService : public IMoreOrvikAdService, public Referable {
public:
    static constexpr std::string_view LANDSCAPE_PLAYER_PATH = "Prefabs/Hub/Landscape/{0}/OrvikNetworkHubMoreOrvik";
    static constexpr std::string_view PORTRAIT_PLAYER_PATH = "Prefabs/Hub/Portrait/{0}/OrvikNetworkHubMoreOrvik";

    OrvikNetworkHubMoreOrvikAdService();
    ~OrvikNetworkHubMoreOrvikAdService() override;

    /// Registers this class as the one the hub ad service makes.
    static void Register();
    /// The layout configuration that all services share.
    static std::shared_ptr<OrvikNetworkHubAdService::LayoutConfiguration> LayoutConfiguration();

    [[nodiscard]] OrvikNetworkHubMoreOrvik* MoreOrvikHub() const { return m_OrvikNetworkHubMoreOrvik.Get(); }

    void Cache(Event<eStatus>& statuses, const std::shared_ptr<CachedAd>& cachedAd) override;
    void Show(Event<eStatus>& statuses, const std::shared_ptr<CachedAd>& cachedAd) override;
    [[nodiscard]] bool IsCached(const CachedAd& cachedAd) const override;
    [[nodiscard]] OrvikNetworkHubAdService::LayoutConfiguration::Layout GetRandomLayout(const AdEntry& entry,
                                                                                        AdType adType) const override;
    void EnableTouches() override;
    void DisableTouches() override;
    [[nodiscard]] bool MoreOrvikIsShowing() const override { return m_MoreOrvikIsShowing; }
    [[nodiscard]] const CachedDownloadRequest* LastDownloadRequest() const override;
    void CloseExitGate() override;
    void OpenExitGate(const std::shared_ptr<CachedAd>& cachedAd, const std::shared_ptr<Texture>& icon,
                      const std::string& appTitle) override;

    void SetupHubPopup(const CachedAd& cachedAd);
    void UnLoadPopup();

    /// The template path the service loads for the ad; the orientation's default aspect when that one is missing.
    [[nodiscard]] static std::string PlayerPath(const CachedAd& cachedAd);

private:
    void OnAdDisplayed();
    void OnAdCacheSucceeded();
    void OnAdCacheFailed();
    void OnAdDismissed();
    void OnDownloadTapped(const TappedIconInfo& metadata);
    /// Raises the status to the handlers the status event had when `Cache` or `Show` was called.
    void Report(eStatus status);

    bool m_MoreOrvikIsShowing = false;
    Ref<OrvikNetworkHubMoreOrvik> m_OrvikNetworkHubMoreOrvik;
    std::optional<OrvikNetworkHubAdService::LayoutConfiguration::Layout> m_CachedLayout;
    /// A copy of the status event's handlers; each keeps only a weak hold on its owner.
    Event<eStatus> m_Callback;
};

} // namespace Orvik::OrvikNetwork::Hub::Services
