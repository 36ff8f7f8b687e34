/*
 * Turns a finger's touch on the scroller's window into a drag position, and reports the touch's
 * start, moves and end to the scroller. A begun touch fixes the reference points, and moves are
 * then measured from those points, not from the previous move. The scroller is handed this object
 * itself, so state and position are set before it is called. A touch counts as a scroll only once
 * it has left the tolerance.
 */
#include "trays/scroller/scroll_touch_controller.h"

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "trays/scroller/base_item_controller.h"

void ScrollTouchController::Describe(Fields& fields) {
    BaseTouchable::Describe(fields);
    fields.Add("m_ScrollItemController", m_ScrollItemController, Required);
    fields.Add("m_DraggingOutsideCancels", m_DraggingOutsideCancels);
    fields.Add("m_AssignedCamera", m_AssignedCamera);
    fields.Add("m_HandleMutipleTouch", m_HandleMutipleTouch);
    fields.Add("m_CancelPreviousTouches", m_CancelPreviousTouches);
    fields.Add("m_DragDeltaTolerance", m_DragDeltaTolerance);
    fields.Add("m_TouchFactor", m_TouchFactor);
}

void ScrollTouchController::OnCreate() {
    RegisterObserver(m_ScrollItemController);
}

void ScrollTouchController::OnStart() {
    if (!m_AssignedCamera) {
        m_AssignedCamera = CameraManager::Instance().GUICamera();
    }
    // Comes after the camera is settled, because OnTouchBegan refuses a touch while there is none.
    RegisterTouchComponent();
}

void ScrollTouchController::OnDestroy() {
    BaseTouchable::OnDestroy();
    UnregisterTouchComponent();
}

// Builds a fresh component on each call, so handler flags must be copied over again before it
// registers. The scroller gives the priority and must be set by then.
void ScrollTouchController::RegisterTouchComponent() {
    m_TouchComponent = std::make_unique<TouchableComponent>(*this, false);
    m_TouchComponent->getTouchHandler().m_HandleMultipleTouch = m_HandleMutipleTouch;
    m_TouchComponent->getTouchHandler().m_CancelPreviousTouches = m_CancelPreviousTouches;
    m_TouchComponent->RegisterTouchComponent(m_ScrollItemController->TouchPriority());
}

void ScrollTouchController::CancelTouches() {
    // Null until OnStart has registered, and again after UnregisterTouchComponent.
    if (m_TouchComponent) {
        m_TouchComponent->getTouchHandler().CancelAllTouches();
    }
}

bool ScrollTouchController::OnTouchBegan(const TouchEvent& event) {
    BaseItemController* scroller = m_ScrollItemController;
    // A refused touch leaves the state and the reference points of the last one untouched.
    if (scroller == nullptr || !m_AssignedCamera || scroller->IsItemContainerDragged() ||
        scroller->ContainerCount() == 0) {
        return false;
    }
    m_TouchState = TouchStates::TouchStart;
    // Here TouchFail means "not a scroll yet"; OnTouchMoved raises it to TouchScroll.
    m_TouchSubState = TouchSubStates::TouchFail;
    m_LastTouchedPosition = m_AssignedCamera->ScreenToWorld(event.position);
    m_DragPositionOffset = GetTransform().Position();
    m_ScreenPoint = m_AssignedCamera->WorldToScreen(m_DragPositionOffset);
    // FingerAtOwnDepth reads m_ScreenPoint.z, so the line above must run first. With this object
    // at x 5 and the finger at x 3, the offset is 2; a finger moved to x 4 then gives 3 + 1 + 2 =
    // 6.
    m_OffSet = m_DragPositionOffset - FingerAtOwnDepth(event);
    return scroller->OnTouchStart(*this);
}

void ScrollTouchController::OnTouchMoved(const TouchEvent& event) {
    BaseItemController* scroller = m_ScrollItemController;
    // While a container is dragged the scroller still hears of moves, but as no scroll and with
    // the drag position left as it was.
    if (scroller != nullptr && scroller->IsItemContainerDragged()) {
        m_TouchSubState = TouchSubStates::TouchFail;
        scroller->OnTouchMoved(*this);
        return;
    }
    if (!m_AssignedCamera) {
        return;
    }
    const Vector3 travel = (FingerAtOwnDepth(event) - m_LastTouchedPosition) * m_TouchFactor;
    m_DragPositionOffset = WithZ(m_LastTouchedPosition + travel + m_OffSet, GetTransform().Position().z);
    // Once outside, the touch still moves the drag position but is not reported, so the scroller
    // hears of the crossing once.
    if (scroller == nullptr || m_TouchSubState == TouchSubStates::TouchOutside) {
        return;
    }
    if (m_DraggingOutsideCancels && !IsTouchInsideCollider(event)) {
        m_TouchSubState = TouchSubStates::TouchOutside;
    } else if (HasLeftTolerance(event)) {
        m_TouchState = TouchStates::TouchMove;
        m_TouchSubState = TouchSubStates::TouchScroll;
    } else {
        // A finger that comes back within the tolerance keeps its TouchScroll state, but such
        // moves are not passed on.
        return;
    }
    scroller->OnTouchMoved(*this);
}

void ScrollTouchController::OnTouchEnded(const TouchEvent& event) {
    m_TouchState = TouchStates::TouchEnd;
    m_ScrollItemController->OnTouchEnd(*this);
    // Reset after the call, so that the scroller sees TouchEnd together with the sub state the
    // touch finished in.
    m_TouchState = TouchStates::TouchFail;
    m_TouchSubState = TouchSubStates::TouchFail;
}

bool ScrollTouchController::IsTouchInsideCollider(const TouchEvent& event) const {
    const auto* collider = GetComponent<Collider>();
    // Without a collider the touch counts as outside, which cancels the scroll when
    // m_DraggingOutsideCancels is set.
    if (collider == nullptr) {
        Log::Warning("{}: there is no collider to touch", Owner().Path());
        return false;
    }
    const ScrollAxis axis = m_ScrollItemController->Axis();
    const Bounds bounds = collider->WorldBounds();
    const float finger = axis.Across(event.position);
    return finger >= axis.Across(m_AssignedCamera->WorldToScreen(bounds.Min())) &&
           finger <= axis.Across(m_AssignedCamera->WorldToScreen(bounds.Max()));
}

bool ScrollTouchController::HasLeftTolerance(const TouchEvent& event) const {
    const ScrollAxis axis = m_ScrollItemController->Axis();
    const Vector2 travel = m_AssignedCamera->ScreenToWorld(event.position) - m_LastTouchedPosition;
    // The whole distance is compared, but some of it must lie along the axis. With a tolerance of
    // 10, a travel of 6 along and 8 across is exactly 10 and still no scroll; 0 along and 50
    // across is none either.
    return axis.Along(travel) != 0.0f && glm::length(travel) > axis.Along(m_DragDeltaTolerance);
}

Vector3 ScrollTouchController::FingerAtOwnDepth(const TouchEvent& event) const {
    return m_AssignedCamera->ScreenToWorld(WithZ(event.position, m_ScreenPoint.z));
}
