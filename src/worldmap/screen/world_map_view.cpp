/*
 * Carries the map screen through its life as a view. Loading hooks up the buttons, the
 * sign-language window and the advertisement callbacks, then starts the cast and the map's
 * managers. Opening either puts the main menu over the map or routes the child onward, depending
 * on the view the flow came from. Closing plays the outro voices first, then saves, silences and
 * empties the map, in some cases after a picture of it has been taken for the loading screen. Two
 * flags are kept per app, outside the view, because they must survive from one visit to the next.
 */
#include "worldmap/screen/world_map_view.h"

#include "ads/services/advertisement_status_handler.h"
#include "audio/audio_manager.h"
#include "audio/voiceovers/voiceover_manager.h"
#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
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
#include "network/hub/button/orvik_network_hub_button_manager.h"
#include "persistence/cloud/cloud_saving.h"
#include "persistence/configuration/configuration_manager.h"
#include "recipe_engine/step_flows/step_manager.h"
#include "telemetry/telemetry.h"
#include "video/movie_player/native_movie_player.h"
#include "video/sign_language/video_window_manager.h"
#include "worldmap/camera/memory/session_persistent_camera.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/screen/world_map_manager.h"
#include "worldmap/screen/world_map_view_lookups.h"
#include "worldmap/sound/world_map_audio_player.h"
#include "worldmap/sound/world_map_vo_controller.h"
#include "worldmap/tutorial/ftux_controller.h"
#include "worldmap_inhabitants/characters/character_manager.h"
#include "worldmap_inhabitants/rewards/reward_entity.h"

namespace {

using HubButtonManager = Orvik::OrvikNetwork::Hub::Button::OrvikNetworkHubButtonManager;
constexpr const char* HUB_BUTTON_LOCATION = "InGame";

constexpr const char* MAIN_MENU_ACTION = "GO_TO_MAIN_MENU";
constexpr const char* MAIN_MENU_VIEW_NAME = "MainMenu";
constexpr const char* WORLD_MAP_VIEW_NAME = "WorldMap";
constexpr int LOW_MEMORY_MEGABYTES = 512;

/// What outlasts one visit to the map.
struct MapVisits {
    // StartOpeningSequence takes this once and leaves false behind, so the remembered camera is
    // used from the second opening on.
    bool firstTimeInMap = true;
    bool triggeredMiniGame = false;
};

constexpr std::string_view MOVIE_PLAYER_VIEW_KEY = "NATIVE_MOVIE_PLAYER";
constexpr std::string_view LEGAL_VIEW_KEY = "LEGAL";

// Asked in OnViewLoaded and again in OnViewOpened, and both must get the same answer: the first
// holds the loading screen, and the second opens the menu that the screen was held for. A key
// added here changes both steps.
bool LeadsToMainMenu(std::string_view fromViewKey) {
    // The legal notice, when it stands between the films and the map, leads on as the films would.
    return fromViewKey == "SPLASH" || fromViewKey == MOVIE_PLAYER_VIEW_KEY || fromViewKey == LEGAL_VIEW_KEY ||
           fromViewKey == "LEGAL_PROMPT" || fromViewKey == "ADVERTISEMENT_INTRO_VIDEO" ||
           fromViewKey == WorldMapView::SETTINGS_VIEW_KEY;
}

constexpr const char* OVERRIDE_FTUX_KEY = "OverrideFTUX";

using Orvik::Advertisements::Services::AdvertisementStatusHandler;
using WorldMap::Entities::RewardEntity;
using WorldMap::Entities::RewardEntityBase;
using WorldMapViewLookups::CAMERA_SPEED;
using WorldMapViewLookups::FlowId;
using WorldMapViewLookups::FlowState;
using WorldMapViewLookups::MapCameraManager;

} // namespace

