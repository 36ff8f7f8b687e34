/*
 * Runs a timed fireworks show at a machine, and a simpler single launcher that shares its random
 * counts and delays. LaunchFireworks pans the camera, then StartLaunchingFireworks starts a timer
 * whose updates keep replaying the machine's animation; each finished replay fires a volley. When
 * the timer ends, the follow target sinks back, and OnSequenceComplete hands the camera to the
 * winner and raises m_OnComplete. m_IsActive spans the whole show, while m_IsLaunching spans one
 * replay. Both timers advance through OnUpdate, so nothing timed here moves without it.
 */
#include "worldmap_inhabitants/rewards/fireworks_machine_entity.h"

#include "audio/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/platform/random.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/fields.h"
#include "flow/animation/components/animation_controller.h"
#include "flow/minigames/minigame_manager.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap_inhabitants/rewards/pinata_reward_entity.h"

namespace WorldMap::Entities {

namespace {

constexpr float HALF = 0.5f;

// The upper bound is left out of the draw, so a range of 1 to 4 gives 1, 2 or 3.
int DrawEmitCount() {
    return Random::Range(FIREWORKS_EMIT_COUNT.min, FIREWORKS_EMIT_COUNT.max);
}

float DrawInterval() {
    return Random::Range(FIREWORKS_INTERVAL.min, FIREWORKS_INTERVAL.max);
}

void PlayRandom(const std::vector<AudioClipPtr>& clips) {
    if (!clips.empty()) {
        AudioManager::Instance().PlayRandomSFX(clips);
    }
}

// Moves each channel, alpha included, half of the way to 1. A red of 0.2 becomes 0.2 + 0.8 * 0.5 =
// 0.6, and a channel already at 1 stays there.
Color HalfwayToWhite(const Color& color) {
    return {color.r + (1.0f - color.r) * HALF, color.g + (1.0f - color.g) * HALF, color.b + (1.0f - color.b) * HALF,
            color.a + (1.0f - color.a) * HALF};
}

} // namespace

void FireworksMachineEntity::Describe(Fields& fields) {
    RewardEntityBase::Describe(fields);
    fields.Add("m_MachineAnimationController", m_MachineAnimationController, Required);
    fields.Add("m_ParticleSystems", m_ParticleSystems);
    fields.Add("m_CameraFollowTarget", m_CameraFollowTarget, Required);
    fields.Add("m_Duration", m_Duration);
    fields.Add("m_Colors", m_Colors);
    fields.Add("m_ExplosionSFX", m_ExplosionSFX);
    fields.Add("m_LaunchSFX", m_LaunchSFX);
}

void FireworksMachineEntity::TeleportCharacter(Entity& entity) {
    PlaceCheeringCharacter(entity, CharacterZone());
}

void FireworksMachineEntity::Unlock() {
    RewardEntityBase::Unlock();
    LaunchFireworks();
}

void FireworksMachineEntity::LaunchFireworks() {
    LaunchFireworks({});
}

// A call made during a show does not start a second one: its callback joins m_OnComplete and runs
// when the current show ends. An empty callback is not added.
void FireworksMachineEntity::LaunchFireworks(const Callback<>& onComplete) {
    if (onComplete) {
        m_OnComplete.Add(onComplete);
    }
    if (m_IsActive) {
        return;
    }
    // Without a camera manager the pan calls StartLaunchingFireworks at once, so the timer is
    // already started when the flag is set on the next line.
    PanCameraToMachine({this, &FireworksMachineEntity::StartLaunchingFireworks});
    m_IsActive = true;
}

// The callback must run even when there is no camera, because the show itself starts from it.
void FireworksMachineEntity::PanCameraToMachine(const Callback<>& onComplete) {
    if (Camera::CameraManager::IsInstanceNull()) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    Camera::CameraManager::Instance()->MoveToPosition(GetTransform().Position(), PAN_TO_MACHINE_SPEED,
                                                      PAN_TO_MACHINE_ZOOM, onComplete);
}

void FireworksMachineEntity::StartLaunchingFireworks() {
    // Launches hang on the timer's update hook, so new ones stop being started once the timer has
    // run out.
    m_Timer.m_OnUpdate = {this, &FireworksMachineEntity::PlayMachineAnimation};
    m_Timer.m_OnDone = {this, &FireworksMachineEntity::OnFireworksParticleSystemComplete};
    m_Timer.Start(m_Duration);
    EnableCameraFollow(true);
    // The climb takes the same m_Duration as the timer, so the target reaches its peak as the
    // launching period ends.
    MoveCameraFollowTarget(FIREWORKS_PEAK_POSITION, m_Duration, 0.0f, {});
}

void FireworksMachineEntity::EnableCameraFollow(bool isFollowingTarget) {
    if (Camera::CameraManager::IsInstanceNull()) {
        return;
    }
    // Passing false does not stop the following; it moves it from the climbing target to the
    // machine's own object.
    Camera::CameraManager::Instance()->FollowObject(isFollowingTarget ? *m_CameraFollowTarget : Owner());
}

void FireworksMachineEntity::MoveCameraFollowTarget(Vector3 position, float duration, float delay,
                                                    const Callback<>& onComplete) {
    Transform& target = m_CameraFollowTarget->GetTransform();
    // Earlier tweens on the target are killed first, so the climb and the descent cannot pull it
    // two ways at once.
    Tween::KillAll(target);
    Tween tween = Tween::MoveLocal(target, position, duration).Eased(eEase::OutSine).Delayed(delay);
    if (onComplete) {
        tween.OnComplete(onComplete);
    }
}

void FireworksMachineEntity::OnFireworksParticleSystemComplete() {
    EnableCameraFollow(true);
    // The descent waits 1.5 seconds and then takes 2, so the show closes about 3.5 seconds after
    // the timer ends. With the default duration of 5 that makes about 8.5 seconds after the pan.
    MoveCameraFollowTarget(FIREWORKS_IDLE_POSITION, PAN_TO_IDLE_DURATION, PAN_TO_IDLE_DELAY,
                           {this, &FireworksMachineEntity::OnSequenceComplete});
}

void FireworksMachineEntity::OnSequenceComplete() {
    // Cleared before m_OnComplete is raised, so a hook may launch a new show; with the flag still
    // set, that call would return early.
    m_IsActive = false;
    EnableCameraFollow(false);
    if (!EntityManager::IsInstanceNull() && !Camera::CameraManager::IsInstanceNull()) {
        // The camera has just been put on the machine, which remains the fallback when no entity
        // matches the current character's id.
        if (Entity* winner =
                EntityManager::Instance()->GetEntityById(MinigameManager::Instance().CurrentCharacterEntityId())) {
            Camera::CameraManager::Instance()->FollowObject(winner->Owner());
        }
    }
    m_OnComplete.Raise();
}

// A null controller is logged and still reported as complete, so a caller waiting on the callback
// is not left hanging.
void FireworksMachineEntity::PlayAnimation(AnimationController* animationController, const Callback<>& onComplete) {
    if (animationController == nullptr) {
        Log::Error("{}: animationController is null.", Owner().Path());
        if (onComplete) {
            onComplete();
        }
        return;
    }
    animationController->Play(onComplete);
}

void FireworksMachineEntity::PlayMachineAnimation() {
    // A run lasts until its controller reports its end, which fires the volley. The clip itself stops a frame
    // earlier: starting the next run then would restart the controller before it reports, and no volley would go up
    // until the show is over.
    if (m_IsLaunching || (m_MachineAnimationController && m_MachineAnimationController->IsPlaying())) {
        return;
    }
    // Set before the call because PlayAnimation can run its callback immediately. Setting it
    // afterwards would overwrite the reset in OnLaunchAnimationEnded and block all later launches.
    m_IsLaunching = true;
    PlayAnimation(m_MachineAnimationController, {this, &FireworksMachineEntity::OnLaunchAnimationEnded});
}

// This is reached from the controller rather than the timer, so an animation still running when
// the timer ends can fire one last volley.
void FireworksMachineEntity::OnLaunchAnimationEnded() {
    m_IsLaunching = false;
    TriggerParticleEmission();
}

void FireworksMachineEntity::TriggerParticleEmission() {
    for (const Ref<ParticleEmitter>& launcher : m_ParticleSystems) {
        if (!launcher) {
            continue;
        }
        // The colour is drawn once per launcher, so its glow and trail match while the launchers
        // of one volley can differ. It is applied before Emit, ahead of the rockets that should
        // show it.
        const Color color = GetRandomColor(*launcher);
        for (ParticleEmitter* part : launcher->Owner().GetComponentsInChildren<ParticleEmitter>(true)) {
            if (part->Owner().Name() == GLOW_PARTICLE_SYSTEM_NAME) {
                part->SetStartColor(color);
            } else if (part->Owner().Name() == TRAIL_PARTICLE_SYSTEM_NAME) {
                part->SetStartColor(HalfwayToWhite(color));
            }
        }
        PlayRandom(m_LaunchSFX);
        // Every launcher of a volley restarts the one timer: the volley is followed by a single bang.
        m_ExplosionSFXTimer.m_OnDone = {this, &FireworksMachineEntity::PlayExplosionSFX};
        m_ExplosionSFXTimer.Start(DrawInterval());
        launcher->Emit(DrawEmitCount());
    }
}

Color FireworksMachineEntity::GetRandomColor(const ParticleEmitter& particleSystem) const {
    if (m_Colors.empty()) {
        return particleSystem.StartColor();
    }
    // The upper bound is excluded, so with three colours the index is 0, 1 or 2. The empty list
    // has to be handled above, as it has no valid index.
    return m_Colors[static_cast<size_t>(Random::Range(0, static_cast<int>(m_Colors.size())))];
}

void FireworksMachineEntity::PlayExplosionSFX() {
    PlayRandom(m_ExplosionSFX);
    // The burst comes from an emitter on the machine's own object and is optional; without one the
    // explosion is sound alone.
    if (auto* burst = Owner().GetComponent<ParticleEmitter>()) {
        burst->Emit(DrawEmitCount());
    }
}

void FireworksMachineEntity::OnUpdate() {
    RewardEntityBase::OnUpdate();
    m_Timer.Update();
    m_ExplosionSFXTimer.Update();
}

void Fireworks::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ExplosionSFX", m_ExplosionSFX);
    fields.Add("m_LaunchSFX", m_LaunchSFX);
}

// Launching again before the bang restarts the single timer, so two quick launches share one
// explosion.
void Fireworks::LaunchFireworks() {
    PlayRandom(m_LaunchSFX);
    m_ExplosionSFXTimer.m_OnDone = {this, &Fireworks::PlayExplosionSFX};
    m_ExplosionSFXTimer.Start(DrawInterval());
    if (m_ParticleSystem) {
        m_ParticleSystem->Emit(DrawEmitCount());
    }
}

void Fireworks::PlayExplosionSFX() {
    PlayRandom(m_ExplosionSFX);
    if (m_ParticleSystem) {
        m_ParticleSystem->Emit(DrawEmitCount());
    }
}

void Fireworks::OnCreate() {
    // Looked up once at creation. On an object with no emitter the launcher still plays its
    // sounds, since both emissions check for null.
    m_ParticleSystem = Owner().GetComponent<ParticleEmitter>();
}

} // namespace WorldMap::Entities
