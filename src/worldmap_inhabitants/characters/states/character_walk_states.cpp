/*
 * Runs a character's time in the child's hand and its walk across the map. The walk settles in
 * OnBegin whether it skips or strolls, and that one flag then picks the clip, playback speed and
 * sparkles until the walk stops. The wish bubble is switched off for the whole walk and back on in
 * OnEnd. Each update adjusts the mover's speed to whether the character is in view, and a stop may
 * bring the camera over.
 */
#include "worldmap_inhabitants/characters/states/character_walk_states.h"

#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/fields.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/camera/states/move_to_position_state.h"
#include "worldmap/entities/components/touchable.h"
#include "worldmap/entities/movement/custom_move_to_point.h"
#include "worldmap/screen/world_map_manager.h"
#include "worldmap/sound/world_map_audio_player.h"
#include "worldmap/touch/touch_manager.h"
#include "worldmap_inhabitants/characters/character_entity.h"
#include "worldmap_inhabitants/characters/character_manager.h"

namespace {

// With no touch manager, or nothing touched yet, the answer is false.
bool IsLastTouchedBy(const Entity& entity) {
    const Ref<WorldMap::Touch::TouchManager> touch = WorldMap::Touch::TouchManager::Instance();
    const Touchable* last = touch ? touch->Context().LastTouchable() : nullptr;
    return last != nullptr && last->TargetEntity().Get() == &entity;
}

// Gives null for a missing context as well as for an entity that is not a CharacterEntity, so
// callers need one test.
CharacterEntity* CharacterOf(const DynamicEntityContext* context) {
    return context != nullptr ? dynamic_cast<CharacterEntity*>(&context->GetEntity()) : nullptr;
}

} // namespace

void CharacterSelectedState::OnBegin() {
    DynamicCharacterSelectedState::OnBegin();
    m_CharacterContext->PlayAnimation(IDLE_ANIMATION_NAME, false);
    ShowWishBubble();
}

// Stopping while selected sends the character back to idling.
void CharacterSelectedState::OnStopWalking() {
    LeaveFor(eDynamicEntityStateId::IDLE_STATE);
}

void CharacterSelectedState::ShowWishBubble() {
    if (CharacterEntity* character = CharacterOf(m_CharacterContext)) {
        character->ShowCurrentWish();
    }
}

void CharacterWalkState::Describe(Fields& fields) {
    DynamicEntityWalkState::Describe(fields);
    fields.Add("m_ParticleSystem", m_ParticleSystem, Required);
    fields.Add("m_WorldMapAudio", m_WorldMapAudio);
}

ParticleEmitter* CharacterWalkState::ParticleSystem() const {
    return m_ParticleSystem;
}

void CharacterWalkState::SetParticleSystem(ParticleEmitter* particles) {
    m_ParticleSystem = particles;
}

void CharacterWalkState::OnBegin() {
    SetWishBubbleEnabled(false);
    const auto* mover =
        dynamic_cast<CustomMoveToPoint*>(m_CharacterContext->GetEntity().GetFirstEntityComponent<MoveToPoint>());
    // Read before the base OnBegin, so that a PlayWalkAnimation call from there on already knows
    // the gait. Without a CustomMoveToPoint the character strolls.
    m_IsSkipping = mover != nullptr && mover->IsSkipping();
    // A character coming from the child's hand drops its current location before the walk begins;
    // one coming from another state keeps it.
    if (m_CharacterContext->PreviousStateId() == eDynamicEntityStateId::SELECTED_STATE) {
        m_CharacterContext->SetCurrentLocation({});
    }
    DynamicEntityWalkState::OnBegin();
}

void CharacterWalkState::UpdateState() {
    DynamicEntityWalkState::UpdateState();
    auto* mover =
        dynamic_cast<CustomMoveToPoint*>(m_CharacterContext->GetEntity().GetFirstEntityComponent<MoveToPoint>());
    if (mover == nullptr || WorldMap::Camera::CameraManager::IsInstanceNull()) {
        return;
    }
    // Characters off screen hurry.
    const Vector3 seenAt =
        WorldMap::Camera::CameraManager::Instance()->Camera().WorldToViewport(GetTransform().Position());
    // Viewport coordinates run from 0 to 1 across the screen, and the edges themselves count as
    // outside. A character at (0.5, 0.5) walks at normal speed, one at (0.5, 1.2) at the fast one.
    if (seenAt.x > 0.0f && seenAt.x < 1.0f && seenAt.y > 0.0f && seenAt.y < 1.0f) {
        mover->SetNormalSpeed();
    } else {
        mover->SetFastSpeed();
    }
}

