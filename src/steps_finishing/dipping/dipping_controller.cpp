/*
 * Lets the player drag an object to a bowl, then dips it and carries it back, as a state machine
 * held in m_CurrentState. UpdateToNextState enters a given state or the successor of the current
 * one, and OnStateChanged starts the work of the state entered. The moving states each start an
 * animation whose arrival callback advances the machine. Init has to come first, as it supplies
 * the bowl and the starting state. The pose stored when a touch begins is where the object returns
 * to.
 */
#include "steps_finishing/dipping/dipping_controller.h"

#include "audio/audio_manager.h"
#include "cooking/bowls/bowl.h"
#include "cooking/bowls/contents/bowl_content.h"
#include "cooking/bowls/contents/bowl_content_controller.h"
#include "cooking/gestures/baking_touchable_object.h"
#include "core/interpolation/interpolation_animation.h"
#include "engine/physics/colliders_3d.h"
#include "engine/scene/fields.h"
#include "flow/animation/hints/hint_animation.h"
#include "input_ui/touch/touch_manager.h"
#include "recipe_engine/hints/inactivity_manager.h"
#include "recipe_engine/items/recipe_item.h"
#include "steps_finishing/dipping/dippable.h"

using TouchState = TouchableComponent::TouchableComponentState;
using State = DippingController::eDippingState;

namespace {

// NONE leads into a loop: IDLE, DRAGGED, MOVE_TO_CONTAINER_ANCHOR, DIP_IN, DIP_OUT,
// MOVE_TO_DROP_ANCHOR and IDLE again. No state has no successor.
std::optional<State> SuccessorOf(std::optional<State> state) {
    if (!state) {
        return std::nullopt;
    }
    switch (*state) {
    case State::NONE:
        return State::IDLE;
    case State::IDLE:
        return State::DRAGGED;
    case State::DRAGGED:
        return State::MOVE_TO_CONTAINER_ANCHOR;
    case State::MOVE_TO_CONTAINER_ANCHOR:
        return State::DIP_IN;
    case State::DIP_IN:
        return State::DIP_OUT;
    case State::DIP_OUT:
        return State::MOVE_TO_DROP_ANCHOR;
    case State::MOVE_TO_DROP_ANCHOR:
        return State::IDLE;
    // EXIT follows itself, so advancing from it counts as no change and starts nothing.
    case State::EXIT:
        return State::EXIT;
    }
    return state;
}

} // namespace

void DippingController::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_TouchableObject", m_TouchableObject);
    fields.Add("m_CenterAssetInBowl", m_CenterAssetInBowl);
    fields.Add("m_IsMultiComponent", m_IsMultiComponent);
    fields.Add("m_DippingAngle", m_DippingAngle);
    fields.Add("m_DippedSFX", m_DippedSFX);
    fields.Add("m_SequenceEndedSFX", m_SequenceEndedSFX);
    fields.Add("m_Hint", m_Hint);
    fields.Add("m_AnimationTime", m_AnimationTime);
    fields.Add("m_AnimationSpeed", m_AnimationSpeed);
}

void DippingController::OnCreate() {
    SubjectObserver::OnCreate();
    // An object set in the fields wins; the children are searched only if there is none.
    if (!m_TouchableObject) {
        m_TouchableObject = Owner().GetComponentInChildren<BakingTouchableObject>(true);
    }
    if (m_TouchableObject) {
        m_TouchableObject->RegisterObserver(this);
        m_ObjectTransform = &m_TouchableObject->GetTransform();
    } else {
        // Without a touchable object the controller's own transform is the one that moves.
        m_ObjectTransform = &GetTransform();
    }
}

void DippingController::OnDestroy() {
    SubjectObserver::OnDestroy();
    // Stopped before the references go, because the animation's callback points to this
    // controller.
    StopInterpolationAnimation();
    m_TouchableObject = nullptr;
    m_Hint = nullptr;
    m_BowlAnchor = nullptr;
    m_Bowl = nullptr;
    m_ObjectTransform = nullptr;
}

Transform& DippingController::ObjectTransform() const {
    return m_ObjectTransform ? *m_ObjectTransform : GetTransform();
}

// Properties.

bool DippingController::IsActive() const {
    return m_TouchableObject && m_TouchableObject->IsActive();
}

void DippingController::SetIsActive(bool isActive) {
    if (m_Hint) {
        isActive ? m_Hint->StartAnimation() : m_Hint->StopAnimation();
    }
    if (m_TouchableObject) {
        m_TouchableObject->SetIsActive(isActive);
    }
}

