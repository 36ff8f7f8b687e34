/*
 * Hands one finger at a time to the owner, with a cancel arriving as an ordinary end.
 */
#include "input_ui/touch/slider_component.h"

SliderComponent::SliderComponent(Component& owner)
    : BaseTouchComponent(owner, true), m_DraggableObj(Require<ITouchable>(owner, "ITouchable", "SliderComponent")) {}

bool SliderComponent::FingerBegin(const TouchEvent& event) {
    // The held finger is checked first, so the owner is not asked about a second one.
    return getTouchHandler().ClaimedTouches().empty() && m_DraggableObj->OnTouchBegan(event);
}

void SliderComponent::FingerMove(const TouchEvent& event) {
    m_DraggableObj->OnTouchMoved(event);
}

void SliderComponent::FingerEnd(const TouchEvent& event) {
    m_DraggableObj->OnTouchEnded(event);
}

void SliderComponent::FingerCancel(const TouchEvent& event) {
    m_DraggableObj->OnTouchEnded(event);
}
