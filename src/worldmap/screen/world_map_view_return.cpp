// The map as the child comes back to it: from an activity, through its payoff, from a screen or an ad over it, and
// at the end of a loop of the game.

#include "ads/advertisement_helper.h"
#include "ads/services/advertisement_status_handler.h"
#include "ads/wrappers/advertisement_location_name.h"
#include "audio/audio_manager.h"
#include "core/pause/pause_manager.h"
#include "core/timing/delay_call.h"
#include "engine/assets/assets.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "goals/requests/request_manager.h"
#include "input_ui/scene_ui/panels/ui_panel.h"
#include "network/cross_promo/cross_promo_drawer.h"
#include "network/hub/button/orvik_network_hub_button.h"
#include "network/hub/button/orvik_network_hub_button_manager.h"
#include "network/hub/services/orvik_network_hub_ad_service.h"
#include "persistence/save/save_manager.h"
#include "recipe_engine/pause/pause_popup_view.h"
#include "recipe_engine/step_navigation.h"
#include "settings/rate_this_app/rate_this_app_manager.h"
#include "video/sign_language/video_window_manager.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/gameflow/states/main_menu_state.h"
#include "worldmap/gameflow/states/payoff_state.h"
#include "worldmap/screen/world_map_view.h"
#include "worldmap/screen/world_map_view_lookups.h"
#include "worldmap/tutorial/ftux_controller.h"
#include "worldmap_inhabitants/band/music_band_entity.h"
#include "worldmap_inhabitants/characters/character_entity.h"
#include "worldmap_inhabitants/progression/slush_payoffs.h"

namespace {

using HubButtonManager = Orvik::OrvikNetwork::Hub::Button::OrvikNetworkHubButtonManager;
using Orvik::Advertisements::AdvertisementHelper;
using Orvik::Advertisements::AdvertisementLocationName;
using Orvik::Advertisements::Services::AdStatusListener;
using Orvik::OrvikNetwork::Hub::Services::OrvikNetworkHubAdService;
using WorldMapViewLookups::CAMERA_SPEED;
using WorldMapViewLookups::FlowId;
using WorldMapViewLookups::FlowState;
using WorldMapViewLookups::MapCameraManager;

constexpr const char* FREE_LOOP_COMPLETED_KEY = "FREE_LOOP_COMPLETED";

void LetMainMenuStatePass(bool dontWait) {
    if (auto* menu = FlowState<MainMenuState>(FlowId::MAIN_MENU_STATE)) {
        menu->m_DontWait = dontWait;
    }
}

bool IsTutorialHoldingTheMap() {
    return FTUXController::IsActive() && !FTUXController::IsInteractive();
}

/// A running move with a callback is a link in some sequence, which would never go on if it were replaced.
bool IsCameraSpokenFor() {
    using WorldMap::Camera::eStateId;
    const CameraContext& context = MapCameraManager().Context();
    return context.IsIn(eStateId::CAMERASEQUENCE_STATE) || context.IsIn(eStateId::SNAPTOPOSITION_STATE) ||
           MapCameraManager().IsMovingWithCallback();
}

} // namespace

void WorldMapView::PointCreationCountersAtFreeSlots() {
    // A cake or slush just eaten or drunk left its place empty; the next one goes there, not over a full one.
    for (CakePayoff* payoff : EntityManager::Instance()->GetEntitiesComponentsByType<CakePayoff>()) {
        payoff->PointCounterAtFreeSlot();
    }
    for (SlushPayoff* payoff : EntityManager::Instance()->GetEntitiesComponentsByType<SlushPayoff>()) {
        payoff->PointCounterAtFreeSlot();
    }
}

