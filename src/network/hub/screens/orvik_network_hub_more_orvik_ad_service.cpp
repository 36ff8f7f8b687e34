/*
 * Serves the hub ad service by loading the hub's screen, passing ads to it and turning its events
 * into ad statuses. Cache replaces any earlier screen with a fresh one and Show reuses that
 * screen, so Cache has to come first. Dismissal clears the cached layout, tells the listeners and
 * destroys the screen, after which a new Cache is needed. Layouts, header request and exit gate
 * sit in per-app state, apart from any single service. Calls that find no screen do nothing.
 */
#include "network/hub/screens/orvik_network_hub_more_orvik_ad_service.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "flow/navigation/flow_manager.h"
#include "network/hub/gate/orvik_network_hub_age_gate.h"
#include "network/hub/screens/localized_header_request.h"
#include "network/hub/screens/orvik_network_hub_more_orvik.h"
#include "network/hub/utilities/orvik_network_hardware_settings.h"
#include "network/hub/views/more_orvik_view.h"

namespace Orvik::OrvikNetwork::Hub::Services {

namespace {

using Utilities::OrvikNetworkHardwareSettings;
using ePlayerAspect = OrvikNetworkHardwareSettings::ePlayerAspect;
using AdType = Orvik::Advertisements::Configurations::AdConfig::AdType;

/// Shared by every service the hub makes: the layout configuration, the header request and the gate that is up.
struct MoreOrvikState {
    // Made by the first service and reused by later ones; null until then.
    std::shared_ptr<OrvikNetworkHubAdService::LayoutConfiguration> layouts;
    std::shared_ptr<LocalizedHeaderRequest> header;
    // Keeps the gate alive after OpenExitGate returns. Opening another gate replaces it and
    // CloseExitGate empties it.
    std::shared_ptr<OrvikNetworkHubAgeGate> gate;
};

MoreOrvikState& State() {
    return PerApp<MoreOrvikState>::Get();
}

std::string PathFor(std::string_view format, std::string_view aspect) {
    std::string path(format);
    // The format must contain {0}: if it were not found, replace would throw std::out_of_range.
    path.replace(path.find("{0}"), 3, aspect);
    return path;
}

} // namespace

void OrvikNetworkHubMoreOrvikAdService::Register() {
    // Each call of the factory makes a new service; only the factory itself is stored here, so
    // registering creates no service yet.
    OrvikNetworkHubAdService::SetMoreOrvikAdServiceFactory([] {
        return std::static_pointer_cast<IMoreOrvikAdService>(std::make_shared<OrvikNetworkHubMoreOrvikAdService>());
    });
}

OrvikNetworkHubMoreOrvikAdService::OrvikNetworkHubMoreOrvikAdService() {
    MoreOrvikState& state = State();
    // The layouts must be in place before the header request starts, because its Init skips the
    // banner when there is no layout configuration.
    if (!state.layouts) {
        state.layouts = std::make_shared<OrvikNetworkHubAdService::LayoutConfiguration>();
    }
    state.header = std::make_shared<LocalizedHeaderRequest>();
    state.header->Init();
}

OrvikNetworkHubMoreOrvikAdService::~OrvikNetworkHubMoreOrvikAdService() {
    // Destroys the screen without raising AdDismissed, as the listeners are removed first.
    UnLoadPopup();
}

std::shared_ptr<OrvikNetworkHubAdService::LayoutConfiguration>
OrvikNetworkHubMoreOrvikAdService::LayoutConfiguration() {
    // Before the first service exists there is no state, and callers get null.
    const MoreOrvikState* state = PerApp<MoreOrvikState>::Find();
    return state ? state->layouts : nullptr;
}

OrvikNetworkHubAdService::LayoutConfiguration::Layout
OrvikNetworkHubMoreOrvikAdService::GetRandomLayout(const AdEntry& entry, AdType adType) const {
    const auto layouts = LayoutConfiguration();
    return layouts ? layouts->GetRandomLayout(entry, adType) : OrvikNetworkHubAdService::LayoutConfiguration::Layout();
}

std::string OrvikNetworkHubMoreOrvikAdService::PlayerPath(const CachedAd& cachedAd) {
    const bool isPortrait = OrvikNetworkHardwareSettings::IsPortrait();
    const std::string_view format = isPortrait ? PORTRAIT_PLAYER_PATH : LANDSCAPE_PLAYER_PATH;
    const std::string_view defaultAspect =
        OrvikNetworkHardwareSettings::AspectName(OrvikNetworkHardwareSettings::DefaultAspect());
    const bool isHubButton = cachedAd.Entry.Type == "HubButton";
    // Only a HubButton ad is tried in the player's own aspect; other types start with the default.
    // If the player has aspect A and the default is B, a HubButton ad uses A when that template
    // exists and B otherwise.
    const std::string path = PathFor(
        format, isHubButton ? OrvikNetworkHardwareSettings::AspectName(OrvikNetworkHardwareSettings::PlayerAspect())
                            : defaultAspect);
    return Assets::Exists(path) ? path : PathFor(format, defaultAspect);
}

void OrvikNetworkHubMoreOrvikAdService::SetupHubPopup(const CachedAd& cachedAd) {
    // One screen at a time: the old one goes before the new one is loaded. If loading then fails,
    // the reference stays null and the later calls do nothing.
    UnLoadPopup();
    const std::string path = PlayerPath(cachedAd);
    const SceneObject* prefab = Assets::LoadTemplate(path);
    if (prefab == nullptr) {
        Log::Warning("The hub screen \"{}\" is missing", path);
        return;
    }
    SceneObject& instance = Instantiate(*prefab);
    OrvikNetworkHubMoreOrvik* screen = instance.GetComponentInChildren<OrvikNetworkHubMoreOrvik>(true);
    if (screen == nullptr) {
        Log::Error("The hub screen \"{}\" holds no hub screen component", path);
        Destroy(&instance);
        return;
    }
    m_OrvikNetworkHubMoreOrvik = screen;
    // Connected before Cache hands the ad over, so views that answer at once are heard.
    screen->OnAdCacheSucceeded.Add(this, &OrvikNetworkHubMoreOrvikAdService::OnAdCacheSucceeded);
    screen->OnAdCacheFailed.Add(this, &OrvikNetworkHubMoreOrvikAdService::OnAdCacheFailed);
    screen->OnAdDismissed.Add(this, &OrvikNetworkHubMoreOrvikAdService::OnAdDismissed);
    screen->OnAdDisplayed.Add(this, &OrvikNetworkHubMoreOrvikAdService::OnAdDisplayed);
    screen->OnDownloadTapped.Add(this, &OrvikNetworkHubMoreOrvikAdService::OnDownloadTapped);
}

void OrvikNetworkHubMoreOrvikAdService::UnLoadPopup() {
    OrvikNetworkHubMoreOrvik* screen = m_OrvikNetworkHubMoreOrvik.Get();
    if (screen == nullptr) {
        return;
    }
    // The listeners go before the screen does, so nothing it raises while being destroyed reaches
    // this service.
    screen->OnAdCacheSucceeded.RemoveAll(this);
    screen->OnAdCacheFailed.RemoveAll(this);
    screen->OnAdDismissed.RemoveAll(this);
    screen->OnAdDisplayed.RemoveAll(this);
    screen->OnDownloadTapped.RemoveAll(this);
    // The whole root is destroyed, since the screen component may sit on a child of the loaded
    // template.
    Destroy(&screen->Owner().Root());
    m_OrvikNetworkHubMoreOrvik = nullptr;
}

void OrvikNetworkHubMoreOrvikAdService::Cache(Event<eStatus>& statuses, const std::shared_ptr<CachedAd>& cachedAd) {
    if (!cachedAd) {
        return;
    }
    SetupHubPopup(*cachedAd);
    // Set before the screen starts loading, because a view may report success or failure during
    // the call below.
    m_Callback = statuses;
    // A layout already held is kept; OnAdDismissed clears it. IsCached only asks whether one is
    // held and leaves the comparison of names to the screen.
    if (!m_CachedLayout) {
        m_CachedLayout = cachedAd->Layout;
    }
    if (OrvikNetworkHubMoreOrvik* screen = m_OrvikNetworkHubMoreOrvik.Get()) {
        screen->Cache(cachedAd);
    }
}

void OrvikNetworkHubMoreOrvikAdService::Show(Event<eStatus>& statuses, const std::shared_ptr<CachedAd>& cachedAd) {
    // The screen raises its display event inside Show, so the new receiver has to be in place
    // first.
    m_Callback = statuses;
    if (OrvikNetworkHubMoreOrvik* screen = m_OrvikNetworkHubMoreOrvik.Get(); screen && cachedAd) {
        screen->Show(cachedAd);
    }
}

bool OrvikNetworkHubMoreOrvikAdService::IsCached(const CachedAd& cachedAd) const {
    const OrvikNetworkHubMoreOrvik* screen = m_OrvikNetworkHubMoreOrvik.Get();
    return screen != nullptr && m_CachedLayout && screen->IsCached(cachedAd);
}

void OrvikNetworkHubMoreOrvikAdService::EnableTouches() {
    if (OrvikNetworkHubMoreOrvik* screen = m_OrvikNetworkHubMoreOrvik.Get()) {
        screen->EnableTouches();
    }
}

void OrvikNetworkHubMoreOrvikAdService::DisableTouches() {
    if (OrvikNetworkHubMoreOrvik* screen = m_OrvikNetworkHubMoreOrvik.Get()) {
        screen->DisableTouches();
    }
}

const CachedDownloadRequest* OrvikNetworkHubMoreOrvikAdService::LastDownloadRequest() const {
    return MoreOrvikView::LastDownloadRequest();
}

void OrvikNetworkHubMoreOrvikAdService::OpenExitGate(const std::shared_ptr<CachedAd>& cachedAd,
                                                     const std::shared_ptr<Texture>& icon,
                                                     const std::string& appTitle) {
    auto gate = std::make_shared<OrvikNetworkHubAgeGate>();
    // Stored before Show, so the gate is already held if it answers during that call.
    State().gate = gate;
    gate->Show(cachedAd,
               Callback<OrvikNetworkHubAgeGate::eResult>(gate.get(),
                                                         [](OrvikNetworkHubAgeGate::eResult result) {
                                                             // The result goes to a static method as a plain
                                                             // number. The lambda captures nothing of this
                                                             // service, so it still works if the service is gone
                                                             // when the gate closes.
                                                             OrvikNetworkHubAdService::AgeGateClosed(
                                                                 static_cast<int>(result));
                                                         }),
               icon, appTitle);
}

void OrvikNetworkHubMoreOrvikAdService::CloseExitGate() {
    // The hub has closed under its gate: the gate must neither give back touches to the gone screen nor bring
    // back its back-key handler.
    if (const auto gate = State().gate) {
        gate->Forget();
        State().gate = nullptr;
        if (FlowManager* flow = FlowManager::Find()) {
            flow->TriggerAction(FlowManager::FLOW_ACTION_CLOSE);
        }
    }
}

void OrvikNetworkHubMoreOrvikAdService::Report(eStatus status) {
    // Reaches the receiver given by the latest Cache or Show call.
    m_Callback.Raise(status);
}

void OrvikNetworkHubMoreOrvikAdService::OnAdDisplayed() {
    m_MoreOrvikIsShowing = true;
    Report(eStatus::AD_DISPLAYED);
}

void OrvikNetworkHubMoreOrvikAdService::OnAdCacheSucceeded() {
    Report(eStatus::AD_CACHE_SUCCESS);
}

void OrvikNetworkHubMoreOrvikAdService::OnAdCacheFailed() {
    Report(eStatus::AD_CACHE_FAILED);
}

void OrvikNetworkHubMoreOrvikAdService::OnAdDismissed() {
    m_MoreOrvikIsShowing = false;
    // Flag and layout are cleared before the listeners run, so one that asks IsCached is told
    // false and one that checks the flag sees the hub as closed.
    m_CachedLayout.reset();
    AdDismissed.Raise();
    // Comes after the listeners, which can therefore still reach the screen through this service.
    UnLoadPopup();
}

void OrvikNetworkHubMoreOrvikAdService::OnDownloadTapped(const TappedIconInfo& metadata) {
    // Touches go off before the tap is passed on, so a second tap cannot start another download
    // while the first is handled. EnableTouches has to be called to turn them on again.
    DisableTouches();
    ButtonTapped.Raise(metadata);
}

} // namespace Orvik::OrvikNetwork::Hub::Services
