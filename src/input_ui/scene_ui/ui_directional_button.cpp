/*
 * Turns one touch area into two held buttons. Each touch position is converted to world space and
 * sorted into left, right or outside, and a change of that direction presses one button and
 * cancels the other. Lifting the finger cancels the held button, so the buttons get down and
 * cancel calls from here but no fire.
 */
#include "input_ui/scene_ui/ui_directional_button.h"

#include "core/display/i_camera_registry.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "input_ui/scene_ui/ui_button.h"

namespace {

// Letting go cancels even a button that was not held: going from NONE to LEFT also sends a cancel
// to the right one.
void Hold(UIButton& button, bool isHeld) {
    if (isHeld) {
        button.OnButtonDown();
    } else {
        button.OnButtonCancel();
    }
}

} // namespace

void UIDirectionalButton::Describe(Fields& fields) {
    BaseTouchable::Describe(fields);
    fields.Add("m_TouchPriority", m_TouchPriority);
    fields.Add("m_SwallowsTouches", m_SwallowsTouches);
    fields.Add("m_UseMultiTouches", m_UseMultiTouches);
    fields.Add("m_ButtonLeft", m_ButtonLeft, Required);
    fields.Add("m_ButtonRight", m_ButtonRight, Required);
}

void UIDirectionalButton::OnStart() {
    m_TouchableComponent = std::make_unique<TouchableComponent>(*this, m_SwallowsTouches);
    m_TouchableComponent->RegisterTouchComponent(m_TouchPriority);
    m_TouchableComponent->getTouchHandler().m_HandleMultipleTouch = m_UseMultiTouches;
}

void UIDirectionalButton::OnDestroy() {
    BaseTouchable::OnDestroy();
    m_TouchableComponent = nullptr;
}

bool UIDirectionalButton::OnTouchBegan(const TouchEvent& event) {
    // The first touch picks a direction at once, without waiting for a move.
    OnTouchMoved(event);
    return true;
}

void UIDirectionalButton::OnTouchMoved(const TouchEvent& event) {
    UpdateDirection(ICameraRegistry::Instance().GUICamera()->ScreenToWorld(event.position));
}

void UIDirectionalButton::OnTouchEnded(const TouchEvent& event) {
    if (m_CurrentDirection != eDirection::NONE) {
        (m_CurrentDirection == eDirection::LEFT ? m_ButtonLeft : m_ButtonRight)->OnButtonCancel();
    }
    m_CurrentDirection = eDirection::NONE;
    // Sent even if the finger had already slid outside and NONE was announced then.
    NotifyObservers(m_CurrentDirection);
}

UIDirectionalButton::eDirection UIDirectionalButton::DirectionAt(Vector2 point) const {
    const Bounds bounds = Ref(GetComponent<Collider3D>())->WorldBounds();
    // The point borrows the centre's depth, so only x and y decide. With bounds from x = 3 to 7, 4
    // is left, 5 is right and 8 is NONE.
    if (!bounds.Contains(WithZ(point, bounds.center.z))) {
        return eDirection::NONE;
    }
    return point.x < bounds.center.x ? eDirection::LEFT : eDirection::RIGHT;
}

void UIDirectionalButton::UpdateDirection(Vector2 point) {
    const eDirection direction = DirectionAt(point);
    Log::Info("Dir: {}", EnumName(direction));
    // Moves within the same half stop here, so the held button is not pressed again on each of
    // them.
    if (direction == m_CurrentDirection) {
        return;
    }
    Hold(*m_ButtonLeft, direction == eDirection::LEFT);
    Hold(*m_ButtonRight, direction == eDirection::RIGHT);
    // Stored before observers are told, so Direction() agrees with what they receive.
    m_CurrentDirection = direction;
    NotifyObservers(direction);
}