void WorldMapView::RouteOpening() {
    ActivateFilters(false);
    PlayAmbiantSFXs();
    AudioManager::Instance().ResumeWorldMapSFX();
    RefreshRewards();
    LetMainMenuStatePass(true);

    const Boxed ending = GetParameter(MinigameManager::END_FLOW_EVENT_KEY);
    const WorldMap::eMiniGameId played = MinigameManager::Instance().CurrentMiniGameId();
    if (ending.IsNull()) {
        if (!FTUXController::IsActive()) {
            ShowUIPanels();
            OnReturnedToWorldMap();
        }
        if (GetParameter(StepNavigation::STEP_NAVIGATION_KEY).ToString() == PausePopupView::QUIT_STEP) {
            RequestAdvertisement(AdvertisementLocationName::HOME_BUTTON);
        }
        ShowHubButton();
        return;
    }
    if (ending == MinigameManager::eEndFlowEvents::SUCCESS) {
        if (played == WorldMap::eMiniGameId::STEP_EAT || played == WorldMap::eMiniGameId::STEP_DRINK) {
            PointCreationCountersAtFreeSlots();
            ShowUIPanels();
            OnReturnedToWorldMap();
        } else {
            HandOverToPayoff();
        }
        return;
    }
    if (!FTUXController::IsActive()) {
        ShowUIPanels();
        OnReturnedToWorldMap();
        RequestAdvertisement(AdvertisementLocationName::HOME_BUTTON);
    }
    ShowHubButton();
}

void WorldMapView::HandOverToPayoff() {
    auto* intro = FlowState<::State>(FlowId::INTRO_STATE);
    auto* payoff = FlowState<CustomPayoffState>(FlowId::PAYOFF_STATE);
    if (intro == nullptr || payoff == nullptr) {
        ShowUIPanels();
        OnReturnedToWorldMap();
        return;
    }
    intro->SetNextStateID(FlowId::PAYOFF_STATE);
    payoff->SetMiniGameId(MinigameManager::Instance().CurrentMiniGameId());
    if (!FTUXController::IsActive()) {
        payoff->OnPayoffComplete.Add(this, &WorldMapView::ShowUIPanels);
    }
    payoff->OnPayoffComplete.Add(this, &WorldMapView::ShowHubButton);
    payoff->OnPayoffComplete.Add(this, &WorldMapView::OnPayoffComplete);
    payoff->OnPayoffComplete.Add(this, &WorldMapView::OnReturnedToWorldMap);
    payoff->OnPayoffComplete.Add(this, &WorldMapView::GiveTutorialTurnBack);
}

void WorldMapView::GiveTutorialTurnBack() {
    // A tutorial activity whose wish was not granted flies no heart, so nothing would hand the map back.
    if (!FTUXController::IsActive()) {
        return;
    }
    const RequestPtr request = RequestManager::CurrentRequest();
    if (!request || !request->IsCompleted()) {
        DelayCall::ByOneFrame({this, [] { FTUXController::EnableInteraction(true); }});
    }
}

void WorldMapView::OnPayoffComplete() {
    // A payoff that opened a ride plays the ride's own sequence, which no prompt may cut into.
    const int unlocked = FindNbRewardProgressionUnlocked();
    bool isLoopCompleted = m_OverrideFTUX;
    if (unlocked >= 1) {
        SaveManager::Instance().Save(FREE_LOOP_COMPLETED_KEY, true);
        isLoopCompleted = isLoopCompleted || unlocked <= m_UnlockedProgressionRewardCount;
    }
    if (isLoopCompleted) {
        m_PayOffendedDeledTimer.m_OnDone = {this, &WorldMapView::OnGameLoopCompleted};
        m_PayOffendedDeledTimer.Start(PAYOFF_DELAY);
    }
    m_UnlockedProgressionRewardCount = unlocked;
}

void WorldMapView::OnGameLoopCompleted() {
    // A prompt or an ad over a clip would cut its signing short: they wait for its end.
    if (VideoWindowManager* window = VideoWindowManager::Find(); window && window->IsVideoPlaying()) {
        window->OnVideoComplete().Add(this, &WorldMapView::OnSignLanguageVideoDoneForGameLoop);
        return;
    }
    if (FTUXController::IsActive() && !m_OverrideFTUX) {
        return;
    }
    // The drawer's places may count their rules in completed loops.
    Orvik::CrossPromo::CrossPromoDrawer::GameLoopCompleted();
    // The store's own rating prompt opens no view of ours, so the map plays on under it; without one, an ad may come.
    if (!OrvikStudios::RateThisApp::RateThisAppManager::Instance().TriggerPopup()) {
        RequestAdvertisement(AdvertisementLocationName::MAIN_MENU);
    }
}

