#include "worldmap/screen/world_map_view.h"

#include "audio/audio_manager.h"
#include "audio/voiceovers/voiceover_manager.h"
#include "core/pause/pause_manager.h"
#include "engine/assets/assets.h"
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
#include "recipe_engine/step_flows/step_manager.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/camera/memory/session_persistent_camera.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/screen/world_map_manager.h"
#include "worldmap/sound/world_map_audio_player.h"
#include "worldmap/sound/world_map_vo_controller.h"

namespace {

constexpr const char* SETTINGS_VIEW_KEY = "SETTINGS";
constexpr const char* MAIN_MENU_ACTION = "GO_TO_MAIN_MENU";
constexpr const char* MAIN_MENU_VIEW_NAME = "MainMenu";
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

bool LeadsToMainMenu(std::string_view fromViewKey) {
    return fromViewKey == "SPLASH" || fromViewKey == "ADVERTISEMENT_INTRO_VIDEO" || fromViewKey == SETTINGS_VIEW_KEY;
}

/// A running move with a callback is a link in some sequence, which would never go on if it were replaced.
bool IsCameraSpokenFor() {
    using WorldMap::Camera::eStateId;
    const CameraContext& context = MapCameraManager().Context();
    return context.IsIn(eStateId::CAMERASEQUENCE_STATE) || context.IsIn(eStateId::SNAPTOPOSITION_STATE) ||
           MapCameraManager().IsMovingWithCallback();
}

} // namespace

bool WorldMapView::TriggeredMiniGame() {
    return PerApp<MapVisits>::Get().triggeredMiniGame;
}

void WorldMapView::SetTriggeredMiniGame(bool isTriggered) {
    PerApp<MapVisits>::Get().triggeredMiniGame = isTriggered;
}

void WorldMapView::Describe(Fields& fields) {
    View::Describe(fields);
    fields.Add("CharacterSpawnPoints", CharacterSpawnPoints);
    fields.Add("m_HomeButton", m_HomeButton, Required);
    fields.Add("m_MagnifyingGlassButton", m_MagnifyingGlassButton);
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
    m_HomeButton->RegisterObserver(this);
    if (m_MagnifyingGlassButton) {
        m_MagnifyingGlassButton->RegisterObserver(this);
    }
    ActivateMainCamera(false);
    if (FlowManager::Instance().LastActiveViewKey() != SETTINGS_VIEW_KEY) {
        PauseManager::Instance().Resume();
    }
    Ref(WorldMapManager::Instance())->Initialize();
    AudioManager::Instance().PlayLoopingSFX(AMBIENT_SFX_LOOP_TAG, m_AmbiancePartySFX, 1.0f, true);
    ActivateFilters(true);
    m_PollenSystem1->Play();
    m_PollenSystem2->Play();
    if (!StepManager::IsInstanceNull()) {
        StepManager::Instance().EndCustomization();
    }
}

void WorldMapView::OnNotify(ISubject& sender, const Boxed& args) {
    View::OnNotify(sender, args);
    if (m_HomeButton->IsFired(sender, args)) {
        ShowMainMenu();
    } else if (UIButtonExtensions::IsFired(m_MagnifyingGlassButton, sender, args)) {
        Zoom();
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

void WorldMapView::ReloadDirtyEntity() {
    EntityManager::Instance()->ReloadDirtyEntity();
}

void WorldMapView::CloseWorldMapView() {
    OrvikStudios::Voiceovers::VoiceoverManager::Instance().Stop();
    EntityManager::Instance()->Save();
    RequestManager::Instance().SaveRequests();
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
}

void WorldMapView::OnUpdate() {
    WorldMapVOController::InactivityTimer().Update();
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
        return;
    }
    ActivateFilters(false);
    ShowUIPanels();
    OnReturnedToWorldMap();
}

void WorldMapView::StartClosingSequence() {
    WorldMapVOController::PlayOutroVOs({this, [this] { View::StartClosingSequence(); }});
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
    ShowUIPanels();
    ActivateFilters(false);
    OnReturnedToWorldMap();
}

void WorldMapView::OnFocusLost() {
    View::OnFocusLost();
    PauseManager::Instance().Pause();
}

void WorldMapView::ActivateMainCamera(bool active) {
    if (!CameraManager::IsInstanceNull()) {
        Ref(CameraManager::Instance().MainCamera())->Owner().SetActive(active);
    }
}

void WorldMapView::OnReturnedToWorldMap() {
    Assets::UnloadUnused();
    PauseManager::Instance().Resume();
    PlayAmbiantSFXs();
    AudioManager::Instance().ResumeWorldMapSFX();
    if (!IsCameraSpokenFor()) {
        MapCameraManager().MoveToPosition({}, CAMERA_SPEED, 1.0f);
    }
}

void WorldMapView::OnLoadingScreenCaptured() {
    View::OnViewClosed();
    CloseWorldMapView();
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
