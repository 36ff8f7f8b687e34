/*
 * Runs the hub's screen from loading an ad to closing it. Cache builds one view per layout section
 * and counts their answers until all are ready; Show then lays the views out and takes over
 * cameras, back key and audio focus handling. The ways of closing meet in ClearCache, which first
 * hands back what Show took and raises the dismissal last. The screen knows nothing of ad
 * statuses: it only raises events, which its ad service translates. Cache must come before Show,
 * because Show works on the views that Cache made.
 */
#include "network/hub/screens/orvik_network_hub_more_orvik.h"

#include <cmath>

#include "audio/audio_manager.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "flow/navigation/flow_manager.h"
#include "flow/navigation/view_node.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "input_ui/canvas/elements/oui_image.h"
#include "input_ui/canvas/oui_button.h"
#include "input_ui/canvas/oui_canvas.h"
#include "input_ui/canvas/oui_event_system.h"
#include "input_ui/canvas/oui_view.h"
#include "native/device/orvik_internet_reachability.h"
#include "network/core/apps/app_distributor.h"
#include "network/core/orvik_network_service.h"
#include "network/hub/screens/ui_more_orvik_header.h"
#include "network/hub/utilities/orvik_network_hardware_settings.h"
#include "network/hub/views/more_orvik_view.h"
#include "network/telemetry/user_activity.h"
#include "network/ui/ui_image_alpha.h"
#include "network/ui/ui_localized_ad_text.h"

namespace Orvik::OrvikNetwork::Hub::Services {

namespace {

using Utilities::OrvikNetworkHardwareSettings;
using ePlayerAspect = OrvikNetworkHardwareSettings::ePlayerAspect;
using OrvikStudios::OrvikUI::OUIView;

/// Views that reported their creative ready; one screen exists at a time.
struct CacheCount {
    // Lives in per-app state rather than in the screen, so it has to be set back to zero by hand
    // between ads.
    int completed = 0;
};

int& CacheCompleted() {
    return PerApp<CacheCount>::Get().completed;
}

} // namespace

void OrvikNetworkHubMoreOrvik::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_LayoutContainer", m_LayoutContainer, Required);
    fields.Add("m_EventSystem", m_EventSystem, Required);
    fields.Add("m_CanvasGroup", m_CanvasGroup, Required);
    fields.Add("m_CloseButton", m_CloseButton, Required);
    fields.Add("m_CloseButtonImageAlpha", m_CloseButtonImageAlpha, Required);
    fields.Add("m_Camera", m_Camera, Required);
    fields.Add("m_UIMoreOrvikHeader", m_UIMoreOrvikHeader, Required);
    fields.Add("m_BlurbHeader", m_BlurbHeader, Required);
    fields.Add("m_UILocalizedAdText", m_UILocalizedAdText, Required);
    fields.AddMethod("OnClosePressed", this, &OrvikNetworkHubMoreOrvik::OnClosePressed);
}

std::string OrvikNetworkHubMoreOrvik::LayoutFolder(bool isPortrait, std::string_view aspect) {
    return std::string(isPortrait ? PORTRAIT_LAYOUT_PATH : LANDSCAPE_LAYOUT_PATH) + std::string(aspect);
}

void OrvikNetworkHubMoreOrvik::OnCreate() {
    // The root outlives a scene change, so an ad cached in one scene can be shown in the next. The
    // screen stays inactive until Show.
    Owner().Root().KeepAcrossLoads();
    Owner().SetActive(false);
    if (!OrvikInternetReachability::IsInstanceNull()) {
        OrvikInternetReachability::Instance().RegisterCallback({this, &OrvikNetworkHubMoreOrvik::InternetStatusChange});
    }
    if (m_Camera && !CameraManager::IsInstanceNull()) {
        const auto keys = CameraManager::Instance().RegisteredKeys();
        // The key is registered only when it is still free; OnDestroy likewise checks that it is
        // there before removing it.
        if (std::ranges::find(keys, HUB_CAMERA_NAME) == keys.end()) {
            CameraManager::Instance().RegisterCamera(std::string(HUB_CAMERA_NAME), *m_Camera, false);
        }
    }
    m_CloseButtonTimer.m_OnDone = {this, &OrvikNetworkHubMoreOrvik::OnTimerDone};
    if (auto* button = m_CloseButton->GetComponent<OrvikStudios::OrvikUI::OUIButton>()) {
        button->AddReleased({this, [this](OrvikStudios::OrvikUI::IOUIButton&) { OnClosePressed(); }});
    }
}