void WorldMapView::OnFocusGain() {
    View::OnFocusGain();
    if (!IsTutorialHoldingTheMap()) {
        ShowUIPanels();
    }
    ActivateFilters(false);
    PauseManager::Instance().Resume();
    OnReturnedToWorldMap();
}

void WorldMapView::OnFocusLost() {
    View::OnFocusLost();
    // A gate or dialog over the map lets the map show through; its buttons must not seem to stand on it. Over the
    // hub the map's own camera is off and the buttons would be seen alone, so they go at once.
    if (OrvikNetworkHubAdService::MoreOrvikHubIsShowing()) {
        for (const Ref<UIPanel>& panel : m_UIPanels) {
            panel->HideImmediate(true);
        }
    } else {
        HideUIPanels();
    }
    // The hub button keeps to the screen's own corner, which on an upright screen lies in the bars of what covers
    // the map; it goes with the map's buttons, at once, since its slide keeps the game's time, which stops here. It
    // slides in again when the child returns to the map.
    if (HubButtonManager* hubButtons = HubButtonManager::Find(); hubButtons != nullptr && hubButtons->HubButton()) {
        hubButtons->HubButton()->HideImmediately();
    }
    PauseManager::Instance().Pause();
}

void WorldMapView::OnReturnedToWorldMap() {
    m_IsWorldLive = true;
    Assets::UnloadUnused();
    if (!IsTutorialHoldingTheMap() && FlowManager::Instance().LastActiveViewKey() == MAIN_MENU_VIEW_KEY &&
        !m_LaunchLocationServed) {
        RequestAdvertisement(AdvertisementLocationName::LAUNCH);
        m_LaunchLocationServed = true;
    }
    PauseManager::Instance().Resume();
    LetMainMenuStatePass(true);
    if (!IsTutorialHoldingTheMap()) {
        MusicBandEntity::PlayBandUnlessActive();
    }
    PlayAmbiantSFXs();
    AudioManager::Instance().ResumeWorldMapSFX();
    // The hub button stands on the map whenever the child is free to play there; it goes when the map closes.
    if (!IsTutorialHoldingTheMap()) {
        ShowHubButton();
    }
    if (IsCameraSpokenFor()) {
        return;
    }
    const Entity* entity =
        EntityManager::IsInstanceNull()
            ? nullptr
            : EntityManager::Instance()->GetEntityById(MinigameManager::Instance().CurrentCharacterEntityId());
    const auto* character = dynamic_cast<const CharacterEntity*>(entity);
    const Vector3 target = character != nullptr ? WithZ(character->GetTransform().Position(), 0.0f) : Vector3(0.0f);
    MapCameraManager().MoveToPosition(target, CAMERA_SPEED, 1.0f);
}

void WorldMapView::RequestAdvertisement(const char* location) {
    // The show waits in the advertising queue until the preload has finished.
    AdvertisementHelper::PreloadAdvertisement(location, false);
    AdvertisementHelper::ShowAdvertisement(location, 0.0f, "", false);
}

void WorldMapView::OnAdStatusReceived(AdStatusListener& listener) {
    if (listener.Status() == AdStatusListener::eAdvertisementServiceStatus::AD_DISMISSED) {
        if (IsCurrentView()) {
            OnReturnedToWorldMap();
        }
    } else if (listener.Status() == AdStatusListener::eAdvertisementServiceStatus::AD_DISPLAYED) {
        OnPausedWorldMap();
    }
}

void WorldMapView::OnPausedWorldMap() {
    PauseManager::Instance().Pause();
    LetMainMenuStatePass(false);
    // An ad over the map silences the band too; the tutorial's own moments keep theirs.
    if (!IsTutorialHoldingTheMap()) {
        MusicBandEntity::PauseBandIfPlaying();
    }
    if (m_AmbiantSoundsStarted) {
        StopAmbiantSFXs();
    }
    AudioManager::Instance().PauseWorldMapSFX();
}

void WorldMapView::OnSignLanguageVideoDoneForGameLoop() {
    if (VideoWindowManager* window = VideoWindowManager::Find()) {
        window->OnVideoComplete().Remove(this, &WorldMapView::OnSignLanguageVideoDoneForGameLoop);
    }
    OnGameLoopCompleted();
}
