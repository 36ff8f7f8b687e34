/*
 * Switches the global pause on and off and tells two audiences: subscribers of the static events,
 * and registered listeners. Pausing raises the event, sets the switch and then tells the
 * listeners; resuming runs these steps in reverse. Listeners are therefore called with the switch
 * on in both directions, while event subscribers find it off.
 */
#include "core/pause/pause_manager.h"

#include "core/pause/pausable_component.h"

#include <algorithm>

namespace {

struct PauseEvents {
    Event<> paused;
    Event<> resumed;
};

} // namespace

Event<>& PauseManager::Paused() {
    return PerApp<PauseEvents>::Get().paused;
}

Event<>& PauseManager::Resumed() {
    return PerApp<PauseEvents>::Get().resumed;
}

bool PauseManager::IsPaused() {
    // The first test keeps a mere query from creating the manager; without one the game counts as
    // not paused.
    return !IsInstanceNull() && Instance().m_IsPaused;
}

void PauseManager::Pause() {
    if (m_IsPaused) {
        return;
    }
    // Listeners destroyed without unregistering leave empty references, which are dropped here
    // before the walk starts.
    std::erase_if(m_Listeners, [](const Ref<PausableComponent>& listener) { return !listener; });
    Paused().Raise();
    m_IsPaused = true;
    TellListeners(&PausableComponent::PauseBegin);
}

void PauseManager::Resume() {
    if (!m_IsPaused) {
        return;
    }
    TellListeners(&PausableComponent::PauseEnd);
    m_IsPaused = false;
    Resumed().Raise();
}

void PauseManager::RegisterListener(PausableComponent& pausable) {
    m_Listeners.emplace_back(pausable);
}

void PauseManager::UnregisterListener(PausableComponent& pausable) {
    // Removes one entry, so a listener registered twice stays registered once.
    if (const auto first = std::ranges::find(m_Listeners, Ref(&pausable)); first != m_Listeners.end()) {
        m_Listeners.erase(first);
    }
}

void PauseManager::ClearAll() {
    m_Listeners.clear();
}

void PauseManager::Clear() {
    Singleton::Clear();
    ClearAll();
}

void PauseManager::TellListeners(void (PausableComponent::*change)()) {
    // By position, because a listener may register or unregister others.
    for (size_t position = 0; position < m_Listeners.size(); ++position) {
        if (PausableComponent* listener = m_Listeners[position].Get()) {
            (listener->*change)();
        }
    }
}
