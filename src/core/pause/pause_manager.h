#pragma once

#include "core/singletons/singleton.h"
#include "engine/base/event.h"

class PausableComponent;

/// The switch that freezes the game while a menu is in front of it. Pauses are not counted: one resume ends them all.
class PauseManager : public Singleton<PauseManager> {
public:
    /// Raised before the switch is set.
    static Event<>& Paused();
    /// Raised after the switch is cleared.
    static Event<>& Resumed();
    /// Does not create the manager.
    static bool IsPaused();

    void Pause();
    void Resume();

    void RegisterListener(PausableComponent& pausable);
    void UnregisterListener(PausableComponent& pausable);
    void ClearAll();
    void Clear() override;

private:
    void TellListeners(void (PausableComponent::*change)());

    std::vector<Ref<PausableComponent>> m_Listeners;
    bool m_IsPaused = false;
};
