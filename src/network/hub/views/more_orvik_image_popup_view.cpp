/*
 * Builds the popup that advertises one app with a still picture, and reports when it is displayed
 * and tapped. A finished download becomes a texture on the cached ad, and the layout step later
 * turns that texture into the sprite, fills in icon and logo, and binds the tap targets. Taps are
 * recorded first and then handed to the base class. The portrait form adjusts its container and
 * then runs the same layout.
 */
#include "network/hub/views/more_orvik_image_popup_view.h"

#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "input_ui/canvas/elements/oui_image.h"
#include "input_ui/canvas/oui_button.h"
#include "network/core/creatives/graphic_extensions.h"
#include "network/core/creatives/orvik_network_content_provider.h"
#include "network/telemetry/age_gate_telemetry.h"
#include "network/telemetry/user_activity.h"
#include "network/ui/ui_content_container.h"
#include "network/ui/ui_logo.h"

namespace Orvik::OrvikNetwork::Hub::Services {

namespace {

using AppMetadata = OrvikNetworkHubAdService::AppMetadata;

// Writes uri in every case, leaving it empty when nothing was chosen, so a null texture can mean
// either no choice or no texture for the chosen address.
std::shared_ptr<Texture> ChosenTexture(std::optional<ConfigURIs>& set, std::string& uri) {
    const auto chosen = AppMetadata::SetWeightSelectedURI(set);
    uri = chosen.value_or(std::string());
    return chosen ? OrvikNetworkContentProvider::GetTextureForUri(*chosen) : nullptr;
}

} // namespace

void MoreOrvikImagePopupView::Describe(Fields& fields) {
    MoreOrvikCreativeView::Describe(fields);
    fields.Add("m_UIIcon", m_UIIcon, Required);
    fields.Add("m_StaticImage", m_StaticImage, Required);
    fields.Add("m_AppLogo", m_AppLogo);
    fields.Add("m_DownloadButton", m_DownloadButton, Required);
    fields.Add("m_ImageTapableButton", m_ImageTapableButton, Required);
}

// The pointer leads into the app's own metadata, so it must not outlive the app. It is never null
// here, but the optional behind it may be empty.
std::optional<ConfigURIs>* MoreOrvikImagePopupView::CreativeSet(AppMetadata& app) const {
    return &app.ImageURIInfo;
}

// Returns false without touching the cached ad when the texture does not load or no ad is set.
// IsReady is set last, once path and texture are both in place.
bool MoreOrvikImagePopupView::TakeDownload(const std::string& localPath) {
    const auto texture = OrvikNetworkContentProvider::LoadTexture(localPath);
    if (!texture || !m_CachedAd) {
        return false;
    }
    m_CachedAd->Image.Path = localPath;
    m_CachedAd->Image.Texture = texture;
    m_CachedAd->Image.IsReady = true;
    return true;
}

bool MoreOrvikImagePopupView::ShouldTurnOffOrvikBranding() {
    return m_CachedAd && m_CachedAd->App && m_CachedAd->App->HideOrvikBranding;
}

void MoreOrvikImagePopupView::OnStart() {
    MoreOrvikCreativeView::OnStart();
    // Either the flow or its current view may be absent, and the popup then simply goes without
    // notifications.
    if (FlowManager* flow = FlowManager::Find(); flow && flow->CurrentView()) {
        flow->CurrentView()->RegisterObserver(Ref<IObserver>(this));
    }
}

void MoreOrvikImagePopupView::CreateLayout(const std::shared_ptr<OrvikNetworkHubAdService::CachedAd>& cachedAd) {
    if (!cachedAd || !cachedAd->App) {
        return;
    }
    AppMetadata& app = *cachedAd->App;
    // An app with its own address gets its icon filled in like any other and then disabled, and
    // the same flag is passed on when the picture button is bound.
    const bool hasExternalAddress = !app.Url.empty();
    std::string iconUri;
    const auto iconTexture = ChosenTexture(app.IconURIInfo, iconUri);
    m_UIIcon->ButtonTapped = {this, &MoreOrvikImagePopupView::OnButtonClicked};
    BindTap(*m_UIIcon);
    // The popup shows a single app, so its position is always 1. The icon is set up even when its
    // texture is null.
    m_UIIcon->SetupIcon(iconTexture, app.StoreKey, app.AppNameLine1, app.AppNameLine2, app.Name, iconUri, 1);
    if (hasExternalAddress) {
        m_UIIcon->DisableUI();
    }
    // A missing serving request only skips saving the cycle position; the rest of the layout is
    // still built.
    if (cachedAd->CurrentServingRequest) {
        cachedAd->CurrentServingRequest->SaveAppCyclePosition();
    }
    if (app.LogoURIInfo) {
        std::string logoUri;
        const auto logoTexture = ChosenTexture(app.LogoURIInfo, logoUri);
        // The logo is set up with both pictures, so it is left alone if either texture is missing
        // or the prefab has no logo field.
        if (logoTexture && m_AppLogo && iconTexture) {
            m_AppLogo->SetupIcon(iconTexture, logoTexture, app.StoreKey, app.Name, logoUri);
        }
    }
    BindCreativeButton(*m_ImageTapableButton, *m_UIIcon, *m_DownloadButton, hasExternalAddress);
    if (cachedAd->Image.Texture) {
        m_StaticImage->SetSprite(GraphicExtensions::SpriteFromTexture(cachedAd->Image.Texture));
    }
    // The last argument is false for a still picture; the video popup passes true.
    UserActivity::CreativesDisplayed(app.Name, m_CreativeURI, false);
}

// The tap and the creative's address are recorded before the base class handles the tap, so the
// telemetry is already filled in when that handling starts. Without an ad or app the recording is
// skipped, but the tap still goes through.
void MoreOrvikImagePopupView::OnButtonClicked(const TappedIconInfo& metadata) {
    if (m_CachedAd && m_CachedAd->App) {
        UserActivity::CreativesTapped(m_CachedAd->App->Name, m_CreativeURI);
        AgeGateTelemetry::AddProperty("creative_name", m_CreativeURI);
        UserActivity::AddToHubTelemery("app_name", m_CachedAd->App->Name);
    }
    MoreOrvikCreativeView::OnButtonClicked(metadata);
}

void MoreOrvikImagePopupView::OnDestroy() {
    if (FlowManager* flow = FlowManager::Find(); flow && flow->CurrentView()) {
        flow->CurrentView()->UnregisterObserver(Ref<IObserver>(this));
    }
    // The picture may be torn down in the same batch as this view.
    if (m_StaticImage) {
        m_StaticImage->SetSprite({});
    }
    // The base class is torn down last, after this view has dropped its observer and its sprite.
    MoreOrvikCreativeView::OnDestroy();
}

void MoreOrvikPortraitImagePopupView::CreateLayout(
    const std::shared_ptr<OrvikNetworkHubAdService::CachedAd>& cachedAd) {
    // The container is looked up on the parent object. With no parent, or none of that type on it,
    // the layout goes on without the adjustment.
    if (Owner().Parent() != nullptr) {
        if (auto* container = Owner().Parent()->GetComponent<UIContentContainer>()) {
            container->AdjustPanelHeight(PORTRAIT_OFFSET);
            container->AdjustBlurbPosition(PORTRAIT_OFFSET);
        }
    }
    // The shared layout gives the logo its pictures but no tap handler, so the portrait form binds
    // one here before calling it.
    if (m_AppLogo) {
        m_AppLogo->ButtonTapped = {this, &MoreOrvikPortraitImagePopupView::OnButtonClicked};
    }
    MoreOrvikImagePopupView::CreateLayout(cachedAd);
}

} // namespace Orvik::OrvikNetwork::Hub::Services
