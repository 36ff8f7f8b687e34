/*
 * Declares a component that repeats an attention animation after a first, separate wait.
 */
#pragma once

#include "engine/scene/component.h"

/// Shakes or pulses its object now and then, to nudge an idle child.
class StepInactivityObject : public Component {
public:
    enum class InactivityAnimation { NONE, SHAKE_ANIMATION, PULSE_ANIMATION };

    void InitInactivityObject(InactivityAnimation animType);
    // Waits the longer first delay by default, whereas StartAnimation() begins with the repeat
    // delay.
    void StartInactivityAnimation() { Schedule(m_FirstWaitDelay); }
    void StartAnimation() { Schedule(m_InactivityDelay); }
    void StopAnimation();
    void PlayCurrentAnimation();
    void ShakeAnimation(float duration);
    void PulseAnimation(float duration);

    void Describe(Fields& fields) override;

    // Runs after each single shake or pulse, not when the prompts as a whole stop.
    Callback<> m_OnAnimationOver;

protected:
    void OnFixedUpdate() override;

private:
    void Schedule(float delay);
    void OnAnimationCompleted() { m_OnAnimationOver(); }

    InactivityAnimation m_InactivityAnimation = InactivityAnimation::SHAKE_ANIMATION;
    // A point on the Time::Now() clock, not a remaining time; it has no meaning while m_IsPlaying
    // is false.
    float m_NextInactivityPrompt = 0.0f;
    bool m_IsPlaying = false;
    float m_AnimationDuration = 0.8f;
    float m_ShakeAmount = 5.0f;
    float m_PunchAmount = 0.5f;
    float m_FirstWaitDelay = 5.0f;
    float m_InactivityDelay = 3.0f;
};