void DippingController::SetInitialPosition(Vector3 position) {
    // The caller's depth is replaced by the object's: (1, 2, 9) for an object at depth -3 is
    // stored as (1, 2, -3).
    if (m_ObjectTransform) {
        position.z = m_ObjectTransform->Position().z;
    }
    m_InitialPosition = position;
}

// The state machine.

void DippingController::Init(Bowl& bowl) {
    m_Bowl = &bowl;
    m_BowlAnchor = bowl.m_AddIngredientAnchor;
    // Going back to NONE first makes the advance below a real change to IDLE, which turns on the
    // hint and the touchable object even if the controller was idle already.
    SetStateDirectly(State::NONE);
    UpdateToNextState();
}

void DippingController::UpdateToNextState(std::optional<eDippingState> nextState) {
    const std::optional<State> previous = m_CurrentState;
    m_CurrentState = nextState ? nextState : SuccessorOf(m_CurrentState);
    // Entering the state already held does nothing, so a state's work is not started twice in a
    // row.
    if (m_CurrentState != previous) {
        OnStateChanged(previous);
    }
}

void DippingController::OnStateChanged(std::optional<eDippingState> previousState) {
    if (!m_CurrentState) {
        return;
    }
    switch (*m_CurrentState) {
    case State::IDLE:
        SetIsActive(true);
        break;
    case State::NONE:
    case State::DRAGGED:
        // Also reached while dragging, as the hint and the touchable object are switched together.
        SetIsActive(false);
        break;
    case State::MOVE_TO_DROP_ANCHOR:
        MoveToDropAnchor();
        break;
    case State::MOVE_TO_CONTAINER_ANCHOR:
        MoveToContainerAnchor();
        break;
    case State::DIP_IN:
        DipIn();
        break;
    case State::DIP_OUT:
        DipOut();
        break;
    case State::EXIT:
        // EXIT does not last: this sets NONE before the call that entered EXIT returns.
        OnAnimationSequenceCompleted();
        break;
    }
}

void DippingController::OnStepChange() {
    if (!m_CurrentState) {
        return;
    }
    // Only waiting, dragging and the way to the bowl are cut short. Once the object is being
    // dipped or carried back, the default case lets the motion run to its end.
    switch (*m_CurrentState) {
    case State::NONE:
    case State::IDLE:
        if (m_TouchableObject) {
            m_TouchableObject->SetIsActive(false);
        }
        break;
    case State::MOVE_TO_CONTAINER_ANCHOR:
        SetStateDirectly(State::NONE);
        StopInterpolationAnimation();
        break;
    case State::DRAGGED:
        TouchManager::Instance().CancelAllTouches();
        SetStateDirectly(State::NONE);
        break;
    default:
        break;
    }
}

bool DippingController::IsReadyToExit() const {
    // Without a state both comparisons are false, so the controller is not ready.
    return m_CurrentState == State::IDLE || m_CurrentState == State::NONE;
}

// Touches.

void DippingController::OnNotify(ISubject& sender, const Boxed& args) {
    if (!IsEnabled()) {
        return;
    }
    SubjectObserver::OnNotify(sender, args);
    const TouchState* state = args.TryAs<TouchState>();
    // Observed senders other than the touchable object, and arguments that are not a touch state,
    // are ignored.
    if (state == nullptr || dynamic_cast<BakingTouchableObject*>(&sender) == nullptr) {
        return;
    }
    switch (*state) {
    case TouchState::TouchBegan:
        OnValidTouchBegan();
        break;
    case TouchState::TouchMoved:
        OnMoved();
        break;
    case TouchState::TouchEnded:
        OnTouchEnd();
        break;
    default:
        break;
    }
}

void DippingController::OnValidTouchBegan() {
    InactivityManager::Instance().StopAllInactivityObjects();
    Transform& object = ObjectTransform();
    // The pose has to be stored before the depth changes below, because the object returns to it
    // after a dip or a failed drag.
    m_InitialPosition = object.Position();
    m_InitialAngles = object.EulerAngles();
    SetObjectZ(m_InitialPosition.z + INGREDIENT_POSITIONER_DEPTH_OFFSET);
    if (m_BowlAnchor) {
        // Uses the bowl's x and y but the object's shifted depth, so the way to the bowl stays in
        // the plane of the drag. The real depth of the bowl comes in with DipIn.
        m_TargetPosition = {m_BowlAnchor->Position().x, m_BowlAnchor->Position().y, object.Position().z};
        const BowlContentController* contents = m_Bowl ? m_Bowl->GetBowlContentController() : nullptr;
        const BowlContent* content = contents != nullptr ? contents->CurrentBowlContent() : nullptr;
        if (m_CenterAssetInBowl && content != nullptr) {
            // Only x is centred on the content; y stays that of the bowl's anchor.
            m_TargetPosition.x = content->GetTransform().Position().x;
        }
    }
    if (m_Hint) {
        m_Hint->StopAnimation();
    }
    // Observers hear of the drag before the state advances from IDLE to DRAGGED.
    NotifyObservers(eDippingEvent::DRAG_BEGAN);
    UpdateToNextState();
}

