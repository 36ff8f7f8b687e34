/*
 * Plays the show that follows a completed wish: the camera goes to a heart meter, the heart flies
 * there from the child's bubble, and the child gets a new wish. If the meter is then full, its
 * reward is unlocked, the child is put into it and the next child is presented; if not, the camera
 * goes back. The steps are chained through a single wait timer and callbacks from the bubble, the
 * voice and the reward. They share the current meter and bubble and lead to OnStepCompleted, which
 * saves progress if the request was completed.
 */
#include "worldmap_inhabitants/progression/custom_progression_meter.h"

#include "audio/audio_manager.h"
#include "audio/narrators/vo_constants.h"
#include "core/logging/deorvik.h"
#include "engine/platform/random.h"
#include "flow/minigames/minigame_manager.h"
#include "goals/requests/request_manager.h"
#include "persistence/records/data_manager.h"
#include "telemetry/telemetry.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/camera/states/follow_object_state.h"
#include "worldmap/camera/states/move_to_position_state.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/entities/walking/dynamic_entity_context.h"
#include "worldmap/entities/walking/dynamic_entity_states.h"
#include "worldmap/tutorial/ftux_controller.h"
#include "worldmap_inhabitants/band/music_band_entity.h"
#include "worldmap_inhabitants/booths/beam.h"
#include "worldmap_inhabitants/characters/character_entity.h"
#include "worldmap_inhabitants/characters/character_manager.h"
#include "worldmap_inhabitants/progression/meter_entities_manager.h"
#include "worldmap_inhabitants/progression/progression_meter_entity.h"
#include "worldmap_inhabitants/rewards/fireworks_machine_entity.h"
#include "worldmap_inhabitants/rewards/hot_air_balloon_entity.h"
#include "worldmap_inhabitants/rewards/pinata_reward_entity.h"
#include "worldmap_inhabitants/rewards/reward_entity_base.h"
#include "worldmap_inhabitants/wishes/custom_wish_bubble.h"
#include "worldmap_inhabitants/wishes/wish_manager.h"

#include <map>
#include <optional>

using WorldMap::Entities::ProgressionMeterEntity;

namespace {

constexpr const char* SFX_FOLDER = "Audio/SFX/";
constexpr const char* PINATA_ID = "Pinata";
constexpr const char* FIREWORKS_ID = "FireworksMachine";
constexpr const char* HOT_AIR_BALLOON_ID = "HotAirBalloon";

// Null means that the reward has no spoken line, as with FireworksMachine, and the caller then
// stays silent.
const VOConstants::Line* RewardUnlockedLine(std::string_view rewardId) {
    const std::map<std::string_view, const VOConstants::Line*> lines{
        {"FerrisWheel", &VOConstants::WorldMap_WishComplete_RewardUnlocked_FerrisWheel},
        {PINATA_ID, &VOConstants::WorldMap_WishComplete_RewardUnlocked_Pinata},
        {HOT_AIR_BALLOON_ID, &VOConstants::WorldMap_WishComplete_RewardUnlocked_Balloon},
        {"Trampoline", &VOConstants::WorldMap_WishComplete_RewardUnlocked_Trampoline},
        {"JumpingCastle", &VOConstants::WorldMap_WishComplete_RewardUnlocked_Castle},
        {"KiddieRide", &VOConstants::WorldMap_WishComplete_RewardUnlocked_KiddieRide},
    };
    const auto found = lines.find(rewardId);
    return found == lines.end() ? nullptr : found->second;
}

/// Writes the map's records with the requests they name: a record's new wish must never point at a finished
/// request of the same name, which would grant it for free.
void KeepProgress() {
    RequestManager::Instance().SaveRequests();
    DataManager::Instance().SaveDataToDisk();
}

// Null when there is no camera manager; the helpers below then do nothing. The context belongs to
// the manager, so callers use the pointer at once and do not keep it.
CameraContext* MapCamera() {
    const Ref<WorldMap::Camera::CameraManager> camera = WorldMap::Camera::CameraManager::Instance();
    return camera ? &camera->Context() : nullptr;
}

// Without a zoom ratio the state's zoom target is left untouched. The targets are set before the
// switch, so the state is entered with its destination in place.
void MoveCameraTo(Vector3 position, std::optional<float> zoomRatio = {}) {
    if (CameraContext* camera = MapCamera()) {
        auto& move = camera->StateAs<MoveToPositionState>(WorldMap::Camera::eStateId::MOVETOPOSITION_STATE);
        move.SetTargetPosition(position);
        if (zoomRatio) {
            move.SetTargetZoomRatio(*zoomRatio);
        }
        camera->SetCurrentState(WorldMap::Camera::eStateId::MOVETOPOSITION_STATE);
    }
}

void FollowWithCamera(SceneObject& target) {
    if (CameraContext* camera = MapCamera()) {
        camera->StateAs<FollowObjectState>(WorldMap::Camera::eStateId::FOLLOWOBJECT_STATE).SetTarget(&target);
        camera->SetCurrentState(WorldMap::Camera::eStateId::FOLLOWOBJECT_STATE);
    }
}

} // namespace

