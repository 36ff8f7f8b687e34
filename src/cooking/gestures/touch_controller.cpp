/*
 * Routes touch events from a registered component to an exchangeable behaviour, telling observers
 * first. Creation registers for touches and then builds the behaviour from the configured type;
 * changing the type runs the same choice again at once. An inactive controller drops events before
 * observers hear them. Behaviours report their verdict through Notify, so phases and verdicts come
 * from the same subject.
 */
#include "cooking/gestures/touch_controller.h"

#include "cooking/gestures/behaviours/circle_anywhere_behaviour.h"
#include "cooking/gestures/behaviours/crank_flick_behaviour.h"
#include "cooking/gestures/behaviours/drag_behaviour.h"
#include "cooking/gestures/behaviours/drag_limited_behaviour.h"
#include "cooking/gestures/behaviours/flick_behaviour.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

using enum TouchableComponent::TouchableComponentState;

void TouchController::Describe(Fields& fields) {
    Subject::Describe(fields);
    fields.Add("m_TouchBehaviourType", m_TouchBehaviourType);
    fields.Add("m_IsActive", m_IsActive);
    fields.Add("m_TouchPriority", m_TouchPriority);
    fields.Add("m_SwallowTouches", m_SwallowTouches);
    fields.Add("m_IsDraggable", m_IsDraggable);
    fields.Add("m_LockAxis", m_LockAxis);
}

void TouchController::OnCreate() {
    m_TouchableComponent = std::make_unique<TouchableComponent>(*this, m_SwallowTouches);
    m_TouchableComponent->RegisterTouchComponent(m_TouchPriority);
    InitBehaviour();
}

void TouchController::OnDestroy() {
    Subject::OnDestroy();
    UnregisterTouchableComponent();
}

void TouchController::SetTouchBehaviourType(eTouchBehaviour type) {
    m_TouchBehaviourType = type;
    InitBehaviour();
}

TouchBehaviour& TouchController::GetTouchBehaviour() const {
    if (!m_TouchBehaviour) {
        throw std::logic_error("The TouchController of " + Owner().Path() + " has not been created yet.");
    }
    return *m_TouchBehaviour;
}

void TouchController::InitBehaviour() {
    m_TouchBehaviour = ChooseBehaviour();
    InitValues();
}

std::shared_ptr<TouchBehaviour> TouchController::ChooseBehaviour() {
    switch (m_TouchBehaviourType) {
    case eTouchBehaviour::Drag:
        return std::make_shared<DragBehaviour>(*this);
    case eTouchBehaviour::Flick:
        return std::make_shared<FlickBehaviour>(*this);
    case eTouchBehaviour::CrankFlick:
        return std::make_shared<CrankFlickBehaviour>(*this);
    case eTouchBehaviour::DragLimited:
        return std::make_shared<DragLimitedBehaviour>(*this);
    case eTouchBehaviour::CircleAnywhere:
        return std::make_shared<CircleAnywhereBehaviour>(*this);
    case eTouchBehaviour::Swipe:
    case eTouchBehaviour::Crank:
        // InitBehaviour assigns the result afterwards, so the present behaviour can still be read
        // here. Returning it keeps its tracked positions, while the other cases start with fresh
        // ones.
        return m_TouchBehaviour ? m_TouchBehaviour : std::make_shared<TouchBehaviour>(*this);
    default:
        return std::make_shared<TouchBehaviour>(*this);
    }
}

void TouchController::InitValues() {
    // An axis set through SetLockAxis lives in the behaviour alone, so InitBehaviour returns to
    // the configured one.
    m_TouchBehaviour->SetLockAxis(m_LockAxis);
}

void TouchController::SetIsActive(bool isActive) {
    // A collider is optional; the flag alone already stops events in the handlers below.
    if (auto* collider = GetComponent<Collider>()) {
        collider->SetEnabled(isActive);
    }
    m_IsActive = isActive;
}

void TouchController::Notify(eTouchBehaviourSuccessEvent event) {
    NotifyObservers(event);
}

bool TouchController::OnTouchBegan(const TouchEvent& event) {
    if (!m_IsActive) {
        return false;
    }
    NotifyObservers(TouchBegan);
    // Taken after the notification, so that a behaviour chosen by an observer handles this very
    // touch. The local copy keeps it alive if its own verdict leads an observer to replace it
    // during the call.
    const std::shared_ptr<TouchBehaviour> behaviour = m_TouchBehaviour;
    return behaviour->OnTouchBegan(event);
}

void TouchController::OnTouchMoved(const TouchEvent& event) {
    if (!m_IsActive) {
        return;
    }
    NotifyObservers(TouchMoved);
    const std::shared_ptr<TouchBehaviour> behaviour = m_TouchBehaviour;
    behaviour->OnTouchMoved(event);
}

void TouchController::OnTouchEnded(const TouchEvent& event) {
    // A touch under way when the controller was switched off ends unheard: neither the observers
    // nor the behaviour learn of it.
    if (!m_IsActive) {
        return;
    }
    NotifyObservers(TouchEnded);
    const std::shared_ptr<TouchBehaviour> behaviour = m_TouchBehaviour;
    behaviour->OnTouchEnded(event);
}
