#pragma once

#include "core/interpolation/interpolation_animation.h"
#include "core/observer/subject_observer.h"
#include "engine/animation/ease.h"

class BoxCollider;
class TouchController;

/// The base of what is dragged into a zone: it lifts the object, watches the zone, and sends the object back when it
/// is let go elsewhere.
class MovementController : public SubjectObserver {
public:
    static constexpr float DRAG_Z_OFFSET = -20.0f;
    static constexpr float ANIMATION_TIME = 0.3f;
    static constexpr float ANIMATION_DISTANCE = 400.0f;
    static constexpr float ROTATION_VELOCITY = 500.0f;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] TouchController* GetTouchController() const;
    void SetTouchController(TouchController* controller);
    void SetIsActive(bool isActive);

    /// It stays untouchable once there.
    virtual void MoveToAnchor(Vector3 target, bool cancelTouches);
    virtual void MoveBackToAnchor(Vector3 target);
    /// Always eases in and out, whatever is asked. Without a callback it ends in OnRotationCompleted.
    virtual void Rotate(Vector3 angles, Callback<> onComplete, eEase ease);

protected:
    MovementController() = default;

    virtual void OnTouchBegan();
    virtual void OnTouchMoved();
    virtual void OnTouchEnded();
    [[nodiscard]] virtual bool IsInDraggingZone() const;
    virtual void OnDraggedInsideZone(bool cancelTouches);
    virtual void OnDraggedOutsideZone();
    virtual void OnMovedToAnchor(SceneObject& object);
    virtual void OnMovedBackToAnchor(SceneObject& object);
    virtual void OnRotationCompleted() {}

    Ref<TouchController> m_TouchController;
    Vector3 m_InitialTouchControllerPosition;
    Ref<BoxCollider> m_DragTargetCollider;
    /// Seconds for each ANIMATION_DISTANCE.
    float m_AnimationTime = ANIMATION_TIME;
    Ref<InterpolationAnimation> m_CurrentAnimation;
    bool m_DraggedToZone = false;

private:
    void Glide(Vector3 target, InterpolationAnimation::InterpolationCompleteDelegate onArrival);
};
