/*
 * Declares a component that owns a TouchableComponent and is itself the ITouchable which that
 * component calls back. Registration happens in OnStart and ends in OnDestroy.
 */
#pragma once

#include "core/observer/subject.h"
#include "input_ui/touch/touchable_component.h"

/// Follows the finger, and tells its observers each phase of the touch as a TouchableComponentState.
class TouchableObject : public Subject, public ITouchable {
public:
    [[nodiscard]] bool IsActive() const { return m_IsActive; }
    /// Switches its collider too.
    void SetIsActive(bool isActive);
    [[nodiscard]] bool IsDraggable() const { return m_IsDraggable; }
    // Read at each move, so it takes effect during a touch. While it is off the finger is still
    // tracked and observers are still told.
    void SetIsDraggable(bool isDraggable) { m_IsDraggable = isDraggable; }
    [[nodiscard]] TouchHandler::Priority TouchPriority() const { return m_TouchPriority; }
    /// Takes effect at the next registration.
    void SetTouchPriority(TouchHandler::Priority priority) { m_TouchPriority = priority; }
    /// Between the last two events of the touch.
    [[nodiscard]] float DeltaTime() const { return m_DeltaTime; }
    [[nodiscard]] Vector3 LastTouchWorldPosition() const { return m_LastTouchWorldPosition; }
    // Runs from the finger to the object, is fixed when the touch begins and has no depth.
    [[nodiscard]] Vector3 DraggingOffset() const { return m_DraggingOffset; }

    void RegisterTouchableComponent();
    // Does nothing if no component is registered.
    void UnregisterTouchableComponent() { m_Touch = nullptr; }

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override;
    void OnTouchEnded(const TouchEvent& touch) override;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Track(const TouchEvent& touch);
    [[nodiscard]] Vector3 FingerAtOwnDepth() const;

    // While false, new touches are refused; OnTouchMoved and OnTouchEnded do not look at it.
    bool m_IsActive = true;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Medium;
    bool m_SwallowTouches = true;
    bool m_HandleMultipleTouch = true;
    bool m_IsDraggable = true;
    float m_DeltaTime = 0.0f;
    Vector3 m_LastTouchWorldPosition;
    Vector3 m_DraggingOffset;
    // Null before the first registration and after unregistering.
    std::unique_ptr<TouchableComponent> m_Touch;
};
