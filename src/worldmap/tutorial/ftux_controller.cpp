/*
 * Runs the map's tutorial as a chain of static functions, in which a step moves the camera or
 * plays a line and names the next step as the one to call at its end. The place in the chain is
 * kept in one shared Progress: one flag covers the intro and the tour of the booths, another the
 * part after a completed wish. Steps of these two parts test their flag first, so clearing it
 * stops callbacks that are still due. Between the parts the wish bubble demo gives the map back to
 * the player, and the end of the second part clears the saved tutorial flag.
 */
#include "worldmap/tutorial/ftux_controller.h"

#include "audio/voiceovers/voiceover_manager.h"
#include "audio/voiceovers/voiceover_resource.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "persistence/records/data_manager.h"
#include "persistence/save/save_manager.h"
#include "video/sign_language/video_window_manager.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/gameflow/game_flow_manager.h"
#include "worldmap/touch/touch_manager.h"
#include "worldmap_inhabitants/booths/mini_game_entity.h"
#include "worldmap_inhabitants/characters/character_entity.h"
#include "worldmap_inhabitants/characters/character_manager.h"
#include "worldmap_inhabitants/wishes/character_entity_drag_hint.h"

using OrvikStudios::Voiceovers::VoiceoverManager;
using OrvikStudios::Voiceovers::VoiceoverResource;

namespace {

constexpr const char* HEROINE_ID = "TDW";
constexpr float SLOW = 0.5f;
constexpr float NORMAL = 1.0f;
constexpr float ZOOMED_IN = 0.0f;
constexpr float ZOOMED_OUT = 1.0f;

// Null when there is no character manager, so callers test the result before using it.
CharacterEntity* Heroine() {
    return CharacterManager::IsInstanceNull() ? nullptr : CharacterManager::Instance().GetCharacterByID(HEROINE_ID);
}

void SetHeroineState(eDynamicEntityStateId state) {
    if (CharacterEntity* heroine = Heroine()) {
        heroine->GetDynamicEntityContext().SetCurrentState(state);
    }
}

// Empty without a character manager, so that the loops over it simply do nothing.
std::vector<CharacterEntity*> Cast() {
    return CharacterManager::IsInstanceNull() ? std::vector<CharacterEntity*>()
                                              : CharacterManager::Instance().Characters();
}

} // namespace

// The order here is the order of the tour, and m_CurrentEntityIndex counts through it. Each id
// needs an entry in ENTITY_VOICEOVERS, where at() throws for an unknown key.
const std::vector<std::string> FTUXController::INTRO_ENTITY_IDS{"Flower", "DressUp", "HairSalon",
                                                                "Cake",   "Balloon", "MusicStage"};

const std::map<std::string, VOConstants::Line> FTUXController::ENTITY_VOICEOVERS{
    {"Flower", VOConstants::WorldMap_Location_Flower},   {"DressUp", VOConstants::WorldMap_Location_Fashion},
    {"HairSalon", VOConstants::WorldMap_Location_Salon}, {"Cake", VOConstants::WorldMap_Location_Food},
    {"Balloon", VOConstants::WorldMap_Location_Balloon}, {"MusicStage", VOConstants::WorldMap_Location_Music},
};

// This flag is held by the save manager, unlike the progress flags. CustomLoadingState reads it to
// decide whether the map starts blocked.
bool FTUXController::IsActive() {
    return SaveManager::Instance().IsFTUX();
}

void FTUXController::SetIsActive(bool isActive) {
    SaveManager::Instance().SetIsFTUX(isActive);
}

bool FTUXController::IsInteractive() {
    return State().m_IsInteractive;
}

bool FTUXController::IsSkippable() {
    // m_IsSkippable alone is not enough: it stays true after the intro, so while the player is
    // free to act between the two parts only the sequence flags make this false.
    const Progress& progress = State();
    return progress.m_IsSkippable &&
           (progress.m_IsPreMinigameSequenceActive || progress.m_IsPostMinigameSequenceActive);
}

Event<>& FTUXController::OnBecameInteractive() {
    return State().m_OnBecameInteractive;
}