void CustomProgressionMeter::OnCreate() {
    ProgressionMeter::OnCreate();
    m_WaitTimer = Timer();
}

void CustomProgressionMeter::OnStart() {
    ProgressionMeter::OnStart();
    // OnCreate replaces the timer with a fresh one, so the flag has to be set after it.
    m_WaitTimer.SetIsHandlingPauseManager(true);
}

void CustomProgressionMeter::OnUpdate() {
    m_WaitTimer.Update();
}

// Looked up anew on each call, as the sequence spans many frames. Null when there is no entity
// manager or the id names no character.
CharacterEntity* CustomProgressionMeter::GetCurrentCharacter() const {
    if (EntityManager::IsInstanceNull()) {
        return nullptr;
    }
    return dynamic_cast<CharacterEntity*>(
        EntityManager::Instance()->GetEntityById(MinigameManager::Instance().CurrentCharacterEntityId()));
}

// Besides answering, this stores the bubble, or clears it when there is none.
// PlayProgressionSequence fetches it again and does not rely on this call.
bool CustomProgressionMeter::HasRequirementBeenFilled() {
    const CharacterEntity* character = GetCurrentCharacter();
    auto* bubble = character != nullptr ? dynamic_cast<CustomWishBubble*>(character->GetWishBubble()) : nullptr;
    m_CurrentWishBubble = bubble;
    return bubble != nullptr;
}

// True only for a request that exists and is completed. PlayProgressionSequence asks at its start
// and OnStepCompleted asks again, so without such a request the step ends with no save and no
// band.
bool CustomProgressionMeter::DoesRequestHold() const {
    const std::string& requestId = MinigameManager::Instance().CurrentRequestID();
    if (requestId.empty() || RequestManager::IsInstanceNull()) {
        return false;
    }
    const RequestPtr request = RequestManager::Instance().GetRequest(requestId);
    return request && request->IsCompleted();
}

std::string CustomProgressionMeter::RewardId() const {
    const Entity* reward = m_ProgressionMeterEntity ? m_ProgressionMeterEntity->RewardEntity() : nullptr;
    return reward != nullptr ? reward->EntityID() : std::string();
}

// There is one timer, so a new wait replaces the handler of one still pending. Steps must
// therefore follow one another, with at most one wait open.
void CustomProgressionMeter::Wait(float seconds, void (CustomProgressionMeter::*then)()) {
    m_WaitTimer.m_OnDone = {this, then};
    m_WaitTimer.Start(seconds);
}

