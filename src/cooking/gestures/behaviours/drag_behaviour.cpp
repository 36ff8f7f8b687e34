/*
 * Drags the touched object by the offset taken when the finger landed, then lets the base
 * behaviour handle the move. The axis lock decides which coordinates follow.
 */
#include "cooking/gestures/behaviours/drag_behaviour.h"

#include "cooking/gestures/gesture_geometry.h"
#include "engine/scene/transform.h"

bool DragBehaviour::OnTouchBegan(const TouchEvent& event) {
    TakeDraggingOffset(event);
    return TouchBehaviour::OnTouchBegan(event);
}

void DragBehaviour::OnTouchMoved(const TouchEvent& event) {
    // A move with no elapsed time is dropped whole, so the base behaviour doesn't hear of it
    // either.
    if (event.deltaTime <= 0.0f) {
        return;
    }
    if (m_IsDraggable) {
        Follow(GestureGeometry::WorldPoint(event));
    }
    TouchBehaviour::OnTouchMoved(event);
}

void DragBehaviour::Follow(Vector2 finger) {
    Vector3 position = Touched().Position();
    if (LockAxis() != eAxis::Y_ONLY) {
        position.x = finger.x + DraggingOffset().x;
    }
    if (LockAxis() != eAxis::X_ONLY) {
        position.y = finger.y + DraggingOffset().y;
    }
    Touched().SetPosition(position);
}