Event<>& FTUXController::OnStoppedInteractive() {
    return State().m_OnStoppedInteractive;
}

// Every step reads and writes this one object, which is why the steps can be static and be passed
// as plain function pointers.
FTUXController::Progress& FTUXController::State() {
    return PerApp<Progress>::Get();
}

void FTUXController::Begin() {
    State().m_CurrentEntityIndex = 0;
    // With voices off, the intro and the tour are left out and the tutorial starts at the wish
    // bubbles, with the intro flag not set here.
    if (SaveManager::Instance().IsVOSFXOn()) {
        StartIntroSequence();
    } else {
        StartWishBubbleDemo();
    }
}

void FTUXController::EnableInteraction(bool isEnabled) {
    // Either manager can be null when the map is not there; the flag and the event below are still
    // brought up to date.
    if (const Ref<GameFlowManager> flow = GameFlowManager::Instance()) {
        flow->Context().SetCurrentState(isEnabled ? WorldMap::GameFlow::eStateId::RUNNING_STATE
                                                  : WorldMap::GameFlow::eStateId::BLOCK_STATE);
    }
    if (const Ref<WorldMap::Touch::TouchManager> touch = WorldMap::Touch::TouchManager::Instance()) {
        touch->Context().SetCurrentState(isEnabled ? WorldMap::Touch::eStateId::SELECTION_STATE
                                                   : WorldMap::Touch::eStateId::BLOCK_STATE);
    }
    // Set before the event is raised, so that a handler asking IsInteractive gets the new answer.
    State().m_IsInteractive = isEnabled;
    // A copy: the map screen's handlers unsubscribe while they run.
    const Event<> raised = isEnabled ? State().m_OnBecameInteractive : State().m_OnStoppedInteractive;
    raised.Raise();
    // Done for both directions, so blocking also brings characters to rest that were in the middle
    // of something.
    if (!CharacterManager::IsInstanceNull()) {
        CharacterManager::Instance().SetAllCharactersState(eDynamicEntityStateId::IDLE_STATE);
    }
}

void FTUXController::EnableWishBubblesForAllCharacters(bool isEnabled) {
    for (CharacterEntity* character : Cast()) {
        character->SetIsWishBubbleEnabled(isEnabled);
    }
}

void FTUXController::StartIntroSequence() {
    Progress& progress = State();
    // Must be set before the camera moves, as PlayIntroSequenceVO01 returns at once without it.
    progress.m_IsPreMinigameSequenceActive = true;
    progress.m_IsSkippable = false;
    EnableInteraction(false);
    EnableWishBubblesForAllCharacters(false);
    MoveCameraToHeroine(SLOW, ZOOMED_IN, &FTUXController::PlayIntroSequenceVO01);
}

// Called when the camera has reached the heroine. The test stops it if the intro was ended in the
// meantime.
void FTUXController::PlayIntroSequenceVO01() {
    if (!State().m_IsPreMinigameSequenceActive) {
        return;
    }
    // Skipping is offered only from here on, not during the first camera move.
    State().m_IsSkippable = true;
    SetHeroineState(eDynamicEntityStateId::INTRO_JOYFULL_REACTION_STATE);
    PlayLine(VOConstants::FTUX_IntroSequence01, &FTUXController::OnIntroSequenceVO01Complete);
}

void FTUXController::OnIntroSequenceVO01Complete() {
    if (!State().m_IsPreMinigameSequenceActive) {
        return;
    }
    // Draws back from the close view at normal speed; the second line waits until the camera has
    // arrived.
    MoveCameraToHeroine(NORMAL, ZOOMED_OUT, &FTUXController::PlayIntroSequenceVO02);
}

void FTUXController::PlayIntroSequenceVO02() {
    if (!State().m_IsPreMinigameSequenceActive) {
        return;
    }
    PlayLine(VOConstants::FTUX_IntroSequence02, &FTUXController::StartMinigameDemo);
}

void FTUXController::StartMinigameDemo() {
    if (!State().m_IsPreMinigameSequenceActive) {
        return;
    }
    ZoomInToCurrentEntity();
}

