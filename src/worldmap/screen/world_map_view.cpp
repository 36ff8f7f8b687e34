#include "worldmap/screen/world_map_view.h"

#include "ads/advertisement_helper.h"
#include "ads/services/advertisement_status_handler.h"
#include "ads/wrappers/advertisement_location_name.h"
#include "audio/audio_manager.h"
#include "audio/voiceovers/voiceover_manager.h"
#include "core/pause/pause_manager.h"
#include "core/timing/delay_call.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/fields.h"
#include "flow/loading/custom_loading_screen.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "goals/requests/request_manager.h"
#include "input_ui/scene_ui/panels/ui_panel.h"
#include "input_ui/scene_ui/ui_button.h"
#include "native/device/hardware_manager.h"
#include "network/cross_promo/cross_promo_drawer.h"
#include "network/hub/button/orvik_network_hub_button.h"
#include "network/hub/button/orvik_network_hub_button_manager.h"
#include "network/hub/services/orvik_network_hub_ad_service.h"
#include "persistence/cloud/cloud_saving.h"
#include "persistence/configuration/configuration_manager.h"
#include "persistence/save/save_manager.h"
#include "recipe_engine/pause/pause_popup_view.h"
#include "recipe_engine/step_flows/step_manager.h"
#include "recipe_engine/step_navigation.h"
#include "settings/rate_this_app/rate_this_app_manager.h"
#include "telemetry/telemetry.h"
#include "video/movie_player/native_movie_player.h"
#include "video/sign_language/video_window_manager.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/camera/memory/session_persistent_camera.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/gameflow/game_flow_manager.h"
#include "worldmap/gameflow/states/main_menu_state.h"
#include "worldmap/gameflow/states/payoff_state.h"
#include "worldmap/screen/world_map_manager.h"
#include "worldmap/sound/world_map_audio_player.h"
#include "worldmap/sound/world_map_vo_controller.h"
#include "worldmap/tutorial/ftux_controller.h"
#include "worldmap_inhabitants/band/music_band_entity.h"
#include "worldmap_inhabitants/characters/character_entity.h"
#include "worldmap_inhabitants/characters/character_manager.h"
#include "worldmap_inhabitants/progression/slush_payoffs.h"
#include "worldmap_inhabitants/rewards/reward_entity.h"

