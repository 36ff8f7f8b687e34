#pragma once

#include <memory>
#include <vector>

#include "core/timing/timer.h"
#include "engine/scene/component.h"
#include "network/hub/services/orvik_network_hub_ad_service.h"

class Camera;
class UILocalizedAdText;
class UIImageAlpha;

namespace OrvikStudios::OrvikUI {
class OUICanvas;
class OUIEventSystem;
class OUIImage;
} // namespace OrvikStudios::OrvikUI

namespace Orvik::OrvikNetwork::Hub {
class UIMoreOrvikHeader;
}

namespace Orvik::OrvikNetwork::Hub::Services {

class MoreOrvikView;

/// The hub's screen over the game, with its own camera: builds an ad from layout views, shows them once every view
/// has its creative, and closes on the close button, the back key, a pause or resume of the app, or the loss of the
/// internet, giving back the cameras, sound and back key it took.
class OrvikNetworkHubMoreOrvik : public Component {
public:
    using CachedAd = OrvikNetworkHubAdService::CachedAd;
    using TappedIconInfo = OrvikNetworkHubAdService::TappedIconInfo;

    static constexpr std::string_view HUB_CAMERA_NAME = "HubCamera";
    static constexpr std::string_view LANDSCAPE_LAYOUT_PATH = "Prefabs/Layouts/Landscape/";
    static constexpr std::string_view PORTRAIT_LAYOUT_PATH = "Prefabs/Layouts/Portrait/";
    static constexpr float SKIP_TRACKING_SECONDS = 30.0f;

    Event<> OnAdDismissed;
    Event<> OnAdDisplayed;
    Event<> OnAdCacheSucceeded;
    Event<> OnAdCacheFailed;
    Event<const TappedIconInfo&> OnDownloadTapped;

    void Describe(Fields& fields) override;

    [[nodiscard]] Camera* HubCamera() const { return m_Camera.Get(); }
    [[nodiscard]] const std::vector<Ref<MoreOrvikView>>& CacheViews() const { return m_CacheViews; }
    [[nodiscard]] SceneObject* CloseButton() const { return m_CloseButton.Get(); }

    void Cache(const std::shared_ptr<CachedAd>& cachedAd);
    void Show(const std::shared_ptr<CachedAd>& cachedAd);
    [[nodiscard]] bool IsCached(const CachedAd& cachedAd) const;
    /// Closes the screen without a status; a shown screen first gives back what it took.
    void ClearCache();
    void CleanUpViews();

    void OnClosePressed();
    void OnBackButtonPressed();
    void EnableTouches();
    void DisableTouches();
    void InternetStatusChange(bool isReachable);
    void OnAgeGateSuccess();

    /// The folder of layout views for the orientation, ending in the aspect's name.
    [[nodiscard]] static std::string LayoutFolder(bool isPortrait, std::string_view aspect);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override;

private:
    void DownloadTapped(const TappedIconInfo& metadata);
    void CacheSucceeded();
    void CacheFailed();
    void OnViewClearCache();
    void OnTimerDone();
    void RestoreAfterShowing();
    void TurnOffInGameCameras();
    void CloseForApplication();

    Ref<Transform> m_LayoutContainer;
    Ref<OrvikStudios::OrvikUI::OUIEventSystem> m_EventSystem;
    Ref<OrvikStudios::OrvikUI::OUICanvas> m_CanvasGroup;
    Ref<SceneObject> m_CloseButton;
    Ref<UIImageAlpha> m_CloseButtonImageAlpha;
    Ref<Camera> m_Camera;
    Ref<UIMoreOrvikHeader> m_UIMoreOrvikHeader;
    Ref<OrvikStudios::OrvikUI::OUIImage> m_BlurbHeader;
    Ref<UILocalizedAdText> m_UILocalizedAdText;
    std::vector<Ref<Camera>> m_DisabledCameras;
    Timer m_CloseButtonTimer;
    std::vector<Ref<MoreOrvikView>> m_CacheViews;
    Timer m_SkipTimeTracker;
    std::shared_ptr<CachedAd> m_CachedAd;
    Callback<> m_SavedAndroidBackButtonCallback;
    bool m_AudioManagerFocusChange = true;
    /// From `Show` until the screen gives back the cameras, sound and back key.
    bool m_IsShowing = false;
};

} // namespace Orvik::OrvikNetwork::Hub::Services
