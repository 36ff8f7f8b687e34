#pragma once

#include <memory>

#include "core/observer/subject_observer.h"
#include "network/hub/services/orvik_network_hub_ad_service.h"

class CachedDownloadRequest;
class UIIcon;

namespace OrvikStudios::OrvikUI {
class IOUIButton;
class OUIButton;
} // namespace OrvikStudios::OrvikUI

namespace Orvik::OrvikNetwork::Hub::Services {

/// One section of the hub screen's layout: fetches the creative it needs, reports when it is ready, fills its
/// widgets with the promoted app when the screen shows, and passes taps up.
class MoreOrvikView : public SubjectObserver {
public:
    using TappedIconInfo = OrvikNetworkHubAdService::TappedIconInfo;

    static constexpr int INITIAL_APP_INDEX = 0;

    Event<const TappedIconInfo&> ButtonTapped;
    Event<> OnCachedAdSuccess;
    Event<> OnCachedAdFailed;
    Event<> ClearCache;

    /// The last creative download of any view that did not come from the disk; null for none.
    [[nodiscard]] static const CachedDownloadRequest* LastDownloadRequest();
    static void SetLastDownloadRequest(std::shared_ptr<CachedDownloadRequest> request);

    [[nodiscard]] const std::shared_ptr<OrvikNetworkHubAdService::CachedAd>& CachedAdvertisement() const {
        return m_CachedAd;
    }

    virtual void CreateLayout(const std::shared_ptr<OrvikNetworkHubAdService::CachedAd>& cachedAd) {}
    virtual void CachedAd(const std::shared_ptr<OrvikNetworkHubAdService::CachedAd>& cachedAd);
    [[nodiscard]] virtual int CloseButtonTimer() { return 0; }
    [[nodiscard]] virtual bool ShouldTurnOffInGameCameras() { return false; }
    virtual void SetDownloadButtonStatus(SceneObject* button);
    [[nodiscard]] virtual bool ShouldTurnOffOrvikBranding() { return false; }
    [[nodiscard]] virtual bool ShouldCheckForAspect() { return true; }
    virtual void OnButtonClicked(const TappedIconInfo& metadata);

    /// Lets the icon's button in the template report its taps through the icon.
    static void BindTap(UIIcon& icon);

    void CacheSuccess();
    void CacheFailed();
    void NoMoreAppsToCache();

protected:
    void OnDestroy() override;

    std::shared_ptr<OrvikNetworkHubAdService::CachedAd> m_CachedAd;
};

/// What the image and video popups share: the one creative they download and how its end is told.
class MoreOrvikCreativeView : public MoreOrvikView {
public:
    void CachedAd(const std::shared_ptr<OrvikNetworkHubAdService::CachedAd>& cachedAd) override;

protected:
    void OnDestroy() override;

    /// The creative set of the app that the view shows.
    [[nodiscard]] virtual std::optional<ConfigURIs>* CreativeSet(OrvikNetworkHubAdService::AppMetadata& app) const = 0;
    /// Keeps the downloaded file in the cached ad; false when it cannot be used.
    virtual bool TakeDownload(const std::string& localPath) = 0;
    /// The picture or film as a button that stands for the icon: it takes taps while the download button shows, and
    /// always when the app has an external address, where the icon takes touches again as well.
    void BindCreativeButton(OrvikStudios::OrvikUI::OUIButton& creative, UIIcon& icon, SceneObject& downloadButton,
                            bool hasExternalAddress);

    std::string m_CreativeURI;

private:
    void OnDownloadCompleted(CachedDownloadRequest& request);
    void OnDownloadFailed(CachedDownloadRequest& request);
    void StopWaiting();
    void FetchFailed();
    void OnCreativeReleased(OrvikStudios::OrvikUI::IOUIButton& button);

    std::string m_CreativeAddress;
    bool m_IsWaiting = false;
    Ref<UIIcon> m_CreativeIcon;
};

} // namespace Orvik::OrvikNetwork::Hub::Services