bool DippingController::IsInDraggingZone() const {
    if (!m_Bowl) {
        return false;
    }
    const Vector3 position = ObjectTransform().Position();
    if (const BoxCollider* zone = m_Bowl->m_DraggingZone) {
        const Bounds bounds = zone->WorldBounds();
        // The box's own centre depth is put in for z, so only x and y decide whether the object is
        // over the bowl.
        return bounds.Contains({position.x, position.y, bounds.center.z});
    }
    // Without a zone a circle around the target decides, its edge included: an object 3 beside and
    // 4 above the target is 5 away from it.
    const Vector2 offset(position.x - m_TargetPosition.x, position.y - m_TargetPosition.y);
    return glm::length(offset) <= TARGET_RADIUS;
}

void DippingController::OnMoved() {
    if (m_CurrentState == State::DRAGGED && IsInDraggingZone()) {
        // Advancing before the touches are cancelled means that OnTouchEnd, if it is called as a
        // result, no longer finds DRAGGED and does nothing.
        OnDraggedInsideZone();
        // The bowl takes the object from the finger as soon as it is over it.
        TouchManager::Instance().CancelAllTouches();
    }
}

void DippingController::OnTouchEnd() {
    if (m_CurrentState != State::DRAGGED) {
        return;
    }
    IsInDraggingZone() ? OnDraggedInsideZone() : OnDraggedOutsideZone();
}

void DippingController::OnDraggedInsideZone() {
    NotifyObservers(eDippingEvent::DRAG_SUCCESSFUL);
    UpdateToNextState();
}

void DippingController::OnDraggedOutsideZone() {
    NotifyObservers(eDippingEvent::DRAG_RELEASE_OUTSIDE_TARGET_ZONE);
    // The state is given explicitly, since the successor of DRAGGED would take the object to the
    // bowl.
    UpdateToNextState(State::MOVE_TO_DROP_ANCHOR);
}

// Moves.

void DippingController::MoveTo(Vector3 target, Vector3 angles, float duration, OnArrived onArrived) {
    // Ending the running move first keeps two animations from pulling at the same object.
    StopInterpolationAnimation();
    Transform& object = ObjectTransform();
    InterpolationAnimation& move =
        InterpolationAnimation::InterpolateObject(object.Owner(), target, angles, object.LocalScale(), duration,
                                                  InterpolationAnimation::Quad, {this, onArrived}, true);
    // The targets are world positions, so this has to be set before the start; the object's
    // current scale was passed in and does not change.
    move.SetIsLocal(false);
    move.StartAnimation();
    m_CurrentAnimation = &move;
}

void DippingController::StopInterpolationAnimation() {
    if (m_CurrentAnimation) {
        m_CurrentAnimation->StopAnimation(false);
    }
    m_CurrentAnimation = nullptr;
}

void DippingController::SetObjectZ(float z) {
    Transform& object = ObjectTransform();
    const Vector3 position = object.Position();
    object.SetPosition({position.x, position.y, z});
}

void DippingController::MoveToContainerAnchor() {
    const float distance = glm::distance(ObjectTransform().Position(), m_TargetPosition);
    MoveTo(m_TargetPosition, m_DippingAngle, MoveDuration(distance), &DippingController::OnMovedToContainerAnchor);
}

void DippingController::OnMovedToContainerAnchor(SceneObject& object) {
    UpdateToNextState();
}

void DippingController::DipIn() {
    if (m_BowlAnchor) {
        // The object takes the bowl's depth before it goes down, so that the dip runs within the
        // bowl and not in the plane of the drag.
        SetObjectZ(m_BowlAnchor->Position().z);
    }
    const BowlContentController* contents = m_Bowl ? m_Bowl->GetBowlContentController() : nullptr;
    // Without contents the target is the object's own position: the distance is 0 and the sequence
    // goes on without a visible dip.
    m_TargetPosition = contents != nullptr ? contents->GetBottomPosition() : ObjectTransform().Position();
    const float distance = glm::distance(ObjectTransform().Position(), m_TargetPosition);
    MoveTo(m_TargetPosition, m_DippingAngle, MoveDuration(distance), &DippingController::OnDipInCompleted);
}