void FTUXController::ZoomInToCurrentEntity() {
    // The index is not checked here. Begin sets it to 0, and OnMinigameDemoComplete starts another
    // round only while it is below the size of the list.
    const std::string& id = INTRO_ENTITY_IDS[static_cast<size_t>(State().m_CurrentEntityIndex)];
    Entity* entity = EntityManager::IsInstanceNull() ? nullptr : EntityManager::Instance()->GetEntityById(id);
    // If "HairSalon" at index 2 is missing, the step below raises the index to 3 and the tour goes
    // on with "Cake".
    if (entity == nullptr || WorldMap::Camera::CameraManager::IsInstanceNull()) {
        // A booth missing from the map is passed over.
        OnMinigameDemoComplete();
        return;
    }
    // The cast gives null for an entity that is not a MiniGameEntity. The camera then aims at the
    // entity itself, as it does for a booth without an anchor.
    const auto* booth = dynamic_cast<MiniGameEntity*>(entity);
    const Transform& target =
        booth != nullptr && booth->CameraAnchor() != nullptr ? *booth->CameraAnchor() : entity->GetTransform();
    WorldMap::Camera::CameraManager::Instance()->MoveToPosition(target.Position(), NORMAL, ZOOMED_IN,
                                                                Callback<>(&FTUXController::PlayCurrentEntityVO));
}

void FTUXController::PlayCurrentEntityVO() {
    if (!State().m_IsPreMinigameSequenceActive) {
        return;
    }
    const std::string& id = INTRO_ENTITY_IDS[static_cast<size_t>(State().m_CurrentEntityIndex)];
    const VOConstants::Line& line = ENTITY_VOICEOVERS.at(id);
    VideoWindowManager* window = VideoWindowManager::Find();
    if (window != nullptr && window->UseVideoWindow()) {
        // The clip leads: the line starts with it and the tour goes on at its end.
        Progress& progress = State();
        // Both callbacks are kept in the progress, because RemoveVideoHandlers needs the same ones
        // to take them off the window again.
        progress.m_OnVideoStart = Callback<>::Unowned(&FTUXController::PlayCurrentEntityLine);
        progress.m_OnVideoComplete = Callback<>::Unowned(&FTUXController::OnMinigameDemoComplete);
        // On success nothing more is done here, since the two callbacks carry the tour on. On
        // failure the line is played alone and its own end moves the tour on.
        if (window->LoadAndPlayVideo(line.m_VOPath, progress.m_OnVideoStart, progress.m_OnVideoComplete)) {
            return;
        }
        // A booth without its clip would hold the tour for good.
        RemoveVideoHandlers();
    }
    PlayLine(line, &FTUXController::OnMinigameDemoComplete);
}

void FTUXController::PlayCurrentEntityLine() {
    if (!State().m_IsPreMinigameSequenceActive) {
        return;
    }
    const std::string& id = INTRO_ENTITY_IDS[static_cast<size_t>(State().m_CurrentEntityIndex)];
    // No end handler is given, because the clip's end already moves the tour on. A second one
    // could count the booth twice.
    PlayLine(ENTITY_VOICEOVERS.at(id), nullptr);
}

// Takes this tutorial's two callbacks off the window and empties them. A second call finds them
// empty and removes nothing, so the callers need not know whether a clip was used.
void FTUXController::RemoveVideoHandlers() {
    Progress& progress = State();
    if (VideoWindowManager* window = VideoWindowManager::Find()) {
        if (progress.m_OnVideoStart) {
            window->OnVideoStart().Remove(progress.m_OnVideoStart);
        }
        if (progress.m_OnVideoComplete) {
            window->OnVideoComplete().Remove(progress.m_OnVideoComplete);
        }
    }
    progress.m_OnVideoStart = {};
    progress.m_OnVideoComplete = {};
}