namespace {

using HubButtonManager = Orvik::OrvikNetwork::Hub::Button::OrvikNetworkHubButtonManager;
using Orvik::OrvikNetwork::Hub::Services::OrvikNetworkHubAdService;
constexpr const char* HUB_BUTTON_LOCATION = "InGame";

constexpr const char* MAIN_MENU_ACTION = "GO_TO_MAIN_MENU";
constexpr const char* MAIN_MENU_VIEW_NAME = "MainMenu";
constexpr const char* WORLD_MAP_VIEW_NAME = "WorldMap";
constexpr float CAMERA_SPEED = 2.5f;
constexpr int LOW_MEMORY_MEGABYTES = 512;

/// What outlasts one visit to the map.
struct MapVisits {
    bool firstTimeInMap = true;
    bool triggeredMiniGame = false;
};

WorldMap::Camera::CameraManager& MapCameraManager() {
    return *WorldMap::Camera::CameraManager::Instance();
}

constexpr std::string_view MOVIE_PLAYER_VIEW_KEY = "NATIVE_MOVIE_PLAYER";
constexpr std::string_view LEGAL_VIEW_KEY = "LEGAL";

bool LeadsToMainMenu(std::string_view fromViewKey) {
    // The legal notice, when it stands between the films and the map, leads on as the films would.
    return fromViewKey == "SPLASH" || fromViewKey == MOVIE_PLAYER_VIEW_KEY || fromViewKey == LEGAL_VIEW_KEY ||
           fromViewKey == "LEGAL_PROMPT" || fromViewKey == "ADVERTISEMENT_INTRO_VIDEO" ||
           fromViewKey == WorldMapView::SETTINGS_VIEW_KEY;
}

constexpr const char* OVERRIDE_FTUX_KEY = "OverrideFTUX";
constexpr const char* FREE_LOOP_COMPLETED_KEY = "FREE_LOOP_COMPLETED";

using FlowId = WorldMap::GameFlow::eStateId;
using Orvik::Advertisements::AdvertisementHelper;
using Orvik::Advertisements::AdvertisementLocationName;
using Orvik::Advertisements::Services::AdStatusListener;
using Orvik::Advertisements::Services::AdvertisementStatusHandler;
using WorldMap::Entities::RewardEntity;
using WorldMap::Entities::RewardEntityBase;

GameFlowContext* FlowContext() {
    const Ref<GameFlowManager> flow = GameFlowManager::Instance();
    return flow ? &flow->Context() : nullptr;
}

template <class T>
T* FlowState(FlowId id) {
    GameFlowContext* context = FlowContext();
    return context != nullptr ? dynamic_cast<T*>(context->GetState(id)) : nullptr;
}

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

bool WorldMapView::IsCurrentView() {
    const FlowManager* flow = FlowManager::Find();
    const View* current = flow != nullptr ? flow->CurrentView() : nullptr;
    return current != nullptr && current->Owner().Name() == WORLD_MAP_VIEW_NAME;
}

WorldMapView* WorldMapView::Find() {
    FlowManager* flow = FlowManager::Find();
    View* current = flow != nullptr ? flow->CurrentView() : nullptr;
    return current != nullptr && current->Owner().Name() == WORLD_MAP_VIEW_NAME ? dynamic_cast<WorldMapView*>(current)
                                                                                : nullptr;
}

bool WorldMapView::TriggeredMiniGame() {
    return PerApp<MapVisits>::Get().triggeredMiniGame;
}

void WorldMapView::SetTriggeredMiniGame(bool isTriggered) {
    PerApp<MapVisits>::Get().triggeredMiniGame = isTriggered;
}

void WorldMapView::Describe(Fields& fields) {
    View::Describe(fields);
    fields.Add("CharacterSpawnPoints", CharacterSpawnPoints);
    fields.Add("m_InterfaceCamera", m_InterfaceCamera, Required);
    fields.Add("m_HomeButton", m_HomeButton, Required);
    fields.Add("m_MagnifyingGlassButton", m_MagnifyingGlassButton);
    fields.Add("m_MagnifyingGlassButtonAnchorWithASLInactive", m_MagnifyingGlassButtonAnchorWithASLInactive);
    fields.Add("m_MagnifyingGlassButtonAnchorWithASLActive", m_MagnifyingGlassButtonAnchorWithASLActive);
    fields.Add("m_UIPanels", m_UIPanels);
    fields.Add("m_AmbientSounds", m_AmbientSounds);
    fields.Add("m_AmbiancePartySFX", m_AmbiancePartySFX, Required);
    fields.Add("m_InfoMenuBackground", m_InfoMenuBackground);
    fields.Add("m_FilterObject", m_FilterObject);
    fields.Add("m_PollenSystem1", m_PollenSystem1, Required);
    fields.Add("m_PollenSystem2", m_PollenSystem2, Required);
}

void WorldMapView::OnViewLoaded(const TablePtr& parameters) {
    View::OnViewLoaded(parameters);
    if (LeadsToMainMenu(FromViewKey())) {
        // The menu comes up over the map at once: it is loaded under the loading screen, so the map never shows bare.
        FlowManager::Instance().HoldLoadingScreen();
    } else {
        ShowInFullDetail();
    }
    m_OverrideFTUX = !ConfigurationManager::IsInstanceNull() &&
                     ConfigurationManager::Instance().GetBoolValue(OVERRIDE_FTUX_KEY, false);
    m_HomeButton->RegisterObserver(this);
    if (m_MagnifyingGlassButton) {
        m_MagnifyingGlassButton->RegisterObserver(this);
    }
    if (VideoWindowManager* window = VideoWindowManager::Find()) {
        window->OnVideoStart().Add(this, &WorldMapView::MoveMagnifyingGlassToLeft);
        window->OnVideoComplete().Add(this, &WorldMapView::MoveMagnifyingGlassToRight);
    }
    ActivateMainCamera(false);
    // The intro leads here, past the legal notice's screen.
    const std::string& fromKey = FlowManager::Instance().LastActiveViewKey();
    if (fromKey == MOVIE_PLAYER_VIEW_KEY || fromKey == LEGAL_VIEW_KEY) {
        Telemetry::IntroOrvik(NativeMoviePlayer::LastMovieSkipped() ? "Skipped" : "Not Skipped");
    }
    if (FlowManager::Instance().LastActiveViewKey() != SETTINGS_VIEW_KEY) {
        PauseManager::Instance().Resume();
    }
    InitializeWorld();
    AudioManager::Instance().PlayLoopingSFX(AMBIENT_SFX_LOOP_TAG, m_AmbiancePartySFX, 1.0f, true);
    SetAnimationsCullingType();
    ActivateFilters(true);
    m_PollenSystem1->Play();
    m_PollenSystem2->Play();
    if (!StepManager::IsInstanceNull()) {
        StepManager::Instance().EndCustomization();
    }
    AdvertisementStatusHandler::RegisterAdvertisementCallbacks({this, &WorldMapView::OnAdStatusReceived});
}

void WorldMapView::OnNotify(ISubject& sender, const Boxed& args) {
    View::OnNotify(sender, args);
    if (m_HomeButton->IsFired(sender, args)) {
        ShowMainMenu();
    } else if (UIButtonExtensions::IsFired(m_MagnifyingGlassButton, sender, args)) {
        Zoom();
    }
}

void WorldMapView::EnableAnimationCulling() {
    SetAnimationsCullingType();
}

void WorldMapView::SetAnimationsCullingType() {
    std::vector<ClipPlayer*> players = Owner().GetComponentsInChildren<ClipPlayer>(true);
    if (!CharacterManager::IsInstanceNull()) {
        std::ranges::copy(CharacterManager::Instance().Owner().GetComponentsInChildren<ClipPlayer>(true),
                          std::back_inserter(players));
    }
    for (ClipPlayer* player : players) {
        player->SetCulling(eClipCulling::BasedOnRenderers);
    }
}

void WorldMapView::ActivateFilters(bool isActive) {
    for (SceneObject* filter : {InfoMenuBackground(), FilterObject()}) {
        if (filter != nullptr) {
            filter->SetActive(isActive);
        }
    }
}

void WorldMapView::ShowUIPanels() {
    for (const Ref<UIPanel>& panel : m_UIPanels) {
        panel->Show();
    }
}

void WorldMapView::HideUIPanels() {
    for (const Ref<UIPanel>& panel : m_UIPanels) {
        // The menu pauses the game first, which would leave the buttons in reach under it.
        panel->Hide(true, false);
    }
}

void WorldMapView::ShowMainMenu() {
    PauseManager::Instance().Pause();
    HideUIPanels();
    AudioManager::Instance().ResumeVOSFX();
    VOController::Instance().StopVO(true);
    StopAmbiantSFXs();
    FlowManager::Instance().TriggerAction(MAIN_MENU_ACTION, MakeTable({{WORLD_MAP_KEY, this}}));
}

void WorldMapView::ShowInFullDetail() {
    MapCameraManager().Camera().SetDetailScale(1.0f);
}

void WorldMapView::ReloadDirtyEntity() {
    EntityManager::Instance()->ReloadDirtyEntity();
}

void WorldMapView::TakeCloudProgress() {
    // The map would otherwise save what it shows over what the cloud has just brought.
    const Ref<EntityManager> entities = EntityManager::Instance();
    if (!entities) {
        return;
    }
    for (Entity* entity : entities->GetEntitiesOfType<Entity>()) {
        if (!entity->EntityID().empty()) {
            entity->Load();
        }
    }
    m_UnlockedProgressionRewardCount = FindNbRewardProgressionUnlocked();
}

void WorldMapView::StopAllCharacterActivities() {
    for (RewardEntity* ride : EntityManager::Instance()->GetEntitiesOfType<RewardEntity>()) {
        ride->RemoveAllentiesFromeWaitPassagers();
        ride->RemoveAllEntitiesFromPassengers(true);
    }
}

int WorldMapView::FindNbRewardProgressionUnlocked() {
    const auto rides = EntityManager::Instance()->GetEntitiesOfType<RewardEntity>();
    return int(std::ranges::count_if(rides, [](const RewardEntity* ride) { return !ride->IsProgressionLock(); }));
}

void WorldMapView::RefreshRewards() {
    for (RewardEntityBase* reward : EntityManager::Instance()->GetEntitiesOfType<RewardEntityBase>()) {
        reward->Load();
        reward->UpdateLockStatus();
    }
}

void WorldMapView::PointCreationCountersAtFreeSlots() {
    // A cake or slush just eaten or drunk left its place empty; the next one goes there, not over a full one.
    for (CakePayoff* payoff : EntityManager::Instance()->GetEntitiesComponentsByType<CakePayoff>()) {
        payoff->PointCounterAtFreeSlot();
    }
    for (SlushPayoff* payoff : EntityManager::Instance()->GetEntitiesComponentsByType<SlushPayoff>()) {
        payoff->PointCounterAtFreeSlot();
    }
}

void WorldMapView::DesactivatePersistantObject() {
    if (!CharacterManager::IsInstanceNull()) {
        CharacterManager::Instance().SetActivateCharacter(false);
    }
}

void WorldMapView::InitializeWorld() {
    if (!CharacterManager::IsInstanceNull()) {
        CharacterManager::Instance().Initialize(CharacterSpawnPoints);
    }
    Ref(WorldMapManager::Instance())->Initialize();
    if (!CharacterManager::IsInstanceNull()) {
        CharacterManager::Instance().PositionCharacters();
    }
    m_UnlockedProgressionRewardCount = FindNbRewardProgressionUnlocked();
}

void WorldMapView::CloseWorldMapView() {
    if (VideoWindowManager* window = VideoWindowManager::Find(); window && window->IsVideoPlaying()) {
        window->Stop();
    }
    OrvikStudios::Voiceovers::VoiceoverManager::Instance().Stop();
    SaveWorld();
    m_IsWorldLive = false;
    if (!CharacterManager::IsInstanceNull()) {
        CharacterManager::Instance().StopAllCharacters();
    }
    ActivateMainCamera(true);
    AudioManager::Instance().StopLoopingSFX(AMBIENT_SFX_LOOP_TAG, true);
}

void WorldMapView::Zoom() {
    CameraContext& context = MapCameraManager().Context();
    context.Zoom(context.ZoomRatio() == 0.0f ? 1.0f : 0.0f, CAMERA_SPEED);
}

void WorldMapView::OnStart() {
    View::OnStart();
    WorldMapVOController::Initialize();
    if (!CloudSaving::IsReadComplete()) {
        CloudSaving::ReadComplete().Add({this, &WorldMapView::TakeCloudProgress});
    }
    if (FTUXController::IsActive()) {
        FTUXController::OnBecameInteractive().Add(this, &WorldMapView::OnFTUXBecameInteractive);
        FTUXController::OnStoppedInteractive().Add(this, &WorldMapView::OnFTUXStoppedInteractive);
    }
}

void WorldMapView::OnUpdate() {
    WorldMapVOController::InactivityTimer().Update();
    m_PayOffendedDeledTimer.Update();
}

void WorldMapView::OnDestroy() {
    if (VideoWindowManager* window = VideoWindowManager::Find()) {
        window->OnVideoStart().Remove(this, &WorldMapView::MoveMagnifyingGlassToLeft);
        window->OnVideoComplete().Remove(this, &WorldMapView::MoveMagnifyingGlassToRight);
        window->OnVideoComplete().Remove(this, &WorldMapView::OnSignLanguageVideoDoneForGameLoop);
    }
    FTUXController::OnBecameInteractive().Remove(this, &WorldMapView::OnFTUXBecameInteractive);
    FTUXController::OnStoppedInteractive().Remove(this, &WorldMapView::OnFTUXStoppedInteractive);
    DesactivatePersistantObject();
    AdvertisementStatusHandler::UnRegisterAdvertisementCallbacks({this, &WorldMapView::OnAdStatusReceived});
    View::OnDestroy();
}

void WorldMapView::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && m_IsWorldLive) {
        SaveWorld();
    }
}

