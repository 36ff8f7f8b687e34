#pragma once

#include "network/hub/views/more_orvik_view.h"

class UIIcon;
class UILogo;

namespace OrvikStudios::OrvikUI {
class OUIButton;
}

namespace Orvik::OrvikNetwork::Hub {
class OrvikNetworkVideoPlayer;
}

namespace Orvik::OrvikNetwork::Hub::Services {

/// One app with its looping video. The game's cameras go off behind it, and it pauses while a store page or the
/// exit gate is in front.
class MoreOrvikVideoPopupView : public MoreOrvikCreativeView {
public:
    void Describe(Fields& fields) override;

    void CreateLayout(const std::shared_ptr<OrvikNetworkHubAdService::CachedAd>& cachedAd) override;
    [[nodiscard]] bool ShouldTurnOffInGameCameras() override { return true; }
    [[nodiscard]] bool ShouldTurnOffOrvikBranding() override;
    [[nodiscard]] bool ShouldCheckForAspect() override { return false; }
    void OnButtonClicked(const TappedIconInfo& metadata) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    void OnStoreViewOpened(bool isOpening);
    void OnAgeGateSuccess();
    void OnAgeGateClosed();

protected:
    void OnStart() override;
    void OnDestroy() override;

    [[nodiscard]] std::optional<ConfigURIs>* CreativeSet(OrvikNetworkHubAdService::AppMetadata& app) const override;
    bool TakeDownload(const std::string& localPath) override;

    Ref<OrvikNetworkVideoPlayer> m_VideoPlayer;
    Ref<UIIcon> m_UIIcon;
    Ref<UILogo> m_AppLogo;
    Ref<SceneObject> m_DownloadButton;
    Ref<OrvikStudios::OrvikUI::OUIButton> m_VideoTapableButton;

private:
    void PauseVideo();
    void ResumeVideo();
};

/// The portrait form: a delayed close button, and a panel shortened to fit the video.
class MoreOrvikPortraitVideoView : public MoreOrvikVideoPopupView {
public:
    static constexpr float PORTRAIT_OFFSET = -268.0f;

    void CreateLayout(const std::shared_ptr<OrvikNetworkHubAdService::CachedAd>& cachedAd) override;
    [[nodiscard]] int CloseButtonTimer() override;
};

/// The video popup that an ad location triggers, with the location's close-button delay.
class MoreOrvikVideoTriggerView : public MoreOrvikVideoPopupView {
public:
    [[nodiscard]] int CloseButtonTimer() override;
};

} // namespace Orvik::OrvikNetwork::Hub::Services
