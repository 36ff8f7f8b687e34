/*
 * Offers routines two ways to respect the global pause: a condition to wait on, and a timer that
 * leaves out paused frames.
 */
#include "core/pause/wait_if_paused.h"

#include "core/pause/pause_manager.h"
#include "engine/scene/frame.h"

Wait WaitIfPaused(bool waitForEndOfFrame) {
    Wait wait = Until([] { return !PauseManager::IsPaused(); });
    if (waitForEndOfFrame) {
        wait.phase = Wait::ePhase::END_OF_FRAME;
    }
    return wait;
}

Routine WaitUnpaused(float seconds) {
    float left = seconds;
    // With 0.05 seconds and frames of 0.02, it ends after three unpaused frames. Zero or less ends
    // at once, without waiting a frame.
    while (left > 0.0f) {
        co_await NextFrame();
        if (!PauseManager::IsPaused()) {
            left -= Time::Delta();
        }
    }
}
