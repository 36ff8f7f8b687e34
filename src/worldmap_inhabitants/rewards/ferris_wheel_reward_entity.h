/*
 * Declares a ride built on RewardEntity, holding its clip players, its audio player and the state
 * of its motion. Boarding, starting and stopping come in through overrides of the base, while the
 * steps that speed up, slow down and halt the wheel are virtual, so a subclass can replace them
 * one by one. Speed, phase flags and ratios are private and read through const accessors, so
 * outside code can watch the motion but not set it directly.
 */
#pragma once

#include "worldmap_inhabitants/rewards/reward_entity.h"

// The class holds these two types through Ref, so a forward declaration is enough here; code that
// calls into them needs their full headers.
class ClipPlayer;
class WorldMapAudioPlayer;

namespace WorldMap::Entities {

/// A wheel of four carts that never quite stops: it slows down at the bottom for each rider to board, and lets all
/// of them off at cart 0.
class FerrisWheelRewardEntity : public RewardEntity {
public:
    static constexpr float ACCELERATION = 0.5f;
    static constexpr float MIN_ANIMATION_SPEED = 0.4f;
    static constexpr float MAX_ANIMATION_SPEED = 1.0f;
    static constexpr int TOTAL_NUMBER_OF_CART = 4;
    static constexpr float ANIMATION_STOP_THRESHOLD = 0.03f;

    void Describe(Fields& fields) override;

    [[nodiscard]] float AnimationSpeed() const { return m_AnimationSpeed; }
    [[nodiscard]] bool IsAccelerating() const { return m_IsAccelerating; }
    [[nodiscard]] bool IsDecelerating() const { return m_IsDecelerating; }
    [[nodiscard]] float AnimationRatioToStop() const { return m_AnimationRatioToStop; }
    [[nodiscard]] float AnimationRatioDecelationStart() const { return m_AnimationRatioDecelationStart; }

    void TryMountEntity(Passenger& passenger, int passengerIndex) override;
    void MountEntity(Passenger& passenger, Entity& entity) override;
    void DoStartActivity() override;
    void StopActivity() override;
    void OnRemovingAllEntity() override;

    virtual void PlayAnimations();
    virtual void StopAtCart(int cartNumber);
    virtual void OnAnimationStopped();
    /// In turns, from 0 to 1.
    [[nodiscard]] virtual float GetAnimationRatio() const;
    [[nodiscard]] virtual float GetAnimationTime() const;
    [[nodiscard]] virtual float GetAnimationLength() const;
    [[nodiscard]] virtual bool IsInDecelerationZone(float animationRatio) const;
    [[nodiscard]] virtual bool IsInStopZone(float animationRatio) const;
    virtual void Accelerate();
    virtual void Decelerate(float animationRatio);
    virtual void ApplySpeed();
    virtual void StopAnimation();

protected:
    void OnUpdate() override;

private:
    void KeepAnimatingOffScreen();

    std::vector<Ref<ClipPlayer>> m_Animation;
    Ref<WorldMapAudioPlayer> m_WorldMapAudio;
    bool m_StoppingActivity = false;
    bool m_MountingPassenger = false;
    // Two flags rather than one: both start false, so a new wheel reports neither phase.
    bool m_IsAccelerating = false;
    bool m_IsDecelerating = false;
    Ref<Passenger> m_PassengerCartToMount;
    // Starts at 0, which is below MIN_ANIMATION_SPEED, so a reader can see a speed outside the
    // range of 0.4 to 1.0.
    float m_AnimationSpeed = 0.0f;
    float m_AnimationRatioToStop = 0.0f;
    float m_AnimationRatioDecelationStart = 0.0f;
};

} // namespace WorldMap::Entities