void OrvikNetworkHubMoreOrvik::OnDestroy() {
    // A screen destroyed while it is open would otherwise leave the game with its cameras off and
    // its back key still pointing here.
    if (m_IsShowing) {
        RestoreAfterShowing();
    }
    if (!OrvikInternetReachability::IsInstanceNull()) {
        OrvikInternetReachability::Instance().UnRegisterCallback(
            {this, &OrvikNetworkHubMoreOrvik::InternetStatusChange});
    }
    if (!CameraManager::IsInstanceNull()) {
        const auto keys = CameraManager::Instance().RegisteredKeys();
        if (std::ranges::find(keys, HUB_CAMERA_NAME) != keys.end()) {
            CameraManager::Instance().UnregisterCamera(std::string(HUB_CAMERA_NAME));
        }
    }
}

void OrvikNetworkHubMoreOrvik::OnUpdate() {
    if (m_CloseButtonTimer.IsStarted()) {
        m_CloseButtonTimer.Update();
    }
    if (m_SkipTimeTracker.IsStarted()) {
        m_SkipTimeTracker.Update();
    }
}

void OrvikNetworkHubMoreOrvik::CleanUpViews() {
    if (m_LayoutContainer) {
        for (SceneObject* child : m_LayoutContainer->Owner().Children()) {
            Destroy(child);
        }
    }
    // The list is emptied together with the scene objects, so IsCached answers false from here on.
    m_CacheViews.clear();
}

void OrvikNetworkHubMoreOrvik::Cache(const std::shared_ptr<CachedAd>& cachedAd) {
    m_CachedAd = cachedAd;
    // The views of the previous ad go first, even when the new ad is null, so a null ad simply
    // empties the screen.
    CleanUpViews();
    if (!cachedAd) {
        return;
    }
    const bool isPortrait = OrvikNetworkHardwareSettings::IsPortrait();
    const std::string folder = LayoutFolder(
        isPortrait, OrvikNetworkHardwareSettings::AspectName(OrvikNetworkHardwareSettings::PlayerAspect()));
    const std::string fallback = LayoutFolder(
        isPortrait, OrvikNetworkHardwareSettings::AspectName(OrvikNetworkHardwareSettings::DefaultAspect()));
    // The views are made first, so that one that answers at once finds its siblings counted.
    std::vector<Ref<MoreOrvikView>> views;
    for (const std::string& section : cachedAd->Layout.Sections()) {
        std::string path = fmt::format("{}/{}", folder, section);
        // A section is looked up under the player's aspect and then under the default one. With
        // aspects A and B and a section Top in portrait, Prefabs/Layouts/Portrait/A/Top is tried
        // before Prefabs/Layouts/Portrait/B/Top.
        if (!Assets::Exists(path)) {
            path = fmt::format("{}/{}", fallback, section);
        }
        const SceneObject* prefab = Assets::LoadTemplate(path);
        // A section without a template is skipped and never enters m_CacheViews, so the count of
        // finished views does not wait for it.
        if (prefab == nullptr) {
            Log::Warning("{}: no layout view \"{}\" for the section \"{}\"", Owner().Path(), path, section);
            continue;
        }
        SceneObject& instance = Instantiate(*prefab, &m_LayoutContainer->Owner());
        instance.GetTransform().SetLocalPosition(prefab->GetTransform().LocalPosition());
        MoreOrvikView* view = instance.GetComponentInChildren<MoreOrvikView>(true);
        if (view == nullptr) {
            Log::Warning("{}: the layout view \"{}\" holds no MoreOrvikView", Owner().Path(), path);
            continue;
        }
        // The listeners are attached before the view is given its ad below, since it may answer
        // during that very call.
        view->ButtonTapped.Add(this, &OrvikNetworkHubMoreOrvik::DownloadTapped);
        view->OnCachedAdSuccess.Add(this, &OrvikNetworkHubMoreOrvik::CacheSucceeded);
        view->OnCachedAdFailed.Add(this, &OrvikNetworkHubMoreOrvik::CacheFailed);
        view->ClearCache.Add(this, &OrvikNetworkHubMoreOrvik::OnViewClearCache);
        m_CacheViews.emplace_back(view);
        views.emplace_back(view);
    }
    // The loop walks the local list because an answer may lead to ClearCache, which empties
    // m_CacheViews in the middle of it. Views that are gone by then are skipped.
    for (const Ref<MoreOrvikView>& view : views) {
        if (view) {
            view->CachedAd(cachedAd);
        }
    }
}