void WorldMapView::OnApplicationPause(bool isPaused) {
    if (isPaused && m_IsWorldLive) {
        SaveWorld();
    }
}

void WorldMapView::OnApplicationQuit() {
    if (m_IsWorldLive) {
        SaveWorld();
    }
}

void WorldMapView::SaveWorld() {
    if (!EntityManager::IsInstanceNull()) {
        EntityManager::Instance()->Save();
    }
    RequestManager::Instance().SaveRequests();
}

void WorldMapView::OnFTUXBecameInteractive() {
    ShowUIPanels();
    ShowHubButton();
}

void WorldMapView::ShowHubButton() {
    if (!HubButtonManager::IsInstanceNull()) {
        HubButtonManager::Instance().ShowHubButton(HUB_BUTTON_LOCATION, nullptr);
    }
}

void WorldMapView::OnFTUXStoppedInteractive() {
    HideUIPanels();
}

void WorldMapView::StartOpeningSequence() {
    MinigameManager::Instance().GetLoadingScreen().SetActive(false);
    const bool isFirstTime = std::exchange(PerApp<MapVisits>::Get().firstTimeInMap, false);
    auto* memory = MapCameraManager().Camera().GetComponent<SessionPersistentCamera>();
    if (!isFirstTime && memory != nullptr) {
        memory->UpdateCamera();
    }
    View::StartOpeningSequence();
}

