#pragma once

#include "cooking/gestures/behaviours/touch_behaviour.h"

/// Keeps the object under the finger, freely or along one axis.
class DragBehaviour : public TouchBehaviour {
public:
    using TouchBehaviour::TouchBehaviour;

    [[nodiscard]] bool IsDraggable() const { return m_IsDraggable; }
    void SetIsDraggable(bool isDraggable) { m_IsDraggable = isDraggable; }

    bool OnTouchBegan(const TouchEvent& event) override;
    void OnTouchMoved(const TouchEvent& event) override;

private:
    void Follow(Vector2 finger);

    bool m_IsDraggable = true;
};