void OrvikNetworkHubMoreOrvik::CacheSucceeded() {
    int& completed = CacheCompleted();
    ++completed;
    // With three views the first two reports only raise the count to 1 and 2; the third makes it
    // 3, resets it and raises the event. The count does not know who reported, so a view must
    // report success once per ad.
    if (completed == static_cast<int>(m_CacheViews.size())) {
        completed = 0;
        OnAdCacheSucceeded.Raise();
    }
}

void OrvikNetworkHubMoreOrvik::CacheFailed() {
    // A single failed view is enough to report the whole ad as failed; the others are not waited
    // for.
    OnAdCacheFailed.Raise();
}

bool OrvikNetworkHubMoreOrvik::IsCached(const CachedAd& cachedAd) const {
    for (const Ref<MoreOrvikView>& view : m_CacheViews) {
        // The match is by layout name, not by ad object, and one matching view is enough. Without
        // views the answer is false.
        if (view && view->CachedAdvertisement() &&
            view->CachedAdvertisement()->Layout.Name() == cachedAd.Layout.Name()) {
            return true;
        }
    }
    return false;
}

void OrvikNetworkHubMoreOrvik::Show(const std::shared_ptr<CachedAd>& cachedAd) {
    // An ad without sections has nothing to lay out, so the call ends before anything is taken
    // from the game and no display event is raised.
    if (!cachedAd || cachedAd->Layout.Sections().empty()) {
        return;
    }
    m_CachedAd = cachedAd;
    Owner().SetActive(true);
    bool turnOffCameras = false;
    for (const Ref<MoreOrvikView>& view : m_CacheViews) {
        if (!view) {
            continue;
        }
        view->CreateLayout(cachedAd);
        // One view asking for it is enough, and a later view cannot take the request back.
        turnOffCameras = turnOffCameras || view->ShouldTurnOffInGameCameras();
        if (view->ShouldTurnOffOrvikBranding()) {
            m_UIMoreOrvikHeader->ToggleUI(false);
            m_BlurbHeader->SetEnabled(false);
        }
        const int delay = view->CloseButtonTimer();
        // The first view with a delay of at least one second decides. With delays 0, 5 and 3 the
        // button is hidden for 5 seconds and the 3 is ignored, as the timer is already running.
        if (!m_CloseButtonTimer.IsStarted() && delay >= 1) {
            m_CloseButton->SetActive(false);
            m_CloseButtonTimer.Start(static_cast<float>(delay));
            // Tracking starts together with the countdown, so the time reported on closing is
            // measured from the same moment.
            m_SkipTimeTracker.Start(SKIP_TRACKING_SECONDS);
        }
    }
    if (turnOffCameras) {
        TurnOffInGameCameras();
    }
    m_UILocalizedAdText->UpdateAdText();
    m_UIMoreOrvikHeader->SetLocalizedHeader();
    m_IsShowing = true;
    OnAdDisplayed.Raise();
    if (FlowManager* flow = FlowManager::Find()) {
        // The game's handler is saved before it is replaced; RestoreAfterShowing needs it to put
        // the back key right again.
        m_SavedAndroidBackButtonCallback = flow->OnBackButtonPressed;
        flow->OnBackButtonPressed = {this, &OrvikNetworkHubMoreOrvik::OnBackButtonPressed};
    }
    // Removing first keeps a repeated Show from subscribing twice.
    OrvikNetworkHubAdService::OnAgeGateSuccess().Remove(this, &OrvikNetworkHubMoreOrvik::OnAgeGateSuccess);
    OrvikNetworkHubAdService::OnAgeGateSuccess().Add(this, &OrvikNetworkHubMoreOrvik::OnAgeGateSuccess);
    if (!AudioManager::IsInstanceNull()) {
        AudioManager& audio = AudioManager::Instance();
        // The old setting is remembered instead of assumed, so a game that had focus handling
        // switched off gets it back switched off.
        m_AudioManagerFocusChange = audio.ShouldHandleFocusChange();
        audio.SetShouldHandleFocusChange(false);
    }
}

