/*
 * Registers a component that claims fingers from the first frame until destruction.
 */
#include "input_ui/touch/touch_blocker.h"

#include "engine/scene/fields.h"

BlockingComponent::BlockingComponent(Component& owner) : BaseTouchComponent(owner, true) {
    // Otherwise the handler would refuse a finger that lands while another is down, and the
    // blocker would not claim it.
    getTouchHandler().m_HandleMultipleTouch = true;
}

void TouchBlocker::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Priority", m_Priority);
}

void TouchBlocker::OnStart() {
    m_BlockingComponent = std::make_unique<BlockingComponent>(*this);
    m_BlockingComponent->RegisterTouchComponent(m_Priority);
}

void TouchBlocker::OnDestroy() {
    m_BlockingComponent = nullptr;
}
