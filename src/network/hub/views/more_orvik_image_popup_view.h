/*
 * Declares the popup that shows one app with a still picture, and its portrait form. The two
 * protected overrides say which set of creatives to use and store the downloaded file on the
 * cached ad, from which the layout step then takes the picture.
 */
#pragma once

#include "network/hub/views/more_orvik_view.h"

class UIIcon;
class UILogo;

namespace OrvikStudios::OrvikUI {
class OUIButton;
class OUIImage;
} // namespace OrvikStudios::OrvikUI

namespace Orvik::OrvikNetwork::Hub::Services {

/// One app with a large picture: the hub's interstitial.
class MoreOrvikImagePopupView : public MoreOrvikCreativeView {
public:
    void Describe(Fields& fields) override;

    // Without a downloaded texture on the ad, the picture is left unset while icon, logo and
    // buttons are still laid out.
    void CreateLayout(const std::shared_ptr<OrvikNetworkHubAdService::CachedAd>& cachedAd) override;
    [[nodiscard]] bool ShouldTurnOffOrvikBranding() override;
    void OnButtonClicked(const TappedIconInfo& metadata) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

    [[nodiscard]] std::optional<ConfigURIs>* CreativeSet(OrvikNetworkHubAdService::AppMetadata& app) const override;
    bool TakeDownload(const std::string& localPath) override;

    Ref<UIIcon> m_UIIcon;
    Ref<OrvikStudios::OrvikUI::OUIImage> m_StaticImage;
    // Optional, unlike the other fields here: it is not described as Required, so check it for
    // null before use.
    Ref<UILogo> m_AppLogo;
    Ref<SceneObject> m_DownloadButton;
    Ref<OrvikStudios::OrvikUI::OUIButton> m_ImageTapableButton;
};

/// The portrait form, whose panel and blurb are shortened to fit the picture.
class MoreOrvikPortraitImagePopupView : public MoreOrvikImagePopupView {
public:
    static constexpr float PORTRAIT_OFFSET = -308.0f;

    void CreateLayout(const std::shared_ptr<OrvikNetworkHubAdService::CachedAd>& cachedAd) override;
};

} // namespace Orvik::OrvikNetwork::Hub::Services