void OrvikNetworkHubMoreOrvik::TurnOffInGameCameras() {
    const auto cameras = Camera::All();
    if (cameras.empty()) {
        return;
    }
    for (Camera* camera : cameras) {
        // Cameras with the hub camera's culling mask stay on, which includes the hub camera
        // itself. Only those switched off here are remembered, so a camera the game had already
        // disabled is not enabled on closing.
        if (camera != nullptr && camera->IsActiveAndEnabled() && camera->CullingMask() != m_Camera->CullingMask()) {
            camera->SetEnabled(false);
            m_DisabledCameras.emplace_back(camera);
        }
    }
    // With the game's cameras off, the hub camera has to clear the frame itself. The background
    // keeps its colour but gets zero alpha, and closing sets the mode back to Nothing.
    m_Camera->SetClearMode(eClearMode::Color);
    m_Camera->SetBackground(m_Camera->Background().WithAlpha(0.0f));
}

void OrvikNetworkHubMoreOrvik::OnTimerDone() {
    m_CloseButton->SetActive(true);
    m_CloseButtonImageAlpha->StartFadeIn();
    // Stopping the timer ends its updates in OnUpdate and lets a later Show start it again.
    m_CloseButtonTimer.Stop();
}

void OrvikNetworkHubMoreOrvik::OnBackButtonPressed() {
    // The back key follows the close button: while the countdown hides the button, back does
    // nothing, so the delay cannot be skipped that way.
    if (m_CloseButton->IsActiveInHierarchy()) {
        OnClosePressed();
    }
}

// Undoes what Show took. Callers check m_IsShowing first, and it is cleared at once, so a close
// that passes through several of them restores only once.
void OrvikNetworkHubMoreOrvik::RestoreAfterShowing() {
    m_IsShowing = false;
    if (!AudioManager::IsInstanceNull()) {
        AudioManager::Instance().SetShouldHandleFocusChange(m_AudioManagerFocusChange);
    }
    OrvikNetworkHubAdService::OnAgeGateSuccess().Remove(this, &OrvikNetworkHubMoreOrvik::OnAgeGateSuccess);
    // The setting made by OnAgeGateSuccess holds only for the ad on screen and must not carry over
    // to the next.
    OrvikNetworkHubAdService::SetSuppressExitGate(false);
    for (const Ref<Camera>& camera : m_DisabledCameras) {
        // A camera may have been destroyed while the hub was open.
        if (camera) {
            camera->SetEnabled(true);
        }
    }
    m_DisabledCameras.clear();
    if (m_Camera) {
        m_Camera->SetClearMode(eClearMode::Nothing);
    }
    // Must run before the tracker is stopped below. Closing after 12.7 seconds reports 12; once
    // the 30 seconds are over nothing is reported.
    if (m_SkipTimeTracker.IsStarted() && !m_SkipTimeTracker.IsDone()) {
        const int seconds = static_cast<int>(std::floor(m_SkipTimeTracker.TimeSpent()));
        UserActivity::AddToHubTelemery("video_skipped_after", std::to_string(seconds));
    }
    m_SkipTimeTracker.Stop();
    m_CloseButtonTimer.Stop();
    if (FlowManager* flow = FlowManager::Find()) {
        flow->OnBackButtonPressed = {};
        // A view that exits on back has the flow manager's own handling; every other case gets back what it had.
        const ViewNodePtr node = flow->CurrentViewNode();
        if (!node || !node->ExitsOnBack()) {
            flow->OnBackButtonPressed = m_SavedAndroidBackButtonCallback;
        }
    }
    m_SavedAndroidBackButtonCallback = {};
}