void CustomProgressionMeter::PlayProgressionSequence() {
    CharacterEntity* character = GetCurrentCharacter();
    if (!DoesRequestHold() || character == nullptr) {
        OnStepCompleted();
        return;
    }
    MeterEntitiesManager& meters = MeterEntitiesManager::Instance();
    // The child's own meter comes first. When there is none, or its reward is already won, the
    // heart goes to the meter kept under ANY_CHARACTER_ID.
    m_ProgressionMeterEntity = meters.GetProgressionMeterEntity(character->EntityID());
    if (!m_ProgressionMeterEntity || m_ProgressionMeterEntity->RewardAcquired()) {
        m_ProgressionMeterEntity = meters.GetProgressionMeterEntity(MeterEntitiesManager::ANY_CHARACTER_ID);
    }
    m_CurrentWishBubble = dynamic_cast<CustomWishBubble*>(character->GetWishBubble());
    if (!m_ProgressionMeterEntity || !m_CurrentWishBubble) {
        // The payoff holds the map blocked until this step completes, and the wish is granted all the same.
        Deorvik::LogWarning(
            fmt::format("**CustomProgressionMeter::PlayProgressionSequence: no heart meter or wish bubble for {}",
                        character->EntityID()));
        GrantWishWithoutHeart(*character);
        OnStepCompleted();
        return;
    }
    // Read before the first camera move, so that it is the zoom in use when the sequence began.
    RememberPayoffZoom();
    MoveCameraToCurrentMeterEntity();
    // Both handlers are in place before PlayExplodingHeart starts the flight. Each removes itself
    // when it runs, so the next wish does not find it added twice.
    m_CurrentWishBubble->OnHeartFlyingComplete.Add(this, &CustomProgressionMeter::OnHeartStartFillingMeter);
    m_CurrentWishBubble->OnHeartAnimationComplete.Add(this, &CustomProgressionMeter::OnHeartInSlotAnimationCompleted);
    Wait(CAMERA_PANNING_DURATION, &CustomProgressionMeter::OnCameraPannedToMeter);
}

// Does the wish's bookkeeping when there is no meter or bubble for the heart. While FTUXController
// is active, it is told of the wish and no new one is drawn here. The write to disk is left to
// OnStepCompleted, which the caller runs next.
void CustomProgressionMeter::GrantWishWithoutHeart(CharacterEntity& character) {
    if (FTUXController::IsActive()) {
        FTUXController::OnWishCompleted();
        return;
    }
    character.GetNewWish(MinigameManager::Instance().CurrentMiniGameId(), false);
    character.Save();
}

void CustomProgressionMeter::MoveCameraToCurrentMeterEntity() {
    // The heart lands above the gauge's top: looking at the middle between the two, the camera shows them both.
    const Vector3 base = m_ProgressionMeterEntity->GetTransform().Position();
    const Vector3 heart = m_ProgressionMeterEntity->HeartTarget();
    // A base at y 2 and a heart at y 6 give a camera target at y 4; x and z stay the base's.
    MoveCameraTo({base.x, (base.y + heart.y) / 2.0f, base.z});
}

// Time has passed since the pan began, so both references are tested again; if either is gone, the
// step ends and the map is not left blocked.
void CustomProgressionMeter::OnCameraPannedToMeter() {
    if (!m_CurrentWishBubble || !m_ProgressionMeterEntity) {
        OnStepCompleted();
        return;
    }
    // The bubble may report the heart's arrival within this call.
    const Ref<CustomWishBubble> bubble = m_CurrentWishBubble;
    // The call goes through the local reference because OnHeartInSlotAnimationCompleted clears the
    // member, perhaps while this call is still running.
    bubble->PlayExplodingHeart(m_ProgressionMeterEntity->HeartTarget());
    if (FTUXController::IsActive()) {
        VOController::Instance().PlayVO(VOConstants::FTUX_Intro10, VOController::OnQueuedVOEnded::Unowned(
                                                                       [] { FTUXController::OnWishCompleted(); }));
    }
}

