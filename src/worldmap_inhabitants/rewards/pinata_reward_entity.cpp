/*
 * Runs a pinata through strikes, breaking and reassembly, with timers sized from the clip lengths.
 * Unlock starts a demonstration that strikes by itself; other strikes come from taps. Both paths
 * raise the same hit counter and end in PlayExplosionAnimation, after which the reset timer
 * carries the pinata through OnReset, Reset and OnResetCompleted. OnUpdate picks which timers run
 * from the demo flag and the counter.
 */
#include "worldmap_inhabitants/rewards/pinata_reward_entity.h"

#include "audio/audio_manager.h"
#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "flow/animation/hints/hint_animation.h"
#include "worldmap/entities/walking/dynamic_entity.h"
#include "worldmap/entities/walking/dynamic_entity_states.h"

namespace WorldMap::Entities {

namespace {

constexpr float HALF = 0.5f;
constexpr float REASSEMBLY_SPEED = -2.0f;

} // namespace

// Only x and y are taken from the zone's centre, so the character keeps its z. With no zone it
// cheers where it stands, and an entity that is no DynamicEntity is moved without a reaction.
void PlaceCheeringCharacter(Entity& entity, const Collider* characterZone) {
    if (characterZone != nullptr) {
        const Vector3 spot = characterZone->WorldBounds().center;
        entity.GetTransform().SetPosition({spot.x, spot.y, entity.GetTransform().Position().z});
    }
    if (auto* walker = dynamic_cast<DynamicEntity*>(&entity)) {
        walker->GetDynamicEntityContext().SetCurrentState(eDynamicEntityStateId::JOYFULL_REACTION_STATE);
    }
}

void PinataRewardEntity::Describe(Fields& fields) {
    RewardEntity::Describe(fields);
    // ClipLength and PlayClip use the animation without a null test, so it has to be set. The hint
    // and the sounds are tested before use and may be left out.
    fields.Add("m_Animation", m_Animation, Required);
    fields.Add("m_HitHint", m_HitHint);
    fields.Add("m_ExplodeSFX", m_ExplodeSFX);
    fields.Add("m_ShakeSFX", m_ShakeSFX);
}

// The base version is not called, so the character is not queued for a seat.
void PinataRewardEntity::TeleportCharacter(Entity& entity) {
    PlaceCheeringCharacter(entity, CharacterZone());
}

void PinataRewardEntity::Unlock() {
    RewardEntity::Unlock();
    PlayFullHitAnimation();
}

void PinataRewardEntity::OnRewardEntityTapped() {
    RewardEntity::OnRewardEntityTapped();
    // Taps during a strike count for nothing.
    if (!m_HitPossible) {
        return;
    }
    if (m_HitHint) {
        m_HitHint->StopAnimation();
    }
    // The fifth tap returns before the hit timer is started, so taps stay shut out until
    // OnResetCompleted.
    m_HitPossible = false;
    ++m_HitCounter;
    if (m_HitCounter == NUMBER_OF_HIT_BEFORE_BREAK) {
        PlayExplosionAnimation();
        return;
    }
    PlaySound(m_ShakeSFX);
    PlayClip(HIT_ANIMATION_NAME, 1.0f, 0.0f);
    // Half the clip is enough: with a 1 s strike the next tap counts after 0.5 s, while the motion
    // is still playing.
    m_HitTimer.Start(ClipLength(HIT_ANIMATION_NAME) * HALF);
}

void PinataRewardEntity::OnHitTimerDone() {
    m_HitPossible = true;
}

// Strikes are counted as they begin. Starting from zero, this sees 1 to 4 after the first four
// strikes and plays another, then 5 after the fifth and breaks the pinata.
void PinataRewardEntity::OnDemoHitTimerDone() {
    if (m_HitCounter != NUMBER_OF_HIT_BEFORE_BREAK) {
        PlayFullHitAnimation();
        return;
    }
    PlayExplosionAnimation();
    // Clearing the flag lets OnUpdate go past the demo timer and tick the reset timer that was
    // just started.
    m_DemoHit = false;
}

void PinataRewardEntity::PlayFullHitAnimation() {
    PlaySound(m_ShakeSFX);
    m_DemoHit = true;
    m_DemoHitTimer.Start(ClipLength(HIT_ANIMATION_NAME));
    PlayClip(HIT_ANIMATION_NAME, 1.0f, 0.0f);
    ++m_HitCounter;
}

void PinataRewardEntity::PlayExplosionAnimation() {
    PlaySound(m_ExplodeSFX);
    PlayClip(BREAKING_ANIMATION_NAME, 1.0f, 0.0f);
    // Reset leaves this callback on OnResetCompleted, so it is pointed back to OnReset for each
    // break; otherwise a second break would skip the reassembly.
    m_ResetTimer.m_OnDone = {this, &PinataRewardEntity::OnReset};
    m_ResetTimer.Start(ClipLength(BREAKING_ANIMATION_NAME) + RESET_TIME);
}

void PinataRewardEntity::PlayHint() {
    if (!m_HitHint) {
        return;
    }
    if (m_ShakeSFX && AudioManager::Instance().IsSFXPlaying(m_ShakeSFX)) {
        AudioManager::Instance().PlaySFX(m_ShakeSFX);
    }
    m_HitHint->StartAnimation();
}

void PinataRewardEntity::OnReset() {
    if (m_OnDemoCompleted) {
        m_OnDemoCompleted();
    }
    Reset();
}

// The breaking clip runs backwards from its end at double speed, so it takes half its length: a 3
// s clip is whole again after 1.5 s.
void PinataRewardEntity::Reset() {
    const float breakingLength = ClipLength(BREAKING_ANIMATION_NAME);
    PlayClip(BREAKING_ANIMATION_NAME, REASSEMBLY_SPEED, breakingLength);
    m_ResetTimer.m_OnDone = {this, &PinataRewardEntity::OnResetCompleted};
    m_ResetTimer.Start(breakingLength * HALF);
}

// The counter is cleared only now because IsDestroyed depends on it, and OnUpdate ticks the reset
// timer only while that holds.
void PinataRewardEntity::OnResetCompleted() {
    m_HitPossible = true;
    m_HitCounter = 0;
    if (m_HitHint) {
        m_HitHint->StartAnimation();
    }
}

void PinataRewardEntity::OnCreate() {
    RewardEntity::OnCreate();
    for (Timer* timer : {&m_HitTimer, &m_DemoHitTimer, &m_ResetTimer}) {
        timer->SetIsHandlingPauseManager(true);
    }
    m_HitTimer.m_OnDone = {this, &PinataRewardEntity::OnHitTimerDone};
    m_DemoHitTimer.m_OnDone = {this, &PinataRewardEntity::OnDemoHitTimerDone};
    m_ResetTimer.m_OnDone = {this, &PinataRewardEntity::OnReset};
    // It hangs still in its first pose.
    PlayClip(HIT_ANIMATION_NAME, 0.0f, 0.0f);
}

void PinataRewardEntity::OnUpdate() {
    RewardEntity::OnUpdate();
    if (m_DemoHit) {
        m_DemoHitTimer.Update();
        return;
    }
    m_HitTimer.Update();
    if (IsDestroyed()) {
        m_ResetTimer.Update();
    }
}

float PinataRewardEntity::ClipLength(const char* name) const {
    const ClipState* state = m_Animation->Find(name);
    return state != nullptr ? state->Length() : 0.0f;
}

// A missing clip is logged and leaves the current animation alone. Time and speed are set on each
// play, so a breaking clip last run backwards goes forward again.
void PinataRewardEntity::PlayClip(const char* name, float speed, float time) {
    ClipState* state = m_Animation->Find(name);
    if (state == nullptr) {
        Log::Warning("{}: there is no clip {}", Owner().Path(), name);
        return;
    }
    state->SetTime(time);
    state->SetSpeed(speed);
    m_Animation->Play(name);
}

void PinataRewardEntity::PlaySound(const AudioClipPtr& clip) const {
    if (clip) {
        AudioManager::Instance().PlaySFX(clip);
    }
}

} // namespace WorldMap::Entities
