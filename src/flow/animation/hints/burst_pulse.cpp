/*
 * Runs the order of the pulse phases while subclasses supply the motion through Animate. Each
 * finished phase calls back into the next, so PulseUp and PulseDown alternate until the count runs
 * out. PulseBack then returns to rest while OnUpdate counts down to the next burst, with
 * m_IsPulsing still set during that wait.
 */
#include "flow/animation/hints/burst_pulse.h"

#include "audio/narrators/vo_controller.h"
#include "core/pause/pause_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"

void BurstPulse::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_PulseDuration", m_PulseDuration);
    fields.Add("m_NbPulse", m_NbPulse);
    fields.Add("m_IsLooping", m_IsLooping);
    fields.Add("m_DelayBetweenLoop", m_DelayBetweenLoop);
}

void BurstPulse::StartPulsing(bool forcePulsing, bool withDelay) {
    if (m_IsPulsing && !forcePulsing) {
        return;
    }
    if (const std::optional<float> delay = StartDelay(); withDelay && delay) {
        // Leaves m_IsPulsing as it was; OnUpdate starts the burst once the delay has run out.
        m_CurrentDelayBetweenLoop = *delay;
        return;
    }
    m_IsPulsing = true;
    m_CurrentNbPulse = m_NbPulse;
    m_CurrentDelayBetweenLoop = 0.0f;
    OnBurstStarted();
    PulseUp();
}

void BurstPulse::StopPulse(bool forceStop) {
    // Cleared first, so that a PulseUp or PulseDown callback still to come finds it false and goes
    // no further.
    m_IsPulsing = false;
    m_CurrentNbPulse = 0;
    m_CurrentDelayBetweenLoop = 0.0f;
    if (forceStop) {
        SnapToRest();
    } else {
        PulseBack();
    }
}

void BurstPulse::OnUpdate() {
    if (m_CurrentDelayBetweenLoop <= 0.0f || PauseManager::IsPaused()) {
        return;
    }
    m_CurrentDelayBetweenLoop -= Time::Delta();
    if (m_CurrentDelayBetweenLoop <= 0.0f) {
        // Forced, since m_IsPulsing is still set after a burst, and without delay, which would
        // only begin the wait again.
        StartPulsing(true, false);
    }
}

void BurstPulse::PulseUp() {
    if (!m_IsPulsing) {
        return;
    }
    // With m_NbPulse at 2 the test sees 2, 1 and 0: two swells, then the return. An endless pulse
    // does not touch the count.
    if (!IsEndless() && m_CurrentNbPulse-- <= 0) {
        m_CurrentDelayBetweenLoop = m_DelayBetweenLoop;
        PulseBack();
        return;
    }
    Animate(ePhase::SWELL, {this, &BurstPulse::PulseDown});
}

void BurstPulse::PulseDown() {
    if (!m_IsPulsing) {
        return;
    }
    Animate(ePhase::SHRINK, {this, &BurstPulse::PulseUp});
}

void BurstPulse::PulseBack() {
    Animate(ePhase::RETURN, {this, &BurstPulse::OnReturned});
}

void BurstPulse::Speak(const std::string& voPath) {
    if (!voPath.empty()) {
        VOController::Instance().PlayVO({voPath, false, false});
    }
}
