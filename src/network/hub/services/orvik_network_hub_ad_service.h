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
#include "network/ui/ui_icon.h"

class CachedDownloadRequest;
class Texture;

namespace OrvikStudios::Videos::VideoResources {
class VideoResource;
}

namespace Orvik::OrvikNetwork::Hub::Services {

class IMoreOrvikAdService;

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

    using VideoResourcePtr = std::shared_ptr<OrvikStudios::Videos::VideoResources::VideoResource>;

    enum class eStoreLoading : int32_t { PRELOAD_STORE = 0, OPEN_PRELOADED_STORE = 1, OPEN_STORE = 2 };

    struct sVideo {
        std::string Path;
        VideoResourcePtr VideoResource;
        bool IsReady = false;
    };
    struct sImage {
        std::string Path;
        std::shared_ptr<Texture> Texture;
        bool IsReady = false;
    };
    using sBanner = sImage;
    using sIcon = sImage;

    /// What the child tapped: the app, its store key, its position and the picture of its icon.
    using TappedIconInfo = UIIcon::IconMetadata;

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
    /// Null until a construction has made one with the factory.
    static IMoreOrvikAdService* MoreOrvikAdService();
    /// The more-apps screens register how their service is made; each construction makes a new one.
    static void SetMoreOrvikAdServiceFactory(Delegate<std::shared_ptr<IMoreOrvikAdService>()> factory);
    /// The exit gate in front of the store, while it is up.
    static bool IsExitGateUp();
    /// Called by the exit gate once it is up.
    static void SetExitGateUp(bool isUp);
    static bool SuppressExitGate();
    static void SetSuppressExitGate(bool isSuppressed);

    static Event<>& OnIntialized();
    static Event<eStatus>& HubAdStatusUpdated();
    static Event<>& OnAgeGateSuccess();
    static Event<>& OnAgeGateClosed();
    /// A hub opened by the hub button has closed; the hub button manager takes over again.
    static Event<>& HubButtonFinished();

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
    static void PlayCachedAd(const std::shared_ptr<CachedAd>& cachedAd, bool isInterstitial);
    static void Subscribe(bool isInterstitial);
    static void Unsubscribe();
};

/// What the hub ad service asks of the more-apps screen service, which shows the hub's screen and its layout views.
class IMoreOrvikAdService {
public:
    using AdEntry = OrvikNetworkHubAdService::AdEntry;
    using AdType = Orvik::Advertisements::Configurations::AdConfig::AdType;
    using CachedAd = OrvikNetworkHubAdService::CachedAd;
    using eStatus = OrvikNetworkHubAdService::eStatus;
    using TappedIconInfo = OrvikNetworkHubAdService::TappedIconInfo;

    virtual ~IMoreOrvikAdService() = default;

    /// Loads the screen and the layout's views hidden; the statuses go to the event as its handlers are now.
    virtual void Cache(Event<eStatus>& statuses, const std::shared_ptr<CachedAd>& cachedAd) = 0;
    virtual void Show(Event<eStatus>& statuses, const std::shared_ptr<CachedAd>& cachedAd) = 0;
    [[nodiscard]] virtual bool IsCached(const CachedAd& cachedAd) const = 0;
    [[nodiscard]] virtual OrvikNetworkHubAdService::LayoutConfiguration::Layout
    GetRandomLayout(const AdEntry& entry, AdType adType) const = 0;
    virtual void EnableTouches() = 0;
    virtual void DisableTouches() = 0;
    [[nodiscard]] virtual bool MoreOrvikIsShowing() const = 0;
    /// The latest download of the layout views that did not come from the disk; null for none.
    [[nodiscard]] virtual const CachedDownloadRequest* LastDownloadRequest() const = 0;
    /// Closes an exit gate that is up over the screen.
    virtual void CloseExitGate() = 0;
    /// Shows the exit gate before the store; its result comes back through `OrvikNetworkHubAdService::AgeGateClosed`.
    virtual void OpenExitGate(const std::shared_ptr<CachedAd>& cachedAd, const std::shared_ptr<Texture>& icon,
                              const std::string& appTitle) = 0;

    Event<const TappedIconInfo&> ButtonTapped;
    Event<> AdDismissed;
};

} // namespace Orvik::OrvikNetwork::Hub::Services
