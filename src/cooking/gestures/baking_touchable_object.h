/*
 * Describes a draggable object that owns its link to the touch system and remembers the latest
 * finger position for its observers. The link exists from OnStart until it is unregistered or the
 * object is destroyed.
 */
#pragma once

#include "core/observer/subject.h"
#include "input_ui/touch/touchable_component.h"

/// Lets a thing in the kitchen be touched and dragged. Its observers hear each phase as a TouchableComponentState.
class BakingTouchableObject : public Subject, public ITouchable {
public:
    // Names the directions a drag may move the object in, not the one that is held.
    enum class eAxis { X_AND_Y, X_ONLY, Y_ONLY };

    void Describe(Fields& fields) override;

    [[nodiscard]] bool IsActive() const { return m_IsActive; }
    /// Also switches the collider. A finger that is already held carries on.
    void SetIsActive(bool isActive);
    [[nodiscard]] bool IsDraggable() const { return m_IsDraggable; }
    // Read on every move, so turning it off stops a drag under way while observers still hear the
    // moves.
    void SetIsDraggable(bool isDraggable) { m_IsDraggable = isDraggable; }
    [[nodiscard]] bool IsUniqueSelectable() const { return m_IsUniqueSelectableObject; }
    // Zero when a touch begins, then the time carried by the latest move or lift.
    [[nodiscard]] float DeltaTime() const { return m_DeltaTime; }
    [[nodiscard]] Vector3 LastTouchWorldPosition() const { return m_LastTouchWorldPosition; }
    [[nodiscard]] Vector3 DraggingOffset() const { return m_DraggingOffset; }
    [[nodiscard]] TouchHandler::Priority TouchPriority() const { return m_TouchPriority; }

    // Destroys the owned component; calling it again, as OnDestroy may, does no harm.
    void UnregisterTouchableComponent() { m_TouchableComponent = nullptr; }

    bool OnTouchBegan(const TouchEvent& event) override;
    void OnTouchMoved(const TouchEvent& event) override;
    void OnTouchEnded(const TouchEvent& event) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Follow(Vector2 finger);

    bool m_IsActive = true;
    bool m_HandleMultiTouch = true;
    std::unique_ptr<TouchableComponent> m_TouchableComponent;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Medium;
    bool m_SwallowTouches = true;
    // From the finger to the object's origin, with z held at zero.
    Vector3 m_DraggingOffset;
    bool m_IsUniqueSelectableObject = false;
    bool m_IsDraggable = true;
    float m_DeltaTime = 0.0f;
    Vector3 m_LastTouchWorldPosition;
    eAxis m_LockToAxis = eAxis::X_AND_Y;
};