bool WorldMapView::IsCurrentView() {
    const FlowManager* flow = FlowManager::Find();
    const View* current = flow != nullptr ? flow->CurrentView() : nullptr;
    // The test is on the name of the object that owns the view, not on the view's key in the flow.
    return current != nullptr && current->Owner().Name() == WORLD_MAP_VIEW_NAME;
}

WorldMapView* WorldMapView::Find() {
    FlowManager* flow = FlowManager::Find();
    View* current = flow != nullptr ? flow->CurrentView() : nullptr;
    // The cast gives null when an object of that name carries another kind of view, so a caller
    // has to test the result even after IsCurrentView has said true.
    return current != nullptr && current->Owner().Name() == WORLD_MAP_VIEW_NAME ? dynamic_cast<WorldMapView*>(current)
                                                                                : nullptr;
}

bool WorldMapView::TriggeredMiniGame() {
    return PerApp<MapVisits>::Get().triggeredMiniGame;
}

void WorldMapView::SetTriggeredMiniGame(bool isTriggered) {
    PerApp<MapVisits>::Get().triggeredMiniGame = isTriggered;
}

// The entries marked Required are used further down without a null test. The optional button, its
// anchors and the two filter objects are tested at each use, and a new use of them must do the
// same.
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
    // Without a configuration manager the override stays off, the same as when the key has no
    // value.
    m_OverrideFTUX = !ConfigurationManager::IsInstanceNull() &&
                     ConfigurationManager::Instance().GetBoolValue(OVERRIDE_FTUX_KEY, false);
    m_HomeButton->RegisterObserver(this);
    if (m_MagnifyingGlassButton) {
        m_MagnifyingGlassButton->RegisterObserver(this);
    }
    // These two handlers are taken off again in OnDestroy. The window may be absent, and then the
    // zoom button simply stays where the scene put it.
    if (VideoWindowManager* window = VideoWindowManager::Find()) {
        window->OnVideoStart().Add(this, &WorldMapView::MoveMagnifyingGlassToLeft);
        window->OnVideoComplete().Add(this, &WorldMapView::MoveMagnifyingGlassToRight);
    }
    // The main camera is off for as long as the map shows; CloseWorldMapView turns it on again.
    ActivateMainCamera(false);
    // The intro leads here, past the legal notice's screen.
    const std::string& fromKey = FlowManager::Instance().LastActiveViewKey();
    if (fromKey == MOVIE_PLAYER_VIEW_KEY || fromKey == LEGAL_VIEW_KEY) {
        Telemetry::IntroOrvik(NativeMoviePlayer::LastMovieSkipped() ? "Skipped" : "Not Skipped");
    }
    // ShowMainMenu pauses the game, and the settings lead back to that menu, so a return from them
    // keeps the pause. Coming from elsewhere lifts it.
    if (FlowManager::Instance().LastActiveViewKey() != SETTINGS_VIEW_KEY) {
        PauseManager::Instance().Resume();
    }
    // The cast is loaded in here, so the culling pass below has to come after it to reach the
    // characters' clips too.
    InitializeWorld();
    AudioManager::Instance().PlayLoopingSFX(AMBIENT_SFX_LOOP_TAG, m_AmbiancePartySFX, 1.0f, true);
    SetAnimationsCullingType();
    ActivateFilters(true);
    m_PollenSystem1->Play();
    m_PollenSystem2->Play();
    if (!StepManager::IsInstanceNull()) {
        StepManager::Instance().EndCustomization();
    }
    // OnDestroy unregisters with the same pair of object and method; change one and the other must
    // follow.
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
        // The characters hang under their own manager and not under this view, so the search among
        // the view's children does not find them.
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