void WorldMapView::OnViewOpened() {
    View::OnViewOpened();
    if (LeadsToMainMenu(FromViewKey())) {
        ShowMainMenu();
        if (!FlowManager::Instance().IsBusy()) {
            // The menu was refused, so the map is what there is to see.
            FlowManager::Instance().ReleaseLoadingScreen();
        }
    } else {
        RouteOpening();
    }
    if (auto* loading = FlowState<::State>(FlowId::LOADING_STATE)) {
        loading->SetIsDone(true);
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

void WorldMapView::StartClosingSequence() {
    StopAllCharacterActivities();
    WorldMapVOController::PlayOutroVOs({this, [this] { View::StartClosingSequence(); }});
    if (HubButtonManager* hubButton = HubButtonManager::Find()) {
        hubButton->RemoveOrvikNetworkHubButton(true);
    }
}

void WorldMapView::OnViewClosed() {
    const View* current = FlowManager::Instance().CurrentView();
    const bool isShortOfMemory = HardwareManager::Instance().IsWorstOrEqualInMemoryThen(LOW_MEMORY_MEGABYTES);
    if (isShortOfMemory && current != nullptr && current->Owner().Name() != MAIN_MENU_VIEW_NAME) {
        CustomLoadingScreen& screen = MinigameManager::Instance().GetLoadingScreen();
        screen.SetTexture(&MapCameraManager().Camera(), {this, &WorldMapView::OnLoadingScreenCaptured});
    } else {
        OnLoadingScreenCaptured();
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

void WorldMapView::ActivateMainCamera(bool active) {
    if (!CameraManager::IsInstanceNull()) {
        Ref(CameraManager::Instance().MainCamera())->Owner().SetActive(active);
    }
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

void WorldMapView::OnLoadingScreenCaptured() {
    View::OnViewClosed();
    if (!CharacterManager::IsInstanceNull()) {
        CharacterManager::Instance().SetAllCharactersState(eDynamicEntityStateId::DISABLED_STATE);
    }
    CloseWorldMapView();
    m_PayOffendedDeledTimer.m_OnDone = nullptr;
    m_PayOffendedDeledTimer.Stop();
    WorldMapManager::Instance()->CleanAllFactoryObjects();
}

void WorldMapView::PlayAmbiantSFXs() {
    if (std::exchange(m_AmbiantSoundsStarted, true)) {
        return;
    }
    for (const Ref<WorldMapAudioPlayer>& player : m_AmbientSounds) {
        player->PlaySFX();
    }
}

void WorldMapView::StopAmbiantSFXs() {
    m_AmbiantSoundsStarted = false;
    for (const Ref<WorldMapAudioPlayer>& player : m_AmbientSounds) {
        player->StopSFX(false);
    }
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

void WorldMapView::MoveMagnifyingGlassToLeft() {
    if (m_MagnifyingGlassButton && m_MagnifyingGlassButtonAnchorWithASLActive) {
        m_MagnifyingGlassButton->GetTransform().SetPosition(m_MagnifyingGlassButtonAnchorWithASLActive->Position());
    }
}

void WorldMapView::MoveMagnifyingGlassToRight() {
    if (m_MagnifyingGlassButton && m_MagnifyingGlassButtonAnchorWithASLInactive) {
        m_MagnifyingGlassButton->GetTransform().SetPosition(m_MagnifyingGlassButtonAnchorWithASLInactive->Position());
    }
}

std::vector<Rect> WorldMapView::ControlScreenAreas() const {
    std::vector<Rect> areas;
    for (const Ref<UIButton>& button : {m_HomeButton, m_MagnifyingGlassButton}) {
        const Collider* collider = button ? button->Owner().GetComponent<Collider>() : nullptr;
        if (collider == nullptr || !button->Owner().IsActiveInHierarchy()) {
            continue;
        }
        const Bounds bounds = collider->WorldBounds();
        const Vector2 low = m_InterfaceCamera->WorldToScreen(bounds.Min());
        const Vector2 high = m_InterfaceCamera->WorldToScreen(bounds.Max());
        areas.push_back(Rect::FromCorners(glm::min(low, high), glm::max(low, high)));
    }
    return areas;
}
