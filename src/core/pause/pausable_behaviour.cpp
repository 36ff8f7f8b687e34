/*
 * Subscribes to both pause events on enabling and removes the same pair on disabling. A subclass
 * that overrides either method must call it here too.
 */
#include "core/pause/pausable_behaviour.h"

#include "core/pause/pause_manager.h"

void PausableBehaviour::OnEnable() {
    PauseManager::Paused().Add(this, &PausableBehaviour::OnPaused);
    PauseManager::Resumed().Add(this, &PausableBehaviour::OnResumed);
}

void PausableBehaviour::OnDisable() {
    PauseManager::Paused().Remove(this, &PausableBehaviour::OnPaused);
    PauseManager::Resumed().Remove(this, &PausableBehaviour::OnResumed);
}
