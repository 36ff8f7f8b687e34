/*
 * Waits on a timer, then shakes or pulses its object. The start methods set the time of the next
 * hint; OnFixedUpdate compares it with the clock and plays the chosen tween, whose end calls
 * m_OnAnimationOver. StopHint cuts a tween short and restores the position or scale noted when it
 * began.
 */
#include "recipe_engine/hints/inactivity_object.h"

#include "core/pause/pause_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"

void InactivityObject::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_InactivityAnimation", m_InactivityAnimation);
    fields.Add("m_AnimationDuration", m_AnimationDuration);
    fields.Add("m_ShakeAmount", m_ShakeAmount);
    fields.Add("m_PunchAmount", m_PunchAmount);
    fields.Add("m_FirstWaitDelay", m_FirstWaitDelay);
    fields.Add("m_InactivityDelay", m_InactivityDelay);
    fields.AddMethod("InitInactivityObject", this, &InactivityObject::InitInactivityObject);
    fields.AddMethod("StartAnimation", this, &InactivityObject::StartAnimation);
}

void InactivityObject::StartInactivityAnimation() {
    m_IsPlaying = true;
    m_NextInactivityPrompt = Time::Now() + m_FirstWaitDelay;
}

void InactivityObject::InitInactivityObject(InactivityAnimation kind) {
    m_InactivityAnimation = kind;
    StartInactivityAnimation();
}

void InactivityObject::StartAnimation() {
    m_IsPlaying = true;
    m_NextInactivityPrompt = Time::Now() + m_InactivityDelay;
}

void InactivityObject::StopAnimation() {
    m_IsPlaying = false;
    m_NextInactivityPrompt = Time::Now() + m_FirstWaitDelay;
    StopHint();
}

void InactivityObject::PlayCurrentAnimation() {
    if (m_InactivityAnimation == InactivityAnimation::SHAKE_ANIMATION) {
        ShakeAnimation(m_AnimationDuration);
    } else if (m_InactivityAnimation == InactivityAnimation::PULSE_ANIMATION) {
        PulseAnimation(m_AnimationDuration);
    }
}

void InactivityObject::ShakeAnimation(float duration) {
    // Has to come before the rest position is read: taken in mid-shake, the offset would be kept
    // as the new place of rest.
    StopHint();
    m_RestPosition = GetTransform().LocalPosition();
    m_Shake = Tween::Shake(GetTransform(), Vector2(m_ShakeAmount), duration)
                  .OnComplete({this, &InactivityObject::OnAnimationCompleted});
}

void InactivityObject::PulseAnimation(float duration) {
    StopHint();
    m_RestScale = GetTransform().LocalScale();
    m_Pulse = Tween::PunchScale(GetTransform(), {m_PunchAmount, m_PunchAmount, 0.0f}, duration)
                  .OnComplete({this, &InactivityObject::OnAnimationCompleted});
}

void InactivityObject::OnAnimationCompleted() {
    m_OnAnimationOver();
}

void InactivityObject::OnFixedUpdate() {
    if (!m_IsPlaying || PauseManager::IsPaused() || m_InactivityAnimation == InactivityAnimation::NONE) {
        return;
    }
    if (Time::Now() > m_NextInactivityPrompt) {
        // Counted from the start of the hint, not its end. With the defaults, a hint that starts
        // at 10 s ends at 10.8 s and the next is due after 13 s, unless the callback starts the
        // wait anew.
        m_NextInactivityPrompt = Time::Now() + m_InactivityDelay;
        PlayCurrentAnimation();
    }
}

void InactivityObject::StopHint() {
    // Restores only after cutting a tween. Once it is done, m_RestPosition may be out of date, and
    // setting it would pull back an object that has since been moved.
    if (!m_Shake.IsDone()) {
        m_Shake.Kill();
        GetTransform().SetLocalPosition(m_RestPosition);
    }
    if (!m_Pulse.IsDone()) {
        m_Pulse.Kill();
        GetTransform().SetLocalScale(m_RestScale);
    }
}
