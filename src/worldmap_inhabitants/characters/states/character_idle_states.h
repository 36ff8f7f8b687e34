#pragma once

#include "core/timing/timer.h"
#include "worldmap/entities/walking/dynamic_entity_states.h"

class CharacterEntity;

/// The idle clips a character draws from.
enum class eIdle { IDLE_SUBTLE_DANCE, IDLE_TAPPING_FEET, IDLE_HEAD_BOBBING };

/// Stands about, then wanders back to the dance floor; walks to a reward it has been sent to.
class WorldMapCharacterIdleState : public DynamicEntityIdleState {
public:
    static constexpr float MINIMUM_WAITING_TIME = 10.0f;
    static constexpr float MAXIMUM_WAITING_TIME = 25.0f;
    static constexpr float ON_DANCE_FLOOR_WAITING_TIME_MIN = 1.0f;
    static constexpr float ON_DANCE_FLOOR_WAITING_TIME_MAX = 3.0f;
    static constexpr const char* AUTO_ENTER_SPAWN_NAME = "AutoEnterSpawn";
    /// Asks `StartWaitingTimer` for a draw between the two waiting times.
    static constexpr float RANDOM_WAITING_TIME = -1.0f;

    void Describe(Fields& fields) override;
    [[nodiscard]] bool IsEntityTouchable() const override { return m_IsEntityTouchable; }
    void OnBegin() override;
    void UpdateState() override;
    void OnEnd() override;

    [[nodiscard]] const std::string& RewardToReach() const { return m_RewardToReach; }
    void SetRewardToReach(std::string rewardId) { m_RewardToReach = std::move(rewardId); }
    [[nodiscard]] virtual bool IsOnDanceFloor() const { return m_IsOnDanceFloor; }
    void SetIsOnDanceFloor(bool isOnDanceFloor) { m_IsOnDanceFloor = isOnDanceFloor; }
    [[nodiscard]] virtual bool HasUnlockedReward() const { return m_HasUnlockedReward; }

protected:
    [[nodiscard]] std::string_view IdleAnimationName() const override;

    virtual void StartWaitingTimer(float waitingTime);
    virtual void OnWaitTimerDone();
    virtual void GoToReward();
    virtual void SetCharacterToUntouchable();
    virtual void OnRewardReached();
    [[nodiscard]] virtual bool IsCharacterInViewport() const;
    virtual void SetCharacterPosition();

    [[nodiscard]] CharacterEntity* Character() const;

    bool m_IsEntityTouchable = true;
    mutable eIdle m_IdleAnimationName = eIdle::IDLE_SUBTLE_DANCE;

private:
    std::string m_RewardToReach;
    bool m_IsOnDanceFloor = false;
    bool m_HasUnlockedReward = false;
    Timer m_WaitTimer{MINIMUM_WAITING_TIME};
    bool m_WaitTimerStarted = false;
};

/// Dances to the band, one loop after another; with the band silent it plays idle clips instead.
class CharacterDancingState : public WorldMapCharacterIdleState {
public:
    static constexpr const char* DANCING_ANIMATION_NAME = "DanceLoop";
    static constexpr const char* DANCING_STOP_ANIMATION_NAME = "DanceEnd";
    static constexpr const char* DANCING_START_ANIMATION_NAME = "DanceStart";
    static constexpr int NB_DANCE = 2;
    static constexpr float DANCE_OFFSET_MIN = 0.0f;
    static constexpr float DANCE_OFFSET_MAX = 1.5f;

    void OnBegin() override;
    void OnEnd() override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

    virtual void StartDancing();
    virtual void ChangeDance();
    virtual void OnTimerComplete();
    virtual void PlayDanceAnimation(std::string_view animationName);
    virtual void ChangeCharacterOrientation(bool lookLeft);

private:
    Timer m_StartTimer;
    Timer m_DancingLoopTimer;
    Timer m_DancingEndTimer;
    bool m_IsDancing = true;
};

/// Held still while a booth launches or a payoff plays; it may still be touched.
class WorldMapCharacterIdleDisabledState : public DynamicEntityIdleState {
protected:
    [[nodiscard]] std::string_view IdleAnimationName() const override;

private:
    mutable eIdle m_IdleAnimationName = eIdle::IDLE_SUBTLE_DANCE;
};