void FTUXController::OnMinigameDemoComplete() {
    Progress& progress = State();
    // The end of a line or clip that comes after a skip must not start another booth.
    if (!progress.m_IsPreMinigameSequenceActive) {
        return;
    }
    // Done before the next booth stores its own callbacks over these, after which the old ones
    // could no longer be removed.
    RemoveVideoHandlers();
    ++progress.m_CurrentEntityIndex;
    // After the sixth booth the index goes from 5 to 6, which equals the size of the list, and the
    // tour ends.
    if (progress.m_CurrentEntityIndex < static_cast<int>(INTRO_ENTITY_IDS.size())) {
        StartMinigameDemo();
    } else {
        OnMinigameDemoSequenceComplete();
    }
}

// Leaves the intro flag set, so the demo can still be skipped to while the camera returns;
// ContinueWishBubbleDemo clears it.
void FTUXController::OnMinigameDemoSequenceComplete() {
    StartWishBubbleDemo();
}

// Reached from Begin with voices off, from the end of the tour and from Skip. It therefore does
// not test the intro flag.
void FTUXController::StartWishBubbleDemo() {
    MoveCameraToHeroine(NORMAL, ZOOMED_OUT, &FTUXController::ContinueWishBubbleDemo);
}

void FTUXController::ContinueWishBubbleDemo() {
    Progress& progress = State();
    // The flag is already clear after a skip or with voices off. After a skip the heroine may
    // still be in her intro reaction, so she is put to rest.
    if (!progress.m_IsPreMinigameSequenceActive) {
        SetHeroineState(eDynamicEntityStateId::IDLE_STATE);
    }
    // From here on the intro can no longer be skipped, and its late callbacks return at their
    // tests.
    progress.m_IsPreMinigameSequenceActive = false;
    WishForMusic();
    PlayLine(VOConstants::FTUX_Intro02, &FTUXController::OnWishBubbleDemoComplete);
}

void FTUXController::WishForMusic() {
    // Comes first because the intro turned the bubbles off. The heroine's wish is shown last, once
    // she has been given the one for the music stage.
    EnableWishBubblesForAllCharacters(true);
    for (CharacterEntity* character : Cast()) {
        character->GetSpecificWish(WorldMap::eMiniGameId::MUSIC_STAGE);
    }
    if (CharacterEntity* heroine = Heroine()) {
        heroine->ShowCurrentWish();
    }
}

void FTUXController::OnWishBubbleDemoComplete() {
    const CharacterEntity* heroine = Heroine();
    // The leading :: picks the state class, since State alone names this class's own function
    // here.
    const ::State* state = heroine != nullptr ? heroine->GetDynamicEntityContext().CurrentState() : nullptr;
    if (state == nullptr || state->StateId() != eDynamicEntityStateId::IDLE_STATE) {
        SetHeroineState(eDynamicEntityStateId::IDLE_STATE);
    }
    // The map is given back before the next line starts, so the player can act while it is spoken.
    EnableInteraction(true);
    PlayLine(VOConstants::FTUX_Intro03, nullptr);
    PlayCharacterDragHint();
}

void FTUXController::PlayCharacterDragHint() {
    for (CharacterEntity* character : Cast()) {
        if (auto* hint = character->Owner().GetComponentInChildren<CharacterEntityDragHint>(true)) {
            // Only the first character found with a hint shows it; the return keeps the others
            // from showing theirs too.
            hint->Show();
            return;
        }
    }
}

// Starts the second part. Its flag must be set before the line is played, as the steps that follow
// test it, and together with m_IsSkippable it makes IsSkippable true again.
void FTUXController::OnWishCompleted() {
    Progress& progress = State();
    progress.m_IsPostMinigameSequenceActive = true;
    progress.m_IsSkippable = true;
    GenerateNewWishForAllCharacters();
    PlayLine(VOConstants::FTUX_Intro11, &FTUXController::OnWishVOComplete);
}

void FTUXController::GenerateNewWishForAllCharacters() {
    for (CharacterEntity* character : Cast()) {
        character->GetNewWish(WorldMap::eMiniGameId::MUSIC_STAGE, false);
        character->Save();
    }
    // Written to disk once after the loop, when every character has saved its new wish.
    DataManager::Instance().SaveDataToDisk();
}

void FTUXController::OnWishVOComplete() {
    OnFTUXCameraMoveDone();
}