// Pausing comes before the panels are hidden, and HideUIPanels counts on that order in the way it
// hides them. The voice is stopped for good here, not paused with the rest, and the ambient
// players are stopped so that PlayAmbiantSFXs can start them afresh.
void WorldMapView::ShowMainMenu() {
    PauseManager::Instance().Pause();
    HideUIPanels();
    AudioManager::Instance().ResumeVOSFX();
    VOController::Instance().StopVO(true);
    StopAmbiantSFXs();
    // The view hands itself over under WORLD_MAP_KEY, so that the receiver of the action can reach
    // the map beneath it.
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
        // An entity without an ID is left as it is.
        if (!entity->EntityID().empty()) {
            entity->Load();
        }
    }
    // The reload can change which rides are locked, so the stored count is taken again.
    m_UnlockedProgressionRewardCount = FindNbRewardProgressionUnlocked();
}

void WorldMapView::StopAllCharacterActivities() {
    for (RewardEntity* ride : EntityManager::Instance()->GetEntitiesOfType<RewardEntity>()) {
        // The queue is emptied before the seats.
        ride->RemoveAllentiesFromeWaitPassagers();
        ride->RemoveAllEntitiesFromPassengers(true);
    }
}

int WorldMapView::FindNbRewardProgressionUnlocked() {
    const auto rides = EntityManager::Instance()->GetEntitiesOfType<RewardEntity>();
    // Five rides of which two are still locked by progression give 3.
    return int(std::ranges::count_if(rides, [](const RewardEntity* ride) { return !ride->IsProgressionLock(); }));
}

void WorldMapView::RefreshRewards() {
    for (RewardEntityBase* reward : EntityManager::Instance()->GetEntitiesOfType<RewardEntityBase>()) {
        reward->Load();
        reward->UpdateLockStatus();
    }
}

void WorldMapView::DesactivatePersistantObject() {
    if (!CharacterManager::IsInstanceNull()) {
        CharacterManager::Instance().SetActivateCharacter(false);
    }
}

// The order matters. The cast exists before the managers start, and it is placed only once they
// have set up the entities and the walk grid. The rides are counted last, because the entity
// manager they come from is initialized by the call in the middle. Without a character manager the
// map still starts, just without a cast.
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
    // Cleared right after the save, so that a loss of focus, a pause or a quit from here on does
    // not write the map again while it is being taken down.
    m_IsWorldLive = false;
    if (!CharacterManager::IsInstanceNull()) {
        CharacterManager::Instance().StopAllCharacters();
    }
    ActivateMainCamera(true);
    AudioManager::Instance().StopLoopingSFX(AMBIENT_SFX_LOOP_TAG, true);
}

void WorldMapView::Zoom() {
    CameraContext& context = MapCameraManager().Context();
    // Only a ratio of exactly 0 goes to 1. From anything else, 1 or a halfway 0.4 alike, the
    // camera goes to 0, so a press during a zoom that has already begun turns it back.
    context.Zoom(context.ZoomRatio() == 0.0f ? 1.0f : 0.0f, CAMERA_SPEED);
}

void WorldMapView::OnStart() {
    View::OnStart();
    WorldMapVOController::Initialize();
    // The callback is wanted only while the read is still under way; it then loads the entities
    // again with what has arrived.
    if (!CloudSaving::IsReadComplete()) {
        CloudSaving::ReadComplete().Add({this, &WorldMapView::TakeCloudProgress});
    }
    if (FTUXController::IsActive()) {
        FTUXController::OnBecameInteractive().Add(this, &WorldMapView::OnFTUXBecameInteractive);
        FTUXController::OnStoppedInteractive().Add(this, &WorldMapView::OnFTUXStoppedInteractive);
    }
}

// Neither timer runs by itself: both move on only through these calls.
void WorldMapView::OnUpdate() {
    WorldMapVOController::InactivityTimer().Update();
    m_PayOffendedDeledTimer.Update();
}

// The handlers are removed whether or not they were added, since OnStart adds the tutorial's two
// only when the tutorial is active. The base class comes last, after the view has let go of
// everything that could still call it.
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
    // Losing focus and being paused can both happen on one departure from the game; each then
    // saves, and the second save writes the same state over the first.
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
    // The entities are skipped when their manager is already gone, but the requests are saved
    // either way.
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

