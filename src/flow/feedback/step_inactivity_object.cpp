/*
 * Repeats a shake or a pulse on a timer until it is stopped. Schedule sets the time of the next
 * prompt, and OnFixedUpdate plays the animation once that time has passed and sets the next.
 */
#include "flow/feedback/step_inactivity_object.h"

#include "core/pause/pause_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"

void StepInactivityObject::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_InactivityAnimation", m_InactivityAnimation);
    fields.Add("m_AnimationDuration", m_AnimationDuration);
    fields.Add("m_ShakeAmount", m_ShakeAmount);
    fields.Add("m_PunchAmount", m_PunchAmount);
    fields.Add("m_FirstWaitDelay", m_FirstWaitDelay);
    fields.Add("m_InactivityDelay", m_InactivityDelay);
}

void StepInactivityObject::InitInactivityObject(InactivityAnimation animType) {
    m_InactivityAnimation = animType;
    StartInactivityAnimation();
}

void StepInactivityObject::Schedule(float delay) {
    m_IsPlaying = true;
    m_NextInactivityPrompt = Time::Now() + delay;
}

void StepInactivityObject::StopAnimation() {
    m_IsPlaying = false;
    // Clearing the flag just prevents later prompts; this ends the one in motion.
    Tween::KillAll(GetTransform());
}

void StepInactivityObject::OnFixedUpdate() {
    if (m_IsPlaying && !PauseManager::IsPaused() && Time::Now() > m_NextInactivityPrompt) {
        // Counted from the start of the animation: with the default values prompts come at about
        // 5, 8 and 11 s, with 2.2 s of rest after each 0.8 s animation. A prompt that falls due in
        // a pause plays once afterwards, with no catching up.
        Schedule(m_InactivityDelay);
        PlayCurrentAnimation();
    }
}

void StepInactivityObject::PlayCurrentAnimation() {
    // With NONE neither branch runs, though the schedule goes on.
    if (m_InactivityAnimation == InactivityAnimation::SHAKE_ANIMATION) {
        ShakeAnimation(m_AnimationDuration);
    } else if (m_InactivityAnimation == InactivityAnimation::PULSE_ANIMATION) {
        PulseAnimation(m_AnimationDuration);
    }
}

void StepInactivityObject::ShakeAnimation(float duration) {
    Tween::Shake(GetTransform(), Vector2(m_ShakeAmount), duration)
        .OnComplete({this, &StepInactivityObject::OnAnimationCompleted});
}

void StepInactivityObject::PulseAnimation(float duration) {
    Tween::PunchScale(GetTransform(), {m_PunchAmount, m_PunchAmount, 0}, duration)
        .OnComplete({this, &StepInactivityObject::OnAnimationCompleted});
}
