/*
 * Notes each phase before handing it to the ITouchable, so State is already up to date during the
 * call.
 */
#include "input_ui/touch/touchable_component.h"

TouchableComponent::TouchableComponent(Component& owner, bool swallowsTouches)
    : BaseTouchComponent(owner, swallowsTouches),
      m_DraggableObj(Require<ITouchable>(owner, "ITouchable", "TouchableComponent")) {}

bool TouchableComponent::FingerBegin(const TouchEvent& event) {
    m_TouchComponentState = TouchableComponentState::TouchBegan;
    return m_DraggableObj->OnTouchBegan(event);
}

void TouchableComponent::FingerMove(const TouchEvent& event) {
    m_TouchComponentState = TouchableComponentState::TouchMoved;
    m_DraggableObj->OnTouchMoved(event);
}

void TouchableComponent::FingerEnd(const TouchEvent& event) {
    // The state starts as TouchCancel, so an end with no touch before it is dropped, as is one
    // that follows a cancel.
    if (m_TouchComponentState != TouchableComponentState::TouchCancel) {
        m_TouchComponentState = TouchableComponentState::TouchEnded;
        m_DraggableObj->OnTouchEnded(event);
    }
}

// The target hears of a cancel through OnTouchEnded, just as it does of a lift.
void TouchableComponent::FingerCancel(const TouchEvent& event) {
    if (m_TouchComponentState != TouchableComponentState::TouchEnded) {
        m_TouchComponentState = TouchableComponentState::TouchCancel;
        m_DraggableObj->OnTouchEnded(event);
    }
}
