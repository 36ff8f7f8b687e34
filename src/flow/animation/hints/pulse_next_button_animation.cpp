/*
 * Makes a button's scale breathe around 1 and runs a countdown that ends in a spoken prompt once
 * the narrator has been free for its whole length. OnStart arms both, OnUpdate advances both
 * unless the game is paused, and subclasses supply the narrator to watch.
 */
#include "flow/animation/hints/pulse_next_button_animation.h"

#include "audio/narrators/baking_vo_controller.h"
#include "audio/narrators/vo_controller.h"
#include "core/pause/pause_manager.h"
#include "engine/scene/frame.h"

void BreathingButton::OnStart() {
    ResumePrompt();
    StartPulsing();
}

void BreathingButton::OnDestroy() {
    StopPulsing();
    PausePrompt();
}

void BreathingButton::StartPulsing() {
    m_PulseSeconds = 0.0f;
    m_IsPulsing = true;
}

void BreathingButton::StopPulsing() {
    m_IsPulsing = false;
    GetTransform().SetLocalScale(Vector3(1));
}

void BreathingButton::OnUpdate() {
    if (PauseManager::IsPaused()) {
        return;
    }
    if (m_IsPulsing) {
        m_PulseSeconds += Time::Delta();
        // One breath takes 2 * pi / 5, about 1.26 seconds, and moves between 0.95 and 1.05.
        GetTransform().SetLocalScale(Vector3(1.0f + PULSE_SCALE * std::sin(PULSE_SIN_VELOCITY * m_PulseSeconds)));
    }
    // Zero means the prompt is off, as PausePrompt leaves it.
    if (m_CurrentTimeRemainingToPlayVO <= 0.0f) {
        return;
    }
    // A busy narrator restores the full 10 seconds.
    m_CurrentTimeRemainingToPlayVO =
        IsNarratorFree() ? m_CurrentTimeRemainingToPlayVO - Time::Delta() : DEFAULT_VO_DELAY;
    if (m_CurrentTimeRemainingToPlayVO <= 0.0f) {
        // Rearmed before the call, so an override that calls PausePrompt has the last word.
        m_CurrentTimeRemainingToPlayVO = DEFAULT_VO_DELAY;
        PlayCustomVO();
    }
}

bool PulseNextButtonAnimation::IsNarratorFree() const {
    return VOController::Instance().CanPlayVO();
}

void PulseNextButtonAnimation::PlayCustomVO() {
    VOController::Instance().PlayVO({INACTIVITY_VO_PATH, true, true});
}

bool BakingPulseNextButtonAnimation::IsNarratorFree() const {
    return BakingVOController::Instance().CanPlayVO();
}
