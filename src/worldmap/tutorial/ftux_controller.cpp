#include "worldmap/tutorial/ftux_controller.h"

#include "engine/base/per_app.h"
#include "persistence/save/save_manager.h"

bool FTUXController::IsActive() {
    return SaveManager::Instance().IsFTUX();
}

void FTUXController::SetIsActive(bool isActive) {
    SaveManager::Instance().SetIsFTUX(isActive);
}

bool FTUXController::IsInteractive() {
    return PerApp<Progress>::Get().m_IsInteractive;
}

bool FTUXController::IsSkippable() {
    const Progress& progress = PerApp<Progress>::Get();
    return progress.m_IsSkippable &&
           (progress.m_IsPreMinigameSequenceActive || progress.m_IsPostMinigameSequenceActive);
}

Event<>& FTUXController::OnBecameInteractive() {
    return PerApp<Progress>::Get().m_OnBecameInteractive;
}

Event<>& FTUXController::OnStoppedInteractive() {
    return PerApp<Progress>::Get().m_OnStoppedInteractive;
}
