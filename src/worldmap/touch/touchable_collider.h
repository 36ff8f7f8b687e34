/*
 * Declares the component that stands between the touch system and those who want an object's
 * touches. It holds a registered touch component while it is alive and publishes what arrives
 * through three events.
 */
#pragma once

#include "input_ui/touch/touchable_component.h"

class Camera;

/// Turns the touches on its object's collider into events, and can let the finger drag the object.
class TouchableCollider : public Component, public ITouchable {
public:
    Event<const TouchEvent&> m_OnTouchBegan;
    Event<const TouchEvent&> m_OnTouchMoved;
    /// Also for a cancelled finger.
    Event<const TouchEvent&> m_OnTouchEnded;

    void Describe(Fields& fields) override;

    bool OnTouchBegan(const TouchEvent& evt) override;
    void OnTouchMoved(const TouchEvent& evt) override;
    void OnTouchEnded(const TouchEvent& evt) override;

    // Calling it again replaces the previous component, which picks up changed settings.
    void RegisterTouchableComponent();
    void UnregisterTouchableComponent() { m_TouchableComponent = nullptr; }
    /// The other fingers that it holds are reported as ended.
    void CancelOtherTouches(const TouchEvent& current);

    [[nodiscard]] bool IsActive() const { return m_IsActive; }
    void SetIsActive(bool isActive);
    [[nodiscard]] bool IsDraggable() const { return m_IsDraggable; }
    void SetIsDraggable(bool isDraggable) { m_IsDraggable = isDraggable; }
    // Zero from the start of a touch until its first counted move or its end.
    [[nodiscard]] float DeltaTime() const { return m_DeltaTime; }
    // Follows the start and the moves of a touch; the end leaves it as it was.
    [[nodiscard]] Vector3 LastTouchWorldPosition() const { return m_LastTouchWorldPosition; }
    [[nodiscard]] Vector3 DraggingOffset() const { return m_DraggingOffset; }

protected:
    void OnStart() override;
    void OnDestroy() override { UnregisterTouchableComponent(); }

private:
    // If left empty, OnStart fills in the main camera.
    Ref<Camera> m_TargetCamera;
    bool m_IsActive = true;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Medium;
    bool m_SwallowTouches = true;
    bool m_IsMultiTouch = true;
    // Handed to the handler at registration. CancelOtherTouches does its work on request, whatever
    // this holds.
    bool m_CancelPreviousTouches = false;
    bool m_IsDraggable = true;

    // It is built with a reference to this object and so must not outlive it; OnDestroy drops it.
    std::unique_ptr<TouchableComponent> m_TouchableComponent;
    float m_DeltaTime = 0.0f;
    Vector3 m_LastTouchWorldPosition;
    Vector3 m_DraggingOffset;
};