void OrvikNetworkHubMoreOrvik::OnClosePressed() {
    // After this the flag is false, so the same check inside ClearCache does nothing.
    if (m_IsShowing) {
        RestoreAfterShowing();
    }
    ClearCache();
}

void OrvikNetworkHubMoreOrvik::OnViewClearCache() {
    ClearCache();
}

void OrvikNetworkHubMoreOrvik::ClearCache() {
    // Every close of a shown screen gives back the cameras, sound and back key, whoever closes it.
    if (m_IsShowing) {
        RestoreAfterShowing();
    }
    CleanUpViews();
    Owner().SetActive(false);
    // Drops a partial count: if two of three views had answered, the next ad would otherwise start
    // at 2.
    CacheCompleted() = 0;
    // Raised last, because the ad service answers by removing its listeners and destroying this
    // screen. Work added after it would run on a screen that is already given up.
    OnAdDismissed.Raise();
}

void OrvikNetworkHubMoreOrvik::EnableTouches() {
    OUIView::SetCanvasTouchable(m_CanvasGroup.Get(), true);
    OUIView::SetEventSystemActive(m_EventSystem.Get(), true);
}

// Canvas and event system are switched together, and both stay off until EnableTouches is called.
void OrvikNetworkHubMoreOrvik::DisableTouches() {
    OUIView::SetCanvasTouchable(m_CanvasGroup.Get(), false);
    OUIView::SetEventSystemActive(m_EventSystem.Get(), false);
}

void OrvikNetworkHubMoreOrvik::DownloadTapped(const TappedIconInfo& metadata) {
    OnDownloadTapped.Raise(metadata);
}

void OrvikNetworkHubMoreOrvik::InternetStatusChange(bool isReachable) {
    // Only a loss of connection while the screen is active closes it; an ad still waiting in the
    // inactive screen is left alone.
    if (!isReachable && Owner().IsActiveInHierarchy()) {
        OnClosePressed();
    }
}

void OrvikNetworkHubMoreOrvik::OnAgeGateSuccess() {
    if (!m_CachedAd || !m_CachedAd->CurrentServingRequest || m_CachedAd->CurrentServingRequest->Type.empty()) {
        return;
    }
    const auto configuration = OrvikNetworkHubAdService::Configuration();
    if (!configuration) {
        return;
    }
    // The campaign is found by the type of the request being served. An unknown type leaves the
    // exit gate setting unchanged.
    if (const auto* campaign = configuration->GetLocationByType(m_CachedAd->CurrentServingRequest->Type)) {
        OrvikNetworkHubAdService::SetSuppressExitGate(campaign->SuppressExitGate());
    }
}

void OrvikNetworkHubMoreOrvik::CloseForApplication() {
    // Without layout views there is nothing to close, so no close reason is recorded either.
    if (m_LayoutContainer->Owner().ChildCount() == 0) {
        return;
    }
    const IAppDistributor* distributor = OrvikNetworkService::Distributer();
    // An open store view can be what pauses the app, so the hub stays up behind it.
    if (distributor && distributor->StoreViewActive()) {
        return;
    }
    UserActivity::AddToHubTelemery("close_reason", "CloseApp");
    OnClosePressed();
}

void OrvikNetworkHubMoreOrvik::OnApplicationPause(bool isPaused) {
    // Pausing and resuming are treated alike. A hub kept open for the store view is therefore
    // checked again on resume.
    CloseForApplication();
}

} // namespace Orvik::OrvikNetwork::Hub::Services
