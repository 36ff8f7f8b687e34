#pragma once

#include "core/timing/timer.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/color.h"
#include "worldmap_inhabitants/rewards/reward_entity_base.h"

class AnimationController;
class ParticleEmitter;

namespace WorldMap::Entities {

struct FloatRange {
    float min;
    float max;
};

struct IntRange {
    int min;
    /// Not included.
    int max;
};

/// Seconds from a launch to its explosion, and rockets an emission, shared by the machine and a lone launcher.
inline constexpr FloatRange FIREWORKS_INTERVAL{0.3f, 1.0f};
inline constexpr IntRange FIREWORKS_EMIT_COUNT{1, 4};

/// The fireworks show that a full meter wins: the camera comes to the machine and climbs while volleys of rockets in
/// the festival's colours go up, then comes back to the child who won it.
class FireworksMachineEntity : public RewardEntityBase {
public:
    static constexpr FloatRange INTERVAL = FIREWORKS_INTERVAL;
    static constexpr IntRange EMIT_COUNT = FIREWORKS_EMIT_COUNT;
    static constexpr Vector3 FIREWORKS_IDLE_POSITION{0.0f, 250.0f, 0.0f};
    static constexpr Vector3 FIREWORKS_PEAK_POSITION{0.0f, 800.0f, 0.0f};
    static constexpr float PAN_TO_IDLE_DURATION = 2.0f;
    static constexpr float PAN_TO_IDLE_DELAY = 1.5f;
    static constexpr float PAN_TO_MACHINE_SPEED = 0.5f;
    static constexpr float PAN_TO_MACHINE_ZOOM = 0.5f;
    static constexpr const char* GLOW_PARTICLE_SYSTEM_NAME = "Glow";
    static constexpr const char* TRAIL_PARTICLE_SYSTEM_NAME = "Trail";

    /// Runs at the end of every show; whoever adds a hook removes it.
    Event<> m_OnComplete;

    void Describe(Fields& fields) override;

    [[nodiscard]] bool IsActive() const { return m_IsActive; }

    void TeleportCharacter(Entity& entity) override;
    void Unlock() override;

    void LaunchFireworks();
    void LaunchFireworks(const Callback<>& onComplete);
    void PanCameraToMachine(const Callback<>& onComplete);
    void StartLaunchingFireworks();
    void EnableCameraFollow(bool isFollowingTarget);
    void MoveCameraFollowTarget(Vector3 position, float duration, float delay, const Callback<>& onComplete);
    void OnFireworksParticleSystemComplete();
    void OnSequenceComplete();
    void PlayAnimation(AnimationController* animationController, const Callback<>& onComplete);
    void PlayMachineAnimation();
    void TriggerParticleEmission();
    [[nodiscard]] Color GetRandomColor(const ParticleEmitter& particleSystem) const;
    void PlayExplosionSFX();

protected:
    void OnUpdate() override;

private:
    void OnLaunchAnimationEnded();

    Ref<AnimationController> m_MachineAnimationController;
    std::vector<Ref<ParticleEmitter>> m_ParticleSystems;
    Ref<SceneObject> m_CameraFollowTarget;
    float m_Duration = 5.0f;
    std::vector<Color> m_Colors;
    std::vector<AudioClipPtr> m_ExplosionSFX;
    std::vector<AudioClipPtr> m_LaunchSFX;
    bool m_IsActive = false;
    bool m_IsLaunching = false;
    Timer m_Timer;
    Timer m_ExplosionSFXTimer;
};

/// A lone launcher that an animation event can fire.
class Fireworks : public Component {
public:
    static constexpr FloatRange INTERVAL = FIREWORKS_INTERVAL;
    static constexpr IntRange EMIT_COUNT = FIREWORKS_EMIT_COUNT;

    void Describe(Fields& fields) override;

    void LaunchFireworks();
    void PlayExplosionSFX();

protected:
    void OnCreate() override;
    void OnUpdate() override { m_ExplosionSFXTimer.Update(); }

private:
    std::vector<AudioClipPtr> m_ExplosionSFX;
    std::vector<AudioClipPtr> m_LaunchSFX;
    Timer m_ExplosionSFXTimer;
    Ref<ParticleEmitter> m_ParticleSystem;
};

} // namespace WorldMap::Entities