void CustomProgressionMeter::OnHeartStartFillingMeter(CustomWishBubble& sender) {
    sender.OnHeartFlyingComplete.Remove(this, &CustomProgressionMeter::OnHeartStartFillingMeter);
    ProgressionMeterEntity& meter = *m_ProgressionMeterEntity;
    // The heart is added before the test for a full meter, so the heart that fills it gets no wish
    // line; the reward may have its own line later.
    meter.AddHeart();
    if (!FTUXController::IsActive() && !meter.IsFull()) {
        const VOConstants::Group& lines = VOConstants::WorldMap_WishComplete2;
        if (!lines.empty()) {
            // The lines are played in rotation: with three of them the index runs 0, 1, 2, 0.
            VOController::Instance().PlayVO(lines[size_t(m_WishCompleteVOIndex) % lines.size()]);
            m_WishCompleteVOIndex = (m_WishCompleteVOIndex + 1) % int(lines.size());
        }
    }
    AudioManager::Instance().PlayUISFX(std::string(SFX_FOLDER) + m_WishCompleteSFXName, true);
    // The new wish goes into the character's record before KeepProgress, so that the write to disk
    // comes after it.
    if (CharacterEntity* character = GetCurrentCharacter()) {
        character->GetNewWish(MinigameManager::Instance().CurrentMiniGameId(), false);
        character->Save();
    }
    // The heart is the child's once it has landed: closing the game during the rest of the show loses nothing.
    KeepProgress();
}

// The sequence forks here: a full meter leads to the reward, any other back to the child. The
// bubble is let go, as its part in the show is over.
void CustomProgressionMeter::OnHeartInSlotAnimationCompleted(CustomWishBubble& sender) {
    sender.OnHeartAnimationComplete.Remove(this, &CustomProgressionMeter::OnHeartInSlotAnimationCompleted);
    m_CurrentWishBubble = nullptr;
    if (m_ProgressionMeterEntity && m_ProgressionMeterEntity->IsFull()) {
        Wait(m_ProgressionMeterEntity->FinalParticleAnimationDuration(),
             &CustomProgressionMeter::OnFinalParticleAnimationDone);
        return;
    }
    Wait(LOOKING_AT_METER_DURATION, &CustomProgressionMeter::OnLookedAtMeterNotFull);
}

// Cleared first, so no zoom from an earlier wish survives. While FTUXController is active it stays
// empty, and OnLookedAtMeterNotFull then neither moves the camera nor shows the wish.
void CustomProgressionMeter::RememberPayoffZoom() {
    const CameraContext* camera = MapCamera();
    m_PayoffZoomRatio.reset();
    if (camera != nullptr && !FTUXController::IsActive()) {
        m_PayoffZoomRatio = camera->ZoomRatio();
    }
}

void CustomProgressionMeter::OnLookedAtMeterNotFull() {
    // The meter may stand across the map from the child, who came back beside the bouquet, cake or new look that
    // she has just made: the camera goes back to her, so that free play starts where the child sees what she won.
    const std::optional<float> zoomRatio = std::exchange(m_PayoffZoomRatio, std::nullopt);
    CharacterEntity* character = GetCurrentCharacter();
    if (zoomRatio && character != nullptr) {
        MoveCameraTo(character->GetTransform().Position(), zoomRatio);
    }
    // The step is completed right after the camera is sent off, so the wait below runs during free
    // play. Its handler only shows the bubble and does not complete the step again.
    OnLookingAtMeterDone();
    // Free to play again, her new wish tells what to do next. It grows once the camera is back with her: grown on
    // the way, it would be seen beside some other booth, where the screen's edge or a button had pushed it.
    if (zoomRatio && character != nullptr) {
        Wait(CAMERA_PANNING_DURATION, &CustomProgressionMeter::ShowWishOfCharacterBack);
    }
}

void CustomProgressionMeter::ShowWishOfCharacterBack() {
    if (CharacterEntity* character = GetCurrentCharacter()) {
        ShowCurrentWish(*character);
    }
}

// Returns whether the bubble was shown, so that PanCameraToNewCharacter can skip the voice and
// camera when it was not. Without a current state, or in one that forbids the bubble, nothing is
// shown.
bool CustomProgressionMeter::ShowCurrentWish(CharacterEntity& character) {
    const auto* state = dynamic_cast<const DynamicEntityState*>(character.GetDynamicEntityContext().CurrentState());
    if (state == nullptr || !state->CanShowWishBubble()) {
        return false;
    }
    character.ShowCurrentWish();
    return true;
}

