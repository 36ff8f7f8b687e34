/*
 * Builds the popup that advertises one app with a looping film, and keeps playback in step with
 * what covers it. A finished download becomes a video resource on the cached ad, and the layout
 * step fills in icon and logo, binds the taps and starts the player. Playback pauses when the view
 * loses focus, the store opens or the age gate is passed, and resumes when the store or the gate
 * closes. Handlers are attached at start and during layout, and all are detached on destruction.
 */
#include "network/hub/views/more_orvik_video_popup_view.h"

#include "engine/scene/fields.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "input_ui/canvas/oui_button.h"
#include "network/core/apps/app_distributor.h"
#include "network/core/creatives/orvik_network_content_provider.h"
#include "network/core/orvik_network_service.h"
#include "network/hub/screens/orvik_network_video_player.h"
#include "network/telemetry/age_gate_telemetry.h"
#include "network/telemetry/user_activity.h"
#include "network/ui/ui_content_container.h"
#include "network/ui/ui_logo.h"
#include "video/video_resources/video_resource.h"

namespace Orvik::OrvikNetwork::Hub::Services {

namespace {

using AppMetadata = OrvikNetworkHubAdService::AppMetadata;
using OrvikStudios::Videos::eVideoSource;
using OrvikStudios::Videos::VideoResources::VideoResource;

// The address goes out through uri, empty when nothing was chosen; the texture is null both then
// and when none is found for the address.
std::shared_ptr<Texture> ChosenTexture(std::optional<ConfigURIs>& set, std::string& uri) {
    const auto chosen = AppMetadata::SetWeightSelectedURI(set);
    uri = chosen.value_or(std::string());
    return chosen ? OrvikNetworkContentProvider::GetTextureForUri(*chosen) : nullptr;
}

} // namespace

void MoreOrvikVideoPopupView::Describe(Fields& fields) {
    MoreOrvikCreativeView::Describe(fields);
    fields.Add("m_VideoPlayer", m_VideoPlayer, Required);
    fields.Add("m_UIIcon", m_UIIcon, Required);
    fields.Add("m_AppLogo", m_AppLogo);
    fields.Add("m_DownloadButton", m_DownloadButton, Required);
    fields.Add("m_VideoTapableButton", m_VideoTapableButton, Required);
}

// Points into the app's metadata, so it is valid only as long as the app is; the optional itself
// may be empty.
std::optional<ConfigURIs>* MoreOrvikVideoPopupView::CreativeSet(AppMetadata& app) const {
    return &app.VideoURIInfo;
}

// The film is not opened or checked here: the resource only records where it lies, so the one
// cause of failure is a missing ad.
bool MoreOrvikVideoPopupView::TakeDownload(const std::string& localPath) {
    if (!m_CachedAd) {
        return false;
    }
    auto resource = std::make_shared<VideoResource>();
    // The local path is given to the resource as a Url source.
    resource->SetSource(eVideoSource::Url);
    resource->SetUrl(localPath);
    resource->SetIsLooping(true);
    m_CachedAd->Video.Path = localPath;
    m_CachedAd->Video.VideoResource = std::move(resource);
    // Set after path and resource, so a ready video has both.
    m_CachedAd->Video.IsReady = true;
    return true;
}

bool MoreOrvikVideoPopupView::ShouldTurnOffOrvikBranding() {
    return m_CachedAd && m_CachedAd->App && m_CachedAd->App->HideOrvikBranding;
}

void MoreOrvikVideoPopupView::OnStart() {
    MoreOrvikCreativeView::OnStart();
    if (FlowManager* flow = FlowManager::Find(); flow && flow->CurrentView()) {
        flow->CurrentView()->RegisterObserver(Ref<IObserver>(this));
    }
    if (IAppDistributor* distributor = OrvikNetworkService::Distributer()) {
        // Removing before adding keeps a single registration if this runs again; a second one
        // would handle each store event twice.
        distributor->StoreViewOpened().Remove(this, &MoreOrvikVideoPopupView::OnStoreViewOpened);
        distributor->StoreViewOpened().Add(this, &MoreOrvikVideoPopupView::OnStoreViewOpened);
    }
}

void MoreOrvikVideoPopupView::CreateLayout(const std::shared_ptr<OrvikNetworkHubAdService::CachedAd>& cachedAd) {
    // The icon's tap and the age gate events are bound before the ad is checked, so they are in
    // place even when the layout stops early.
    m_UIIcon->ButtonTapped = {this, &MoreOrvikVideoPopupView::OnButtonClicked};
    BindTap(*m_UIIcon);
    // The layout can be built more than once, so each handler is removed before it is added to
    // avoid being called twice per event.
    OrvikNetworkHubAdService::OnAgeGateSuccess().Remove(this, &MoreOrvikVideoPopupView::OnAgeGateSuccess);
    OrvikNetworkHubAdService::OnAgeGateSuccess().Add(this, &MoreOrvikVideoPopupView::OnAgeGateSuccess);
    OrvikNetworkHubAdService::OnAgeGateClosed().Remove(this, &MoreOrvikVideoPopupView::OnAgeGateClosed);
    OrvikNetworkHubAdService::OnAgeGateClosed().Add(this, &MoreOrvikVideoPopupView::OnAgeGateClosed);
    // Unlike the picture popup, this one also stops when there is no serving request, which is why
    // the cycle position can be saved below without another check.
    if (!cachedAd || !cachedAd->App || !cachedAd->CurrentServingRequest) {
        return;
    }
    AppMetadata& app = *cachedAd->App;
    const bool hasExternalAddress = !app.Url.empty();
    cachedAd->CurrentServingRequest->SaveAppCyclePosition();
    BindCreativeButton(*m_VideoTapableButton, *m_UIIcon, *m_DownloadButton, hasExternalAddress);
    std::string iconUri;
    const auto iconTexture = ChosenTexture(app.IconURIInfo, iconUri);
    // The icon is filled in only if its texture was found, and disabling it for an app with its
    // own address happens only in that case too.
    if (iconTexture) {
        m_UIIcon->SetupIcon(iconTexture, app.StoreKey, app.AppNameLine1, app.AppNameLine2, app.Name, iconUri, 1);
        if (hasExternalAddress) {
            m_UIIcon->DisableUI();
        }
    }
    if (app.LogoURIInfo) {
        std::string logoUri;
        const auto logoTexture = ChosenTexture(app.LogoURIInfo, logoUri);
        // The logo needs its own texture and the icon's, as well as a logo field, which is
        // optional in the description.
        if (logoTexture && m_AppLogo && iconTexture) {
            m_AppLogo->SetupIcon(iconTexture, logoTexture, app.StoreKey, app.Name, logoUri);
        }
    }
    UserActivity::CreativesDisplayed(app.Name, m_CreativeURI, true);
    // The player reads the film from its file.
    OrvikNetworkContentProvider::AwaitFile(cachedAd->Video.Path);
    // Comes last, after the wait, because playback reads the path that was just awaited.
    m_VideoPlayer->ShowVideoAd(cachedAd);
}

// Records the tap and the creative in telemetry before the base class handles it. With no ad or
// app the tap is passed on unrecorded.
void MoreOrvikVideoPopupView::OnButtonClicked(const TappedIconInfo& metadata) {
    if (m_CachedAd && m_CachedAd->App) {
        UserActivity::CreativesTapped(m_CachedAd->App->Name, m_CreativeURI);
        AgeGateTelemetry::AddProperty("creative_name", m_CreativeURI);
        UserActivity::AddToHubTelemery("app_name", m_CachedAd->App->Name);
    }
    MoreOrvikCreativeView::OnButtonClicked(metadata);
}

void MoreOrvikVideoPopupView::OnNotify(ISubject& sender, const Boxed& args) {
    MoreOrvikCreativeView::OnNotify(sender, args);
    // Other kinds of sender give null from the cast and are ignored. Only the loss of focus is
    // acted on; gaining it back does not resume the film here.
    const auto* view = dynamic_cast<const View*>(&sender);
    if (view != nullptr && view->State() == View::eStateId::FOCUS_LOST) {
        PauseVideo();
    }
}

// The event reports both directions: true when the store view opens, false when it closes.
void MoreOrvikVideoPopupView::OnStoreViewOpened(bool isOpening) {
    if (isOpening) {
        PauseVideo();
    } else {
        ResumeVideo();
    }
}

// Passing the gate pauses the film, and the gate's closing event resumes it.
void MoreOrvikVideoPopupView::OnAgeGateSuccess() {
    PauseVideo();
}

void MoreOrvikVideoPopupView::OnAgeGateClosed() {
    ResumeVideo();
}

void MoreOrvikVideoPopupView::PauseVideo() {
    // No count of pauses is kept in this view, so a single resume call follows any number of pause
    // calls. The player is used unchecked, relying on the field being Required.
    m_VideoPlayer->PauseVideo();
}

void MoreOrvikVideoPopupView::ResumeVideo() {
    m_VideoPlayer->ResumeVideo();
}

// Undoes the registrations made at start and during layout. The age gate events are static and can
// outlive this view, so a handler left on them would be called on a destroyed object.
void MoreOrvikVideoPopupView::OnDestroy() {
    if (FlowManager* flow = FlowManager::Find(); flow && flow->CurrentView()) {
        flow->CurrentView()->UnregisterObserver(Ref<IObserver>(this));
    }
    if (IAppDistributor* distributor = OrvikNetworkService::Distributer()) {
        distributor->StoreViewOpened().Remove(this, &MoreOrvikVideoPopupView::OnStoreViewOpened);
    }
    OrvikNetworkHubAdService::OnAgeGateSuccess().Remove(this, &MoreOrvikVideoPopupView::OnAgeGateSuccess);
    OrvikNetworkHubAdService::OnAgeGateClosed().Remove(this, &MoreOrvikVideoPopupView::OnAgeGateClosed);
    // The player may be torn down in the same batch as this view, and closes itself then.
    if (m_VideoPlayer) {
        m_VideoPlayer->ClosePlayer();
    }
    MoreOrvikCreativeView::OnDestroy();
}

void MoreOrvikPortraitVideoView::CreateLayout(const std::shared_ptr<OrvikNetworkHubAdService::CachedAd>& cachedAd) {
    // The height and the blurb are adjusted by the same offset, and only if the parent object
    // carries the container.
    if (Owner().Parent() != nullptr) {
        if (auto* container = Owner().Parent()->GetComponent<UIContentContainer>()) {
            container->AdjustPanelHeight(PORTRAIT_OFFSET);
            container->AdjustBlurbPosition(PORTRAIT_OFFSET);
        }
    }
    // Bound here because the shared layout sets the logo's pictures but not its tap handler.
    if (m_AppLogo) {
        m_AppLogo->ButtonTapped = {this, &MoreOrvikPortraitVideoView::OnButtonClicked};
    }
    MoreOrvikVideoPopupView::CreateLayout(cachedAd);
}

// The delay comes from the ad's entry, with 0 when no ad is set.
int MoreOrvikPortraitVideoView::CloseButtonTimer() {
    return m_CachedAd ? m_CachedAd->Entry.CloseButtonTimer : 0;
}

// Reads the same entry value as the portrait form, again with 0 for no ad.
int MoreOrvikVideoTriggerView::CloseButtonTimer() {
    return m_CachedAd ? m_CachedAd->Entry.CloseButtonTimer : 0;
}

} // namespace Orvik::OrvikNetwork::Hub::Services