void CharacterWalkState::OnStopWalking() {
    StopWalkAnimation();
    Entity& entity = m_CharacterContext->GetEntity();
    // The camera moves only for the character touched last, so others that finish a walk do not
    // pull the view away.
    if (IsLastTouchedBy(entity)) {
        MoveCameraToCharacter();
    }
    if (!CharacterManager::IsInstanceNull()) {
        CharacterManager::Instance().StopRelatedMiniGameBeam(entity);
    }
    DynamicEntityWalkState::OnStopWalking();
}

void CharacterWalkState::OnEnd() {
    DynamicEntityWalkState::OnEnd();
    // Also called in OnStopWalking; here it covers a walk that ends without stopping first, which
    // would otherwise leave sparkles and sound running.
    StopWalkAnimation();
    SetWishBubbleEnabled(true);
}

void CharacterWalkState::PlayWalkAnimation() {
    // The skipping clip is timed for the slower playback.
    const char* clip = m_IsSkipping ? SKIP_CYCLE_ANIMATION_NAME : WALK_CYCLE_ANIMATION_NAME;
    if (m_IsSkipping && m_ParticleSystem) {
        m_ParticleSystem->Play(true);
    }
    // Skipping plays "WalkCycle2" at 1.33 and strolling plays "WalkCycle" at 2.5. This sets the
    // clip's playback; the pace over the ground is set on the mover in UpdateState.
    m_CharacterContext->SetSpeed(clip, m_IsSkipping ? WALK_SPEED : SKIPPING_SPEED);
    m_CharacterContext->PlayAnimation(clip, true);
    if (WorldMapAudioPlayer* audio = WalkAudio()) {
        audio->PlaySFX();
    }
}

void CharacterWalkState::MoveCameraToCharacter() {
    // The world map manager is needed too, as it supplies the move speed below.
    if (WorldMap::Camera::CameraManager::IsInstanceNull() || WorldMapManager::Instance() == nullptr) {
        return;
    }
    CameraContext& camera = WorldMap::Camera::CameraManager::Instance()->Context();
    auto& move = camera.StateAs<MoveToPositionState>(WorldMap::Camera::eStateId::MOVETOPOSITION_STATE);
    // Target and speed go in before the switch, so the move state begins with both in place.
    move.SetTargetPosition(GetTransform().Position());
    move.SetMoveSpeed(WorldMapManager::Instance()->CameraZoomSpeed());
    camera.SetCurrentState(WorldMap::Camera::eStateId::MOVETOPOSITION_STATE);
}

void CharacterWalkState::StopWalkAnimation() {
    // Relies on m_IsSkipping still holding the value from OnBegin, so that the stop clip and the
    // sparkles match the gait that was started.
    if (m_IsSkipping && m_ParticleSystem) {
        m_ParticleSystem->Stop(true);
    }
    m_CharacterContext->PlayAnimation(m_IsSkipping ? STOP_SKIP_ANIMATION_NAME : STOP_WALK_ANIMATION_NAME, false);
    if (WorldMapAudioPlayer* audio = WalkAudio()) {
        audio->StopSFX(false);
    }
}

void CharacterWalkState::SetWishBubbleEnabled(bool isEnabled) {
    CharacterEntity* character = CharacterOf(m_CharacterContext);
    if (character == nullptr) {
        return;
    }
    // Turning the bubble off also hides one already on view. Turning it on only permits it again;
    // nothing here shows it.
    if (!isEnabled && character->IsShowingWishBubble()) {
        character->HideCurrentWish();
    }
    character->SetIsWishBubbleEnabled(isEnabled);
}

WorldMapAudioPlayer* CharacterWalkState::WalkAudio() const {
    // A walk is silent unless the template gives it a sound.
    return m_WorldMapAudio ? Owner().GetComponent<WorldMapAudioPlayer>() : nullptr;
}
