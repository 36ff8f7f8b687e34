/*
 * Ties a scene component to the TouchManager through a shared TouchHandler. The constructor makes
 * this object the handler's delegate, registering hands the handler to the manager, and the
 * destructor takes it back.
 */
#include "input_ui/touch/base_touch_component.h"

#include "input_ui/touch/touch_manager.h"

#include <fmt/core.h>

#include <stdexcept>

BaseTouchComponent::BaseTouchComponent(Component& owner, bool swallowsTouches) : m_Owner(owner.Owner()) {
    m_TouchHandler->m_swallowsTouches = swallowsTouches;
    m_TouchHandler->m_delegate = this;
}

BaseTouchComponent::~BaseTouchComponent() {
    UnregisterTouchComponent();
}

void BaseTouchComponent::RegisterTouchComponent(TouchHandler::Priority priority) {
    // The priority is kept even when there is no manager to add the handler to.
    m_TouchHandler->SetPriority(priority);
    if (TouchManager* manager = TouchManager::Find()) {
        manager->AddTouchHandler(*m_TouchHandler);
    }
}

void BaseTouchComponent::UnregisterTouchComponent() {
    if (TouchManager* manager = TouchManager::Find()) {
        manager->RemoveTouchHandler(*m_TouchHandler);
    }
}

void BaseTouchComponent::ThrowMissingInterface(const Component& owner, std::string_view interfaceName,
                                               std::string_view kind) {
    // The path tells which object in the scene lacks the interface.
    throw std::invalid_argument(
        fmt::format("{} must be implemented by the owner of a {}: {}", interfaceName, kind, owner.Owner().Path()));
}
