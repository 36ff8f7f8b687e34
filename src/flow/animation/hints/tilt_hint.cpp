/*
 * Alternates between a wait and a spell of rocking an object. OnUpdate picks one stage per frame
 * from two values, the wait left and the time shown so far. Reset begins a new cycle, and
 * StartAnimation and StopAnimation build on it.
 */
#include "flow/animation/hints/tilt_hint.h"

#include "core/pause/pause_manager.h"
#include "engine/math/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"

void TiltHint::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_TiltObject", m_TiltObject, Required);
    fields.Add("m_FirstWaitDelay", m_FirstWaitDelay);
    fields.Add("m_OnPausedDelay", m_OnPausedDelay);
    fields.Add("m_InactivityDelay", m_InactivityDelay);
    fields.Add("m_StartAnimation", m_StartAnimation);
}

void TiltHint::OnStart() {
    m_NextInactivityPrompt = m_FirstWaitDelay;
    m_StartingRotation = m_TiltObject->GetTransform().LocalRotation();
}

void TiltHint::OnUpdate() {
    if (PauseManager::IsPaused() || !m_StartAnimation) {
        return;
    }
    // With the default delays the object waits 3 seconds at first, rocks for just over 3, then
    // waits 5 before each later showing.
    if (m_CurrentDurationTime > MAX_ANIMATION_DURATION) {
        Reset();
    } else if (m_NextInactivityPrompt > 0.0f) {
        m_NextInactivityPrompt -= Time::Delta();
    } else {
        UpdateAnimation();
    }
}

void TiltHint::UpdateAnimation() {
    m_TiltObject->SetActive(true);
    m_CurrentDurationTime += Time::Delta();
    // The phase runs from 0 to 2, one full sine, so at speed 3 a rock takes two thirds of a
    // second.
    m_HoveringValue = Math::Repeat(m_HoveringValue + Time::Delta() * SIN_SPEED, 2.0f);
    // Each turn adds to the present rotation, which is why Reset puts the starting one back.
    m_TiltObject->GetTransform().Rotate({0, 0, SIN_SCALE * std::sin(Math::PI * m_HoveringValue)});
}

void TiltHint::Reset() {
    m_StartAnimation = true;
    m_NextInactivityPrompt = m_InactivityDelay;
    m_CurrentDurationTime = 0.0f;
    m_TiltObject->SetActive(false);
    // Still empty if a caller gets here before OnStart.
    if (m_StartingRotation) {
        m_TiltObject->GetTransform().SetLocalRotation(*m_StartingRotation);
    }
}

void TiltHint::StartAnimation() {
    Reset();
    m_NextInactivityPrompt = m_OnPausedDelay;
}

void TiltHint::StopAnimation() {
    Reset();
    // Reset turns this flag on, so it has to be cleared afterwards.
    m_StartAnimation = false;
}