void FTUXController::OnFTUXCameraMoveDone() {
    // Stops here if the second part was skipped while its line was playing.
    if (!State().m_IsPostMinigameSequenceActive) {
        return;
    }
    MoveCameraToHeroine(NORMAL, ZOOMED_OUT, &FTUXController::OnComplete);
}

// Closes the tutorial, either when the camera has arrived or straight from Skip. OnSequenceEnded
// starts one more camera move that names this function again; when that move ends, the flag
// cleared below makes it return at the test. Without that, the closing line would be repeated
// after each move.
void FTUXController::OnComplete() {
    Progress& progress = State();
    if (!progress.m_IsPostMinigameSequenceActive) {
        return;
    }
    PlayLine(VOConstants::FTUX_Intro14, nullptr);
    OnSequenceEnded();
    SetIsActive(false);
    progress.m_IsPostMinigameSequenceActive = false;
}

void FTUXController::OnSequenceEnded() {
    MoveCameraToHeroine(NORMAL, ZOOMED_OUT, &FTUXController::OnComplete);
    if (!CharacterManager::IsInstanceNull()) {
        CharacterManager::Instance().SetAllCharactersState(eDynamicEntityStateId::IDLE_STATE);
    }
    // Also reports the map as interactive again to those who listen for it.
    EnableInteraction(true);
}

void FTUXController::Skip() {
    Progress& progress = State();
    if (progress.m_IsPostMinigameSequenceActive) {
        // Completing clears the second part's flag, so the camera callback still due finds nothing
        // left to do.
        OnComplete();
    }
    if (progress.m_IsPreMinigameSequenceActive) {
        // The booth's clip must not sign on over the rest of the tutorial.
        RemoveVideoHandlers();
        // Stopped only after the handlers are off, so that an end reported by the stop cannot lead
        // to the next booth.
        if (VideoWindowManager* window = VideoWindowManager::Find(); window && window->IsVideoPlaying()) {
            window->Stop();
        }
        StartWishBubbleDemo();
        // Cuts off the intro and tour steps still due. The demo started above does not need the
        // flag and takes its absence as the sign to put the heroine to rest.
        progress.m_IsPreMinigameSequenceActive = false;
    }
    if (progress.m_IsPostMinigameSequenceActive) {
        SetIsActive(false);
        progress.m_IsPostMinigameSequenceActive = false;
    }
}

// Plays one line and calls onEnd when it is over. A null onEnd is allowed and means that nothing
// in the chain waits for this line.
void FTUXController::PlayLine(const VOConstants::Line& line, void (*onEnd)()) {
    const auto resource = Assets::Load<VoiceoverResource>(VO_PATH + line.m_VOPath);
    if (!resource) {
        Log::Error("There is no voice-over \"{}{}\".", VO_PATH, line.m_VOPath);
        return;
    }
    OrvikStudios::Voiceovers::VoiceoverCallbacks callbacks;
    if (onEnd != nullptr) {
        // The handler is given the resource that ended, which the steps do not need. The lambda
        // drops it and copies the function pointer, so nothing local has to outlive this call.
        callbacks.onEnd =
            OrvikStudios::Voiceovers::VoiceoverCallbacks::Handler::Unowned([onEnd](VoiceoverResource*) { onEnd(); });
    }
    VoiceoverManager::Instance().Play(resource, callbacks);
}

void FTUXController::MoveCameraToHeroine(float speed, float zoomRatio, void (*onDone)()) {
    // A line that ends after the map was left (for the menu, or an activity opened over it) has no camera to move.
    if (WorldMap::Camera::CameraManager::IsInstanceNull()) {
        return;
    }
    const CharacterEntity* heroine = Heroine();
    if (heroine == nullptr) {
        Log::Error("The tutorial needs the heroine \"{}\" on the map.", HEROINE_ID);
        return;
    }
    // The heroine's place is read once, when the move starts, and onDone carries the chain on from
    // there.
    WorldMap::Camera::CameraManager::Instance()->MoveToPosition(heroine->GetTransform().Position(), speed, zoomRatio,
                                                                Callback<>(onDone));
}
