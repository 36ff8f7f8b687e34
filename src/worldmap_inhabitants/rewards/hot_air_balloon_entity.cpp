/*
 * Flies a balloon between launch pads in a chain of callbacks. StartBalloonAnimation plays the
 * detach clip and starts a timer; OnBalloonLiftUpDone then sets the path mover going, and its
 * completion calls OnBalloonAnimationFinished, which plays the same clip backwards. After that,
 * OnBalloonDroppedDownDone moves the pad index on, readies the new pad and saves. The pad index is
 * the state that outlives a session, and it changes at landing, not at take-off.
 */
#include "worldmap_inhabitants/rewards/hot_air_balloon_entity.h"

#include "audio/narrators/vo_constants.h"
#include "audio/narrators/vo_controller.h"
#include "core/text/invariant.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "persistence/records/data_manager.h"
#include "worldmap/entities/components/auto_depth.h"
#include "worldmap/entities/components/progression_lock.h"
#include "worldmap/entities/components/stop_zone.h"
#include "worldmap/sound/world_map_audio_player.h"
#include "worldmap_inhabitants/rewards/launch_pad_entity.h"

namespace WorldMap::Entities {

namespace {

constexpr const char* BONE_PATH = "Root/Root_child/Nullall";

} // namespace

void HotAirBalloonEntity::Describe(Fields& fields) {
    RewardEntityBase::Describe(fields);
    fields.Add("m_FrontHotAirBalloonAnimation", m_FrontHotAirBalloonAnimation, Required);
    fields.Add("m_BackHotAirBalloonAnimation", m_BackHotAirBalloonAnimation);
    fields.Add("m_LaunchPads", m_LaunchPads);
    fields.Add("m_CharacterAnchor", m_CharacterAnchor);
    fields.Add("m_ObjectForCameraToFollow", m_ObjectForCameraToFollow);
    fields.Add("m_WorldMapAudio", m_WorldMapAudio);
}

void HotAirBalloonEntity::Save() {
    // In flight the record keeps the pad it took off from.
    if (m_InMotion) {
        return;
    }
    DataManager::Instance().SaveEntity<HotAirBalloonEntityData>(EntityID(), *this);
}

void HotAirBalloonEntity::Load() {
    const std::shared_ptr<HotAirBalloonEntityData> record =
        DataManager::Instance().GetPersistentData<HotAirBalloonEntityData>(*this);
    OpenIfWon(record.get());
    LoadFromEntityData(record.get());
}

bool HotAirBalloonEntity::IsLocked() const {
    // The first lock alone decides. An empty list or a null first entry counts as unlocked.
    return !m_ProgressionLocks.empty() && m_ProgressionLocks.front() && m_ProgressionLocks.front()->Locked();
}

void HotAirBalloonEntity::Unlock() {
    RewardEntityBase::Unlock();
    PlayLoopAttachGroundAnimation();
}

void HotAirBalloonEntity::Lock() {
    RewardEntityBase::Lock();
    PlayStaticGroundLockAnimation();
}

void HotAirBalloonEntity::TeleportCharacter(Entity& entity) {
    RewardEntityBase::TeleportCharacter(entity);
    // The pad where the balloon stands places the character after the base class has done so; with
    // no valid pad the base placement stands.
    if (LaunchPadEntity* pad = CurrentLaunchPad()) {
        pad->TeleportCharacter(entity);
    }
}

void HotAirBalloonEntity::StartBalloonAnimation() {
    PlayDetachCordFlyAnimation(false);
    // One timer serves both lift-off and landing, so its callback must be set again before each
    // start.
    m_DetachAnimationTimer.m_OnDone = {this, &HotAirBalloonEntity::OnBalloonLiftUpDone};
    m_DetachAnimationTimer.Start(DetachLength());
    if (m_WorldMapAudio) {
        m_WorldMapAudio->PlaySFX();
    }
    HideProgressionMeterEntity();
}

void HotAirBalloonEntity::OnBalloonLiftUpDone() {
    if (auto* depth = GetFirstEntityComponent<AutoDepth2DDynamic>()) {
        // Depth sorting is switched off for the flight and switched on again in
        // OnBalloonDroppedDownDone.
        depth->SetEnabled(false);
    }
    if (auto* mover = GetFirstEntityComponent<MoveOnTweenPath>()) {
        mover->StartMoving();
    }
    PlayFlyLoopAnimation();
    m_InMotion = true;
    // The index has not moved yet, so this is the pad being left; its stop zone is closed while
    // the balloon is away.
    if (LaunchPadEntity* pad = CurrentLaunchPad()) {
        pad->DesactivateEntityStopZone();
    }
}

void HotAirBalloonEntity::OnBalloonAnimationFinished() {
    PlayDetachCordFlyAnimation(true);
    m_DetachAnimationTimer.m_OnDone = {this, &HotAirBalloonEntity::OnBalloonDroppedDownDone};
    m_DetachAnimationTimer.Start(DetachLength());
    if (m_WorldMapAudio) {
        m_WorldMapAudio->StopSFX(false);
    }
    ShowProgressionMeterEntity();
}

void HotAirBalloonEntity::OnBalloonDroppedDownDone() {
    if (auto* depth = GetFirstEntityComponent<AutoDepth2DDynamic>()) {
        depth->SetEnabled(true);
    }
    if (auto* mover = GetFirstEntityComponent<MoveOnTweenPath>()) {
        // Turned round on landing, so the next StartMoving takes the path the other way.
        mover->SwitchDirection();
    }
    PlayLoopAttachGroundAnimation();
    // Must be cleared before the Save at the end, which returns early while the balloon is in
    // motion.
    m_InMotion = false;
    // Must come before the lookup below, so that CurrentLaunchPad gives the pad of arrival. With
    // two pads, index 0 becomes 1 and index 1 becomes 0.
    m_CurrentLaunchPadIndex = GetNextLaunchPadIndex();
    if (LaunchPadEntity* pad = CurrentLaunchPad()) {
        pad->SetActivityEntity(this, MeterTransform());
        if (m_ProgressionMeterEntity) {
            if (auto* meterDepth = m_ProgressionMeterEntity->GetFirstEntityComponent<AutoDepth2DStatic>()) {
                meterDepth->Reposition();
            }
        }
        // The order matters: passengers are removed and the stop zone opened before the pad tries
        // to start an activity, so the attempt does not run on the old passenger list.
        pad->RemoveAllEntitiesFromPassengers(false);
        pad->ActivateEntityStopZone();
        pad->TryStartActivity();
    }
    if (m_OnComplete) {
        // Copied and cleared before the call, so a callback that sets a new m_OnComplete for the
        // next landing does not have it wiped on return.
        const Callback<> onComplete = m_OnComplete;
        m_OnComplete = {};
        onComplete();
    }
    Save();
}

void HotAirBalloonEntity::PlayStaticGroundLockAnimation() {
    PlayOnBoth(STATIC_GROUND_LOCK_ANIMATION);
}

void HotAirBalloonEntity::PlayLoopAttachGroundAnimation() {
    PlayOnBoth(LOOP_ATTACH_GROUND_ANIMATION);
}

void HotAirBalloonEntity::PlayDetachCordFlyAnimation(bool reversed) {
    for (ClipPlayer* animation : {m_FrontHotAirBalloonAnimation.Get(), m_BackHotAirBalloonAnimation.Get()}) {
        if (animation == nullptr) {
            continue;
        }
        ClipState* detach = animation->Find(DETACH_CORD_FLY_ANIMATION);
        if (detach == nullptr) {
            continue;
        }
        // Backwards play needs the clip to start at its end: a clip of 2 seconds runs from 2 down
        // to 0. Left at time 0 with a speed of -1, it would have nothing to play.
        detach->SetSpeed(reversed ? -1.0f : 1.0f);
        detach->SetTime(reversed ? detach->Length() : 0.0f);
        animation->Play(DETACH_CORD_FLY_ANIMATION);
    }
}

void HotAirBalloonEntity::PlayFlyLoopAnimation() {
    PlayOnBoth(FLY_LOOP_ANIMATION);
    // The voice line goes through the timer, whose callback is set in OnCreate and leads to
    // PlayRewardVO.
    m_VOTimer.Start(0.0f);
}

int HotAirBalloonEntity::GetNextLaunchPadIndex() const {
    if (m_LaunchPads.empty()) {
        // The empty list is handled apart because the modulo below would divide by zero.
        return m_CurrentLaunchPadIndex + 1;
    }
    return (m_CurrentLaunchPadIndex + 1) % static_cast<int>(m_LaunchPads.size());
}

void HotAirBalloonEntity::OnVoTimerDone() {
    PlayRewardVO();
}

void HotAirBalloonEntity::PlayRewardVO() {
    if (m_VOFrequencyCount == 0 && !VOController::IsInstanceNull()) {
        VOController::Instance().PlayVO(VOConstants::Rewards_HotAir);
    }
    // The count cycles through 0, 1 and 2, and the line plays at 0, so it is heard on the first,
    // fourth and seventh flights. The count advances even when no voice controller exists.
    m_VOFrequencyCount = (m_VOFrequencyCount + 1) % VO_FREQUENCY;
}

void HotAirBalloonEntity::ShowProgressionMeterEntity() {
    FadeMeter(MAX_ALPHA);
}

void HotAirBalloonEntity::HideProgressionMeterEntity() {
    FadeMeter(MIN_ALPHA);
}

void HotAirBalloonEntity::OnCreate() {
    RewardEntityBase::OnCreate();
    m_DetachAnimationTimer.SetIsHandlingPauseManager(true);
    m_VOTimer.SetIsHandlingPauseManager(true);
    m_VOTimer.m_OnDone = {this, &HotAirBalloonEntity::OnVoTimerDone};
    // The riders sway with the basket's bone.
    if (m_CharacterAnchor && m_BackHotAirBalloonAnimation) {
        if (SceneObject* bone = m_BackHotAirBalloonAnimation->Owner().FindChild(BONE_PATH)) {
            m_CharacterAnchor->Owner().SetParent(bone, true);
        }
    }
    if (m_ProgressionMeterEntity) {
        // The renderers are collected once, so one added to the meter later takes no part in its
        // fades.
        for (Renderer* renderer : m_ProgressionMeterEntity->Owner().GetComponentsInChildren<Renderer>(true)) {
            m_AllRenderers.emplace_back(renderer);
        }
    }
    if (auto* mover = GetFirstEntityComponent<MoveOnTweenPath>()) {
        mover->OnEntityStop.Add(this, &HotAirBalloonEntity::OnMoverStopped);
    }
}

void HotAirBalloonEntity::OnUpdate() {
    RewardEntityBase::OnUpdate();
    m_DetachAnimationTimer.Update();
    m_VOTimer.Update();
}

void HotAirBalloonEntity::LoadFromEntityData(const EntityData* entityData) {
    RewardEntityBase::LoadFromEntityData(entityData);
    // A null record and a record of another type both end here as null, which leaves the pad index
    // and pose untouched.
    const auto* record = dynamic_cast<const HotAirBalloonEntityData*>(entityData);
    if (record == nullptr) {
        return;
    }
    m_CurrentLaunchPadIndex = record->CurrentLaunchPadIndex();
    if (LaunchPadEntity* pad = CurrentLaunchPad()) {
        // The saved index is not clamped; one outside the list yields no pad, and the balloon
        // keeps its place in the scene.
        GetTransform().SetPosition(pad->GetTransform().Position());
    }
    for (size_t index = 0; index < m_LaunchPads.size(); ++index) {
        if (m_LaunchPads[index]) {
            // At most one pad is given the balloon, and the others are explicitly given null, so
            // no earlier link remains.
            const bool standsHere = static_cast<int>(index) == m_CurrentLaunchPadIndex;
            m_LaunchPads[index]->SetActivityEntity(standsHere ? this : nullptr, MeterTransform());
        }
    }
    if (auto* mover = GetFirstEntityComponent<MoveOnTweenPath>()) {
        // A next index that is not higher means the route wraps, so the path is flown backwards.
        // With two pads, standing at 0 gives forward and standing at 1 gives backward.
        mover->SetPathDirection(m_CurrentLaunchPadIndex >= GetNextLaunchPadIndex() ? ePathDirection::BACKWARD
                                                                                   : ePathDirection::FORWARD);
    }
    if (record->Locked()) {
        PlayStaticGroundLockAnimation();
    } else {
        PlayLoopAttachGroundAnimation();
    }
}

LaunchPadEntity* HotAirBalloonEntity::CurrentLaunchPad() const {
    if (m_CurrentLaunchPadIndex < 0 || m_CurrentLaunchPadIndex >= static_cast<int>(m_LaunchPads.size())) {
        return nullptr;
    }
    return m_LaunchPads[static_cast<size_t>(m_CurrentLaunchPadIndex)];
}

Transform* HotAirBalloonEntity::MeterTransform() const {
    return m_ProgressionMeterEntity ? &m_ProgressionMeterEntity->GetTransform() : nullptr;
}

float HotAirBalloonEntity::DetachLength() const {
    // The front clip sets the timing for both halves because its player is the required one, while
    // the back may be null. A missing clip gives 0, so the timer starts with no wait.
    const ClipState* detach = m_FrontHotAirBalloonAnimation->Find(DETACH_CORD_FLY_ANIMATION);
    return detach != nullptr ? detach->Length() : 0.0f;
}

void HotAirBalloonEntity::PlayOnBoth(const char* clip) {
    for (ClipPlayer* animation : {m_FrontHotAirBalloonAnimation.Get(), m_BackHotAirBalloonAnimation.Get()}) {
        // A player without the named clip is skipped and keeps its current animation.
        if (animation != nullptr && animation->Find(clip) != nullptr) {
            animation->Play(clip);
        }
    }
}

void HotAirBalloonEntity::FadeMeter(float alpha) {
    for (const Ref<Renderer>& renderer : m_AllRenderers) {
        if (!renderer) {
            continue;
        }
        Material* material = renderer->OwnMaterial();
        // Materials without the colour property are passed over, since the fade has nothing to
        // drive there.
        if (material != nullptr && material->HasProperty(COLOR_PROPERTY)) {
            Tween::Fade(*material, alpha, SMOOTH_METER_APPEARANCE_TIME, COLOR_PROPERTY).Eased(eEase::Linear);
        }
    }
}

// Passes the mover's stop event on to the balloon's own trigger zone, if it has one.
void HotAirBalloonEntity::OnMoverStopped(Entity& entity) {
    if (auto* trigger = GetFirstEntityComponent<TriggerStopZone>()) {
        trigger->OnEntityStop(entity);
    }
}

void HotAirBalloonEntityData::SaveAttributes(LooseTable& attributes) const {
    RewardEntityBaseData::SaveAttributes(attributes);
    attributes.Set(BALLOON_LAUNCH_PAD_INDEX, m_CurrentLaunchPadIndex);
}

void HotAirBalloonEntityData::LoadAttributes(const LooseTable& attributes) {
    RewardEntityBaseData::LoadAttributes(attributes);
    // A record saved without the key falls back to the first pad, replacing whatever index the
    // object held.
    if (!attributes.Contains(BALLOON_LAUNCH_PAD_INDEX)) {
        m_CurrentLaunchPadIndex = 0;
        return;
    }
    const Boxed value = attributes.Get(BALLOON_LAUNCH_PAD_INDEX);
    // Accepts a number or text: 2 and "2" both give 2, a fraction is cut off, and text that does
    // not parse gives 0.
    m_CurrentLaunchPadIndex =
        value.IsNumber() ? static_cast<int>(value.Number()) : Invariant::TryParseInt(value.ToString()).value_or(0);
}

void HotAirBalloonEntityData::GetAttributesFromEntity(Entity& worldEntity) {
    RewardEntityBaseData::GetAttributesFromEntity(worldEntity);
    if (const auto* balloon = dynamic_cast<const HotAirBalloonEntity*>(&worldEntity)) {
        m_CurrentLaunchPadIndex = balloon->CurrentLaunchPadIndex();
    }
}

void HotAirBalloonMoveOnTweenPath::OnPathCompleted() {
    // The mover is stopped before the balloon is told, so the landing animation begins with the
    // path movement already ended.
    Stop();
    if (auto* balloon = dynamic_cast<HotAirBalloonEntity*>(TargetEntity().Get())) {
        balloon->OnBalloonAnimationFinished();
    }
}

} // namespace WorldMap::Entities
