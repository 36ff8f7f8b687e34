/*
 * Follows the touch phases of one observed TouchController: it lifts the controller's object,
 * tests whether it lies in the target zone, and glides it back when it is dropped elsewhere. A
 * controller must be attached before the handlers and glides run, since they work on its
 * transform. Touching is switched off before a glide and restored when a return glide lands.
 */
#include "cooking/gestures/movement_controller.h"

#include "cooking/gestures/touch_controller.h"
#include "engine/animation/tween.h"
#include "engine/physics/colliders_3d.h"
#include "engine/scene/fields.h"
#include "input_ui/touch/touch_manager.h"

void MovementController::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_DragTargetCollider", m_DragTargetCollider);
    fields.Add("m_AnimationTime", m_AnimationTime);
}

TouchController* MovementController::GetTouchController() const {
    return m_TouchController.Get();
}

void MovementController::SetTouchController(TouchController* controller) {
    if (m_TouchController) {
        // OnNotify accepts any TouchController as sender, so the old one must be left before the
        // pointer changes, or its touches would move the new object.
        m_TouchController->UnregisterObserver(*this);
    }
    m_TouchController = controller;
    if (m_TouchController) {
        m_TouchController->RegisterObserver(*this);
    }
}

void MovementController::SetIsActive(bool isActive) {
    if (m_TouchController) {
        m_TouchController->SetIsActive(isActive);
    }
}

void MovementController::OnNotify(ISubject& sender, const Boxed& args) {
    using State = TouchableComponent::TouchableComponentState;

    SubjectObserver::OnNotify(sender, args);
    const State* state = args.TryAs<State>();
    // The same subject also sends gesture verdicts; those are of another type and end here.
    if (state == nullptr || dynamic_cast<TouchController*>(&sender) == nullptr) {
        return;
    }
    if (*state == State::TouchBegan) {
        OnTouchBegan();
    } else if (*state == State::TouchMoved) {
        OnTouchMoved();
    } else if (*state == State::TouchEnded) {
        OnTouchEnded();
    }
}

void MovementController::OnTouchBegan() {
    Transform& dragged = m_TouchController->GetTransform();
    // Saved before the lift, so that the return also undoes the depth: an object at z 5 is lifted
    // to -15 and goes back to 5.
    m_InitialTouchControllerPosition = dragged.Position();
    dragged.Move({0.0f, 0.0f, DRAG_Z_OFFSET});
}

void MovementController::OnTouchMoved() {
    if (IsInDraggingZone()) {
        OnDraggedInsideZone(true);
    }
}

void MovementController::OnTouchEnded() {
    if (IsInDraggingZone()) {
        OnDraggedInsideZone(false);
    } else {
        OnDraggedOutsideZone();
    }
}

bool MovementController::IsInDraggingZone() const {
    if (!m_DragTargetCollider) {
        return false;
    }
    const Bounds zone = m_DragTargetCollider->WorldBounds();
    // The zone's own depth is used, so only x and y decide and the lift cannot take the object
    // out.
    return zone.Contains(WithZ(m_TouchController->GetTransform().Position(), zone.center.z));
}

void MovementController::OnDraggedInsideZone(bool cancelTouches) {
    m_DraggedToZone = true;
}

void MovementController::OnDraggedOutsideZone() {
    // Passing through the zone during the drag is enough: the flag then holds off the return until
    // OnMovedToAnchor lowers it.
    if (!m_DraggedToZone) {
        MoveBackToAnchor(m_InitialTouchControllerPosition);
    }
}

void MovementController::MoveToAnchor(Vector3 target, bool cancelTouches) {
    // Off first, so that the controller ignores touch events that arrive while touches are
    // cancelled or the object glides.
    SetIsActive(false);
    if (cancelTouches) {
        TouchManager::Instance().CancelAllTouches();
    }
    Glide(target, {this, &MovementController::OnMovedToAnchor});
}

void MovementController::OnMovedToAnchor(SceneObject& object) {
    m_DraggedToZone = false;
}

void MovementController::MoveBackToAnchor(Vector3 target) {
    SetIsActive(false);
    Glide(target, {this, &MovementController::OnMovedBackToAnchor});
}

void MovementController::OnMovedBackToAnchor(SceneObject& object) {
    SetIsActive(true);
}

void MovementController::Glide(Vector3 target, InterpolationAnimation::InterpolationCompleteDelegate onArrival) {
    const Transform& dragged = m_TouchController->GetTransform();
    // The time grows with the distance: at 0.3 seconds for 400 units, 200 units take 0.15.
    const float seconds = glm::distance(dragged.Position(), target) * m_AnimationTime / ANIMATION_DISTANCE;
    m_CurrentAnimation = InterpolationAnimation::InterpolateObject(m_TouchController->Owner(), target,
                                                                   dragged.EulerAngles(), dragged.LocalScale(), seconds,
                                                                   InterpolationAnimation::Quad, std::move(onArrival));
    m_CurrentAnimation->SetIsLocal(false);
    m_CurrentAnimation->StartAnimation();
}

void MovementController::Rotate(Vector3 angles, Callback<> onComplete, eEase ease) {
    if (!onComplete) {
        onComplete = Callback<>(this, &MovementController::OnRotationCompleted);
    }
    // BySpeed makes the figure a rate, so a wider turn takes longer.
    Tween::Rotate(m_TouchController->GetTransform(), angles, ROTATION_VELOCITY)
        .BySpeed()
        .Eased(eEase::InOutQuad)
        .OnComplete(std::move(onComplete));
}
