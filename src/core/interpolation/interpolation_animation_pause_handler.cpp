/*
 * Passes the global pause on to the interpolation on the same object; resuming lifts it only if a
 * pause was passed on here since the last resume.
 */
#include "core/interpolation/interpolation_animation_pause_handler.h"

#include "core/interpolation/interpolation_animation.h"

void InterpolationAnimationPauseHandler::OnCreate() {
    m_Animation = GetComponent<InterpolationAnimation>();
}

void InterpolationAnimationPauseHandler::OnPaused() {
    if (m_Animation) {
        m_Animation->Pause(true);
        m_IsPaused = true;
    }
}

void InterpolationAnimationPauseHandler::OnResumed() {
    if (m_Animation && std::exchange(m_IsPaused, false)) {
        m_Animation->Pause(false);
    }
}
