/*
 * Holds the world positions and times of a touch, for gestures to share and for their controller
 * to read. A derived gesture overrides the touch phases it needs, can call the base for the
 * tracking, and tells the outcome through ReportVerdict.
 */
#pragma once

#include "engine/base/ref.h"
#include "input_ui/touch/touch_event.h"

class TouchController;
class Transform;

/// Tracks a TouchController's finger in world space; the base of every gesture.
class TouchBehaviour {
public:
    enum class eAxis { X_AND_Y, X_ONLY, Y_ONLY };

    explicit TouchBehaviour(TouchController& controller);
    virtual ~TouchBehaviour() = default;

    virtual void Initialize(TouchController& controller);
    /// True claims the finger.
    virtual bool OnTouchBegan(const TouchEvent& event);
    virtual void OnTouchMoved(const TouchEvent& event);
    virtual void OnTouchEnded(const TouchEvent& event);

    // Zero from the beginning of a touch until its first move, then the time carried by the latest
    // event.
    [[nodiscard]] float DeltaTime() const { return m_DeltaTime; }
    /// A gesture's first is measured from the last point of the gesture before.
    [[nodiscard]] Vector2 DeltaPosition() const { return m_DeltaPosition; }
    [[nodiscard]] Vector3 StartPosition() const { return m_StartPosition; }
    [[nodiscard]] Vector3 LastTouchWorldPosition() const { return m_LastTouchWorldPosition; }
    // Set when the finger lifts; during a touch it still holds the end of the one before.
    [[nodiscard]] Vector3 EndPosition() const { return m_EndPosition; }
    [[nodiscard]] Vector3 DraggingOffset() const { return m_DraggingOffset; }
    [[nodiscard]] eAxis LockAxis() const { return m_LockAxis; }
    // Only stored here: the base tracking does not limit movement to the axis.
    void SetLockAxis(eAxis axis) { m_LockAxis = axis; }

protected:
    [[nodiscard]] TouchController& Controller() const;
    [[nodiscard]] Transform& Touched() const;
    void TakeDraggingOffset(const TouchEvent& event);
    void ReportVerdict(bool hasSucceeded) const;

private:
    Ref<TouchController> m_TouchController;
    float m_DeltaTime = 0.0f;
    Vector2 m_DeltaPosition;
    Vector3 m_StartPosition;
    Vector3 m_LastTouchWorldPosition;
    Vector3 m_EndPosition;
    eAxis m_LockAxis = eAxis::X_AND_Y;
    Vector3 m_DraggingOffset;
};