void CustomProgressionMeter::OnFinalParticleAnimationDone() {
    m_ProgressionMeterEntity->Hide();
    if (Beam* beam = m_ProgressionMeterEntity->GetBeam()) {
        beam->Show();
    }
    BeginUnlockingReward();
}

// The reward is unlocked before any of its show. The wait ends in OnUnlockDone, which reads the
// flag that HookRewardCompletion sets at the end of this call.
void CustomProgressionMeter::BeginUnlockingReward() {
    UnlockReward();
    Wait(LOOKING_AT_REWARD_DURATION, &CustomProgressionMeter::OnUnlockDone);
    MoveCameraToRewardCenter();
    TeleportCharacterIntoReward();
    const std::string rewardId = RewardId();
    if (!FTUXController::IsActive() && rewardId != FIREWORKS_ID) {
        if (const VOConstants::Line* line = RewardUnlockedLine(rewardId)) {
            VOController::Instance().PlayVO(*line);
        }
    }
    HookRewardCompletion();
}

// For the pinata, the fireworks and the balloon, the reward's own callback moves the sequence on.
// For another reward, or none, the flag is false and the end of the wait in OnUnlockDone does so.
void CustomProgressionMeter::HookRewardCompletion() {
    // These rewards show themselves off first; the next character is presented once they are done.
    Entity* reward = m_ProgressionMeterEntity->RewardEntity();
    if (auto* pinata = dynamic_cast<WorldMap::Entities::PinataRewardEntity*>(reward)) {
        pinata->m_OnDemoCompleted = {this, &CustomProgressionMeter::OnPinataDemoCompleted};
        m_IsWaitingForReward = true;
    } else if (auto* fireworks = dynamic_cast<WorldMap::Entities::FireworksMachineEntity*>(reward)) {
        fireworks->m_OnComplete.Add(this, &CustomProgressionMeter::OnFireworksCompleted);
        m_IsWaitingForReward = true;
    } else if (auto* balloon = dynamic_cast<WorldMap::Entities::HotAirBalloonEntity*>(reward)) {
        // The balloon clears its hook once it has run; the rider stays aboard, so it is not set idle.
        balloon->m_OnComplete = {this, &CustomProgressionMeter::OnHotAirBalloonFlightCompleted};
        m_IsWaitingForReward = true;
    } else {
        m_IsWaitingForReward = false;
    }
}

void CustomProgressionMeter::UnlockReward() {
    if (WorldMap::Entities::RewardEntityBase* reward = m_ProgressionMeterEntity->GetRewardEntityBase()) {
        reward->Unlock();
        KeepProgress();
    }
    OnRewardUnlockedTelemetry(RewardId());
}

// Called after Unlock, so the reward just won counts in AreAllUnlocked and the last one sends both
// events.
void CustomProgressionMeter::OnRewardUnlockedTelemetry(std::string_view rewardName) {
    Telemetry::RewardUnlock(rewardName);
    if (WorldMap::Entities::RewardEntityBase::AreAllUnlocked()) {
        Telemetry::RewardsUnlockedAll(rewardName);
    }
}

// The framing zoom is worked out from the camera's present zoom. Without an anchor or a camera no
// move is made.
void CustomProgressionMeter::MoveCameraToRewardCenter() {
    const WorldMap::Entities::RewardEntityBase* reward = m_ProgressionMeterEntity->GetRewardEntityBase();
    const Transform* anchor = reward != nullptr ? reward->CameraAnchorOnCharacterEntered() : nullptr;
    const CameraContext* camera = MapCamera();
    if (anchor != nullptr && camera != nullptr) {
        MoveCameraTo(anchor->Position(), reward->FramingZoomRatio(camera->ZoomRatio()));
    }
}

void CustomProgressionMeter::TeleportCharacterIntoReward() {
    CharacterEntity* character = GetCurrentCharacter();
    if (character == nullptr) {
        return;
    }
    if (WorldMap::Entities::RewardEntityBase* reward = m_ProgressionMeterEntity->GetRewardEntityBase()) {
        reward->TeleportCharacter(*character);
    }
    character->PlayVFX(true);
}

