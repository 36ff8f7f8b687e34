/*
 * Registers with the pause manager on construction and passes its calls on to the owner. The owner
 * is held by a reference that may go empty, in which case the state still changes but nobody is
 * called.
 */
#include "core/pause/pausable_component.h"

#include "core/pause/pause_manager.h"
#include "engine/base/type_name.h"

PausableComponent::PausableComponent(IPausable& owner, std::string identifier)
    : m_PausableObj(owner), m_identifier(std::move(identifier)) {
    PauseManager::Instance().RegisterListener(*this);
}

void PausableComponent::PauseBegin() {
    Tell(&IPausable::OnPause, true);
}

void PausableComponent::PauseEnd() {
    Tell(&IPausable::OnResume, false);
}

void PausableComponent::Unregister() {
    // Asking for the instance could create a manager just to leave it, so its existence is checked
    // first.
    if (!PauseManager::IsInstanceNull()) {
        PauseManager::Instance().UnregisterListener(*this);
    }
    m_PausableObj = nullptr;
}

std::string PausableComponent::ToString() const {
    const IPausable* owner = m_PausableObj.Get();
    return owner ? TypeName(typeid(*owner)) : std::string();
}

void PausableComponent::Tell(void (IPausable::*change)(), bool isPaused) {
    // The owner's callback may destroy this component, so the member is written only if it still
    // exists. The callback itself still sees the old state.
    const Ref<PausableComponent> self(this);
    if (IPausable* owner = m_PausableObj.Get()) {
        (owner->*change)();
    }
    if (self) {
        m_isPaused = isPaused;
    }
}
