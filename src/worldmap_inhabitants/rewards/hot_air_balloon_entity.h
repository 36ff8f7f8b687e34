/*
 * Declares the balloon, its saved record and the mover that carries it, which work as one unit.
 * The mover reports the end of the path to the balloon, the balloon moves its pad index on at
 * landing, and the record copies that index so a later load can put the balloon back at the same
 * pad. The stages of the flight are public and virtual because the mover calls into them and a
 * subclass may replace them.
 */
#pragma once

#include "core/timing/timer.h"
#include "flow/views/view_component.h"
#include "worldmap/entities/movement/move_on_tween_path.h"
#include "worldmap_inhabitants/rewards/reward_entity_base.h"
#include "worldmap_inhabitants/rewards/reward_entity_base_data.h"

class ClipPlayer;
class Renderer;
class WorldMapAudioPlayer;

namespace WorldMap::Entities {

class LaunchPadEntity;

/// The balloon flies its riders from the pad where it stands to the next one, and remembers where it landed.
class HotAirBalloonEntity : public RewardEntityBase {
public:
    // One flight in this many plays the voice line.
    static constexpr int VO_FREQUENCY = 3;
    static constexpr const char* STATIC_GROUND_LOCK_ANIMATION = "StaticGroundLock";
    static constexpr const char* DETACH_CORD_FLY_ANIMATION = "DetachCordFly";
    static constexpr const char* LOOP_ATTACH_GROUND_ANIMATION = "LoopAttachGround";
    static constexpr const char* FLY_LOOP_ANIMATION = "FlyLoop";
    static constexpr float SMOOTH_METER_APPEARANCE_TIME = 0.25f;
    static constexpr const char* COLOR_PROPERTY = "_Color";
    static constexpr float MAX_ALPHA = 1.0f;
    static constexpr float MIN_ALPHA = 0.0f;

    /// Runs once at the end of the next landing, then is cleared.
    Callback<> m_OnComplete;

    void Describe(Fields& fields) override;

    [[nodiscard]] SceneObject* ObjectForCameraToFollow() const { return m_ObjectForCameraToFollow; }
    [[nodiscard]] int CurrentLaunchPadIndex() const { return m_CurrentLaunchPadIndex; }
    [[nodiscard]] bool IsInMotion() const { return m_InMotion; }
    // Save does nothing while this flag is true, so a caller that sets it also holds back saving
    // until it is cleared.
    void InMotion(bool isInMotion) { m_InMotion = isInMotion; }
    [[nodiscard]] const std::vector<Ref<LaunchPadEntity>>& LaunchPads() const { return m_LaunchPads; }

    void Save() override;
    void Load() override;
    [[nodiscard]] bool IsLocked() const override;
    void Unlock() override;
    void Lock() override;
    void TeleportCharacter(Entity& entity) override;

    virtual void StartBalloonAnimation();
    virtual void OnBalloonLiftUpDone();
    virtual void OnBalloonAnimationFinished();
    virtual void OnBalloonDroppedDownDone();
    virtual void PlayStaticGroundLockAnimation();
    virtual void PlayLoopAttachGroundAnimation();
    virtual void PlayDetachCordFlyAnimation(bool reversed);
    virtual void PlayFlyLoopAnimation();
    [[nodiscard]] virtual int GetNextLaunchPadIndex() const;
    virtual void OnVoTimerDone();
    virtual void PlayRewardVO();
    virtual void ShowProgressionMeterEntity();
    virtual void HideProgressionMeterEntity();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void LoadFromEntityData(const EntityData* entityData) override;

private:
    [[nodiscard]] LaunchPadEntity* CurrentLaunchPad() const;
    [[nodiscard]] Transform* MeterTransform() const;
    [[nodiscard]] float DetachLength() const;
    void PlayOnBoth(const char* clip);
    void FadeMeter(float alpha);
    void OnMoverStopped(Entity& entity);

    Ref<ClipPlayer> m_FrontHotAirBalloonAnimation;
    // Optional, unlike the front player; code that uses it has to check for null.
    Ref<ClipPlayer> m_BackHotAirBalloonAnimation;
    // The order is the route: the balloon goes from one entry to the next and from the last back
    // to the first.
    std::vector<Ref<LaunchPadEntity>> m_LaunchPads;
    Ref<Transform> m_CharacterAnchor;
    Ref<SceneObject> m_ObjectForCameraToFollow;
    Ref<WorldMapAudioPlayer> m_WorldMapAudio;
    int m_CurrentLaunchPadIndex = 0;
    // True from the end of the lift-off clip to the end of the landing clip, so it is still false
    // while the cord is being detached.
    bool m_InMotion = false;
    // Not part of the saved record, so a newly created balloon speaks on its first flight.
    int m_VOFrequencyCount = 0;
    Timer m_DetachAnimationTimer;
    Timer m_VOTimer;
    std::vector<Ref<Renderer>> m_AllRenderers;
};

/// The balloon's saved record: the pad it stands at.
class HotAirBalloonEntityData : public RewardEntityBaseData {
public:
    // Key of the saved value. Renaming it would make existing records load as pad 0.
    static constexpr const char* BALLOON_LAUNCH_PAD_INDEX = "LaunchPadIndex";

    [[nodiscard]] int CurrentLaunchPadIndex() const { return m_CurrentLaunchPadIndex; }
    void SetCurrentLaunchPadIndex(int index) { m_CurrentLaunchPadIndex = index; }

    void SaveAttributes(LooseTable& attributes) const override;
    void LoadAttributes(const LooseTable& attributes) override;

protected:
    void GetAttributesFromEntity(Entity& worldEntity) override;

private:
    int m_CurrentLaunchPadIndex = 0;
};

/// Flies the balloon along its way there or back, and tells it when it has arrived.
class HotAirBalloonMoveOnTweenPath : public MoveOnTweenPath {
public:
    // Gives the key of MoveOnTweenPath, the type the balloon asks for when it looks up its mover,
    // rather than one for this subclass.
    [[nodiscard]] std::string_view EntityComponentBaseType() const override { return KeyOf<MoveOnTweenPath>(); }

protected:
    void OnPathCompleted() override;
};

/// A view component that the balloon's payoff scene carries; it has no behaviour of its own.
class HotAirBalloonPayoffViewComponent : public ViewComponent {};

} // namespace WorldMap::Entities
