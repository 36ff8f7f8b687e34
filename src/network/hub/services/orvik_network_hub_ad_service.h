#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/configurations/ad_config.h"
#include "ads/services/ad_status_listener.h"
#include "core/values/loose_table.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "network/core/creatives/orvik_network_creatives_configuration.h"
#include "network/hub/configurations/orvik_network_hub_campaign_configuration.h"
#include "network/hub/configurations/orvik_network_hub_layout_configuration.h"

class Texture;
class VideoResource;

namespace Orvik::OrvikNetwork::Hub {
class OrvikNetworkHubMoreOrvikAdService;
class OrvikNetworkHubAgeGate;
} // namespace Orvik::OrvikNetwork::Hub

namespace Orvik::OrvikNetwork::Hub::Services {

/// The engine of the house-ad hub: caches at most one interstitial and one hub-button ad, shows them through the
/// more-apps screen, and turns a tap on an app into a store visit with its campaign token. Its state is the app's.
class OrvikNetworkHubAdService : public Referable {
public:
    using AdEntry = Orvik::Advertisements::Configurations::AdConfig::AdEntry;
    using eStatus = Orvik::Advertisements::Services::AdStatusListener::eAdvertisementServiceStatus;
    using CampaignConfiguration = Configurations::OrvikNetworkHubCampaignConfiguration;
    using LayoutConfiguration = Configurations::OrvikNetworkHubLayoutConfiguration;
    using AppMetadata = OrvikNetworkCreativesConfiguration::AppMetadata;

    static constexpr std::string_view HUB_BUTTON_LOCATION_NAME = "HubButton";

    enum class eStoreLoading : int32_t { PRELOAD_STORE = 0, OPEN_PRELOADED_STORE = 1, OPEN_STORE = 2 };

    struct sVideo {
        std::string Path;
        std::shared_ptr<VideoResource> Resource;
        bool IsReady = false;
    };
    struct sImage {
        std::string Path;
        std::shared_ptr<Texture> Texture;
        bool IsReady = false;
    };
    using sBanner = sImage;
    using sIcon = sImage;

    /// What the child tapped: the app and the picture of its icon.
    struct TappedIconInfo {
        std::string AppAcronym;
        std::string StoreKey;
        int AppPosition = 0;
        std::shared_ptr<Texture> IconTexture;
    };

    /// One ad of the hub, filled in as it is cached.
    struct CachedAd {
        sVideo Video;
        sImage Image;
        std::optional<sBanner> Banner;
        std::optional<sIcon> Icon;
        AdEntry Entry;
        std::shared_ptr<AppMetadata> App;
        std::optional<TappedIconInfo> TappedIcon;
        CampaignConfiguration::LocationEntry* CurrentServingRequest = nullptr;
        int NbDownloadTapped = 0;
        LayoutConfiguration::Layout Layout;
    };

    OrvikNetworkHubAdService();

    static std::shared_ptr<CampaignConfiguration> Configuration();
    static OrvikNetworkHubMoreOrvikAdService* MoreOrvikAdService();
    static void SetMoreOrvikAdService(std::shared_ptr<OrvikNetworkHubMoreOrvikAdService> service);
    static bool SuppressExitGate();
    static void SetSuppressExitGate(bool isSuppressed);

    static Event<>& OnIntialized();
    static Event<eStatus>& HubAdStatusUpdated();
    static Event<>& OnAgeGateSuccess();
    static Event<>& OnAgeGateClosed();

    static void CacheInterstitialAd(const AdEntry& entry);
    static void CacheHubButtonAd(const AdEntry& entry);
    static bool IsInterstitialAdCached(const AdEntry& entry);
    static bool IsHubButtonAdCached(const AdEntry& entry);
    static void PlayInterstitialAd();
    static void PlayHubButtonAd();
    static void EnabledHubTouches();
    static void DisableTouches();
    static void OpenProductStorePage(CachedAd& cachedAd, eStoreLoading loadType);
    static void OpenExternalURL(const std::string& url);
    static bool MoreOrvikHubIsShowing();
    static void ClearInterstitialAdCache();
    static void ClearHubButtonAdCache();

    static std::shared_ptr<CachedAd> CachedInterstitialAd();
    static std::shared_ptr<CachedAd> CachedHubButtonAd();
    static const LooseTable& StoreParameters();

    // The more-apps screen's reports.
    static void OnInterstitialAdTapped(const TappedIconInfo& icon);
    static void OnHubButtonAdTapped(const TappedIconInfo& icon);
    static void OnInterstitialAdDismissed();
    static void OnHubButtonAdDismissed();
    /// The exit gate's result: 0 passed, 1 failed, 2 cancelled.
    static void AgeGateClosed(int result);

    /// The campaign token of a store visit for the ad.
    static std::string CampaignToken(const CachedAd& cachedAd);

private:
    static void OnServerResponseReceived(DynamicConfiguration& configuration);
    static void InitiateCreativesDownload();
    static void OnDownloadComplete();
    static void Cache(std::shared_ptr<CachedAd>& slot, const AdEntry& entry, bool isInterstitial);
    static void SetCurrentRequest(const AdEntry& entry, CachedAd& cachedAd);
    static bool IsCached(std::shared_ptr<CachedAd>& slot, const AdEntry& entry);
    static void OnDownloadButtonFired(CachedAd& cachedAd);
    static void ClearCache(std::shared_ptr<CachedAd>& slot);
};

} // namespace Orvik::OrvikNetwork::Hub::Services
