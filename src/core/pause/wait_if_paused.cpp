#include "core/pause/wait_if_paused.h"

#include "core/pause/pause_manager.h"

Wait WaitIfPaused(bool waitForEndOfFrame) {
    Wait wait = Until([] { return !PauseManager::IsPaused(); });
    if (waitForEndOfFrame) {
        wait.phase = Wait::ePhase::EndOfFrame;
    }
    return wait;
}