void DippingController::OnDipInCompleted(SceneObject& object) {
    // Observers are told while the state is still DIP_IN; the next line already starts the way
    // out.
    NotifyObservers(eDippingEvent::DIP_COMPLETED);
    UpdateToNextState();
    if (m_DippedSFX) {
        AudioManager::Instance().PlaySFX(m_DippedSFX);
    }
}

void DippingController::DipOut() {
    // The way out ends at the bowl's anchor, or where the object is if there is none.
    m_TargetPosition = m_BowlAnchor ? m_BowlAnchor->Position() : ObjectTransform().Position();
    const float distance = glm::distance(ObjectTransform().Position(), m_TargetPosition);
    MoveTo(m_TargetPosition, m_DippingAngle, MoveDuration(distance), &DippingController::OnDipOutCompleted);
}

void DippingController::OnDipOutCompleted(SceneObject& object) {
    // Back to the depth stored before the drag moved the object to another one.
    SetObjectZ(m_InitialPosition.z);
    UpdateToNextState();
}

void DippingController::MoveToDropAnchor() {
    const float distance = glm::distance(ObjectTransform().Position(), m_InitialPosition);
    // The stored angles are restored along with the position, undoing the tilt of the dip.
    MoveTo(m_InitialPosition, m_InitialAngles, MoveDuration(distance), &DippingController::OnMovedToDropAnchor);
}

void DippingController::OnMovedToDropAnchor(SceneObject& object) {
    ObjectTransform().SetPosition(m_InitialPosition);
    // Three ways on from here: a hiding item ends in NONE without notifying anyone, a dipped one
    // completes the sequence, and any other, such as one released outside the zone, becomes
    // draggable again.
    if (IsItemHiding()) {
        SetStateDirectly(State::NONE);
        return;
    }
    if (IsItemDipped()) {
        OnDippingSequenceCompleted();
        return;
    }
    if (m_TouchableObject) {
        // Active again before BACK_TO_IDLE is sent, so observers find an object that can be
        // touched.
        m_TouchableObject->SetIsActive(true);
    }
    NotifyObservers(eDippingEvent::BACK_TO_IDLE);
    UpdateToNextState();
    InactivityManager::Instance().StartInactivityObject();
}

void DippingController::OnDippingSequenceCompleted() {
    // NONE is entered before the notification, so an observer that asks IsReadyToExit gets true.
    UpdateToNextState(State::NONE);
    NotifyObservers(eDippingEvent::DIP_SEQUENCE_COMPLETED);
    if (m_SequenceEndedSFX) {
        AudioManager::Instance().PlaySFX(m_SequenceEndedSFX);
    }
}

void DippingController::OnAnimationSequenceFinished() {
    if (!m_IsMultiComponent) {
        UpdateToNextState(IsItemHiding() ? State::NONE : State::EXIT);
        return;
    }
    SetObjectZ(m_InitialPosition.z);
    // This move takes the fixed m_AnimationTime, whatever the distance, unlike the moves around
    // the bowl.
    MoveTo(m_InitialPosition, m_InitialAngles, m_AnimationTime, &DippingController::OnTransitionEnded);
}

void DippingController::OnTransitionEnded(SceneObject& object) {
    if (IsItemHiding()) {
        UpdateToNextState(State::NONE);
    } else {
        // From NONE, where a completed dip leaves the controller, this leads to IDLE and the
        // object can be dragged again.
        UpdateToNextState();
    }
}

void DippingController::OnAnimationSequenceCompleted() {
    SetStateDirectly(State::NONE);
}

// The recipe item that carries this controller.

bool DippingController::IsItemHiding() const {
    const auto* item = Owner().GetComponent<RecipeItem>();
    // An owner without a recipe item counts as not hiding.
    return item != nullptr && item->MarkedAsHiding();
}

bool DippingController::IsItemDipped() const {
    // The cast gives null both for a missing item and for one that cannot be dipped, and either
    // counts as not dipped.
    const auto* dippable = dynamic_cast<const IDippable*>(Owner().GetComponent<RecipeItem>());
    return dippable != nullptr && dippable->IsDipped();
}
