#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

enum class InactivityAnimation { NONE, SHAKE_ANIMATION, PULSE_ANIMATION };

/// Shakes or pulses its object when the child has done nothing for a while.
class InactivityObject : public Component {
public:
    using OnAnimCompleted = Callback<>;

    static constexpr float ANIMATION_DURATION = 0.8f;
    static constexpr float SHAKE_AMOUNT = 5.0f;
    static constexpr float PUNCH_AMOUNT = 0.5f;
    static constexpr float FIRST_WAIT_DELAY = 5.0f;
    static constexpr float INACTIVITY_DELAY = 3.0f;

    /// The first hint comes after the long wait.
    void StartInactivityAnimation();
    void InitInactivityObject(InactivityAnimation kind);
    /// The first hint comes after the short wait.
    void StartAnimation();
    /// Cuts a running hint short and puts the object back as it was. Its other tweens go on.
    void StopAnimation();
    void PlayCurrentAnimation();
    void ShakeAnimation(float duration);
    void PulseAnimation(float duration);
    void OnAnimationCompleted();

    void Describe(Fields& fields) override;

    OnAnimCompleted m_OnAnimationOver;
    InactivityAnimation m_InactivityAnimation = InactivityAnimation::SHAKE_ANIMATION;

protected:
    void OnFixedUpdate() override;

private:
    void StopHint();

    float m_NextInactivityPrompt = 0.0f;
    bool m_IsPlaying = false;
    float m_AnimationDuration = ANIMATION_DURATION;
    float m_ShakeAmount = SHAKE_AMOUNT;
    float m_PunchAmount = PUNCH_AMOUNT;
    float m_FirstWaitDelay = FIRST_WAIT_DELAY;
    float m_InactivityDelay = INACTIVITY_DELAY;
    Tween m_Shake;
    Tween m_Pulse;
    Vector3 m_RestPosition;
    Vector3 m_RestScale;
};