// Only the panels go; the hub button shown by OnFTUXBecameInteractive is removed in
// StartClosingSequence.
void WorldMapView::OnFTUXStoppedInteractive() {
    HideUIPanels();
}

void WorldMapView::StartOpeningSequence() {
    MinigameManager::Instance().GetLoadingScreen().SetActive(false);
    // The exchange reads the flag and clears it in one step. The first opening gets true and
    // leaves the camera as the scene has it; later ones get false and let the camera's memory move
    // it, if the camera carries one.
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
        // A flow that is not busy straight after the request has not taken it up. The loading
        // screen held since OnViewLoaded would then stay over the map with nothing to lift it.
        if (!FlowManager::Instance().IsBusy()) {
            // The menu was refused, so the map is what there is to see.
            FlowManager::Instance().ReleaseLoadingScreen();
        }
    } else {
        RouteOpening();
    }
    // Reached on both routes, whether the menu or the map itself comes up. There may be no such
    // state to tell.
    if (auto* loading = FlowState<::State>(FlowId::LOADING_STATE)) {
        loading->SetIsDone(true);
    }
}

void WorldMapView::StartClosingSequence() {
    StopAllCharacterActivities();
    // The base sequence runs from the callback, so the view does not start to close until the
    // outro voices hand back. The lambda names View explicitly because a plain call would come
    // back to this override and play the outro again.
    WorldMapVOController::PlayOutroVOs({this, [this] { View::StartClosingSequence(); }});
    if (HubButtonManager* hubButton = HubButtonManager::Find()) {
        hubButton->RemoveOrvikNetworkHubButton(true);
    }
}

// The base class is not called here but in OnLoadingScreenCaptured, where both branches end. On a
// device with 512 megabytes or less that is leaving for an activity, the map's camera is first
// drawn into the loading screen's texture, so the map has to stay whole until that is done. Going
// to the main menu, or with more memory, the closing follows at once.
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

void WorldMapView::ActivateMainCamera(bool active) {
    if (!CameraManager::IsInstanceNull()) {
        Ref(CameraManager::Instance().MainCamera())->Owner().SetActive(active);
    }
}

// The rest of the closing, in an order to keep: the characters are disabled first,
// CloseWorldMapView then saves, and the factories are emptied only after that, when the records
// are already written.
void WorldMapView::OnLoadingScreenCaptured() {
    View::OnViewClosed();
    if (!CharacterManager::IsInstanceNull()) {
        CharacterManager::Instance().SetAllCharactersState(eDynamicEntityStateId::DISABLED_STATE);
    }
    CloseWorldMapView();
    // The callback is dropped before the timer stops, so nothing is left for it to run on a map
    // that has closed.
    m_PayOffendedDeledTimer.m_OnDone = nullptr;
    m_PayOffendedDeledTimer.Stop();
    WorldMapManager::Instance()->CleanAllFactoryObjects();
}

void WorldMapView::PlayAmbiantSFXs() {
    // A second call while the sounds are on does nothing; StopAmbiantSFXs resets the flag, and the
    // next call starts them again.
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

void WorldMapView::MoveMagnifyingGlassToLeft() {
    // With the button or this anchor missing from the scene, nothing moves.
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
        // A button that is hidden, or that has no collider, claims no area, so the map may use the
        // space where it would stand.
        if (collider == nullptr || !button->Owner().IsActiveInHierarchy()) {
            continue;
        }
        const Bounds bounds = collider->WorldBounds();
        const Vector2 low = m_InterfaceCamera->WorldToScreen(bounds.Min());
        const Vector2 high = m_InterfaceCamera->WorldToScreen(bounds.Max());
        // Projection need not keep the corners in order, so they are sorted per axis: (300, 80)
        // and (200, 120) become a low corner of (200, 80) and a high one of (300, 120), and the
        // rectangle never has a negative size.
        areas.push_back(Rect::FromCorners(glm::min(low, high), glm::max(low, high)));
    }
    return areas;
}