void CustomProgressionMeter::OnUnlockDone() {
    if (!m_IsWaitingForReward) {
        PanCameraToNewCharacter();
    }
}

// The hook is emptied so that a later demo, played outside this sequence, does not come back here.
void CustomProgressionMeter::OnPinataDemoCompleted() {
    if (auto* pinata = dynamic_cast<WorldMap::Entities::PinataRewardEntity*>(
            m_ProgressionMeterEntity ? m_ProgressionMeterEntity->RewardEntity() : nullptr)) {
        pinata->m_OnDemoCompleted = {};
    }
    OnRewardDemoCompleted();
}

void CustomProgressionMeter::OnFireworksCompleted() {
    if (auto* fireworks = dynamic_cast<WorldMap::Entities::FireworksMachineEntity*>(
            m_ProgressionMeterEntity ? m_ProgressionMeterEntity->RewardEntity() : nullptr)) {
        fireworks->m_OnComplete.Remove(this, &CustomProgressionMeter::OnFireworksCompleted);
    }
    OnRewardDemoCompleted();
}

void CustomProgressionMeter::OnHotAirBalloonFlightCompleted() {
    m_IsWaitingForReward = false;
    PanCameraToNewCharacter();
}

void CustomProgressionMeter::OnRewardDemoCompleted() {
    m_IsWaitingForReward = false;
    if (CharacterEntity* character = GetCurrentCharacter()) {
        character->GetDynamicEntityContext().SetCurrentState(eDynamicEntityStateId::IDLE_STATE);
    }
    PanCameraToNewCharacter();
}

// A character with an unfinished reward comes first; the end of the spoken line and the wait each
// lead to OnStepCompleted, so the step does not hang on the voice alone. When there is none, the
// current child's own wish is shown if the state allows it, and the step ends at once.
void CustomProgressionMeter::PanCameraToNewCharacter() {
    const auto presentationDone =
        VOController::OnQueuedVOEnded(this, &CustomProgressionMeter::OnNewCharacterVOPresentationDone);
    CharacterEntity* next =
        CharacterManager::IsInstanceNull()
            ? nullptr
            : dynamic_cast<CharacterEntity*>(CharacterManager::Instance().FindCharacterWithUnfinishedReward());
    if (next != nullptr) {
        FollowWithCamera(next->Owner());
        VOController::Instance().PlayVO(Random::Pick(VOConstants::WorldMap_NewWishAll), presentationDone);
        next->ShowCurrentWish();
        Wait(LOOKING_AT_REWARD_DURATION, &CustomProgressionMeter::OnLookingAtMeterDone);
        return;
    }
    if (CharacterEntity* character = GetCurrentCharacter(); character != nullptr && ShowCurrentWish(*character)) {
        VOController::Instance().PlayVO(Random::Pick(VOConstants::WorldMap_NewWishAll), presentationDone);
        FollowWithCamera(character->Owner());
    }
    OnStepCompleted();
}

void CustomProgressionMeter::OnNewCharacterVOPresentationDone() {
    OnStepCompleted();
}

void CustomProgressionMeter::OnLookingAtMeterDone() {
    OnStepCompleted();
}

// The base class ends the step first, whatever the outcome; the rest runs only for a completed
// request. The meter is tested because the sequence can end without one, and the closing
// KeepProgress also covers a wish granted without a heart.
void CustomProgressionMeter::OnStepCompleted() {
    ProgressionMeter::OnStepCompleted();
    if (!DoesRequestHold()) {
        return;
    }
    if (!WorldMap::Wish::WishManager::FirstWishSucceed()) {
        WorldMap::Wish::WishManager::SetFirstWishSucceed(true);
    }
    if (m_ProgressionMeterEntity) {
        if (Beam* beam = m_ProgressionMeterEntity->GetBeam()) {
            beam->Hide();
        }
    }
    MusicBandEntity::PlayBandUnlessActive();
    KeepProgress();
}
