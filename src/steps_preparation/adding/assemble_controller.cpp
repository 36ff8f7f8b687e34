/*
 * Moves a dessert part to its assembled anchor in answer to touches, and tells observers when the
 * move starts and ends. Touches arrive through OnNotify from a BakingTouchableObject. A swipe is
 * judged on release and starts a tween; a drag starts the same tween at its first move and also
 * follows the finger until it is near enough to snap. Both ways end in OnAssemblingCompleted, and
 * only Reset clears the two state flags, so a part is assembled once between resets.
 */
#include "steps_preparation/adding/assemble_controller.h"

#include "audio/audio_manager.h"
#include "cooking/gestures/baking_touchable_object.h"
#include "engine/physics/colliders_3d.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "flow/animation/hints/hint_animation.h"

using TouchState = TouchableComponent::TouchableComponentState;

void AssembleController::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_TopLayer", m_TopLayer, Required);
    fields.Add("m_TopLayerSeparatedAnchor", m_TopLayerSeparatedAnchor, Required);
    fields.Add("m_TopLayerAssembledAnchor", m_TopLayerAssembledAnchor, Required);
    fields.Add("m_TouchableObject", m_TouchableObject);
    fields.Add("m_MoveDirection", m_MoveDirection);
    fields.Add("m_MoveType", m_MoveType);
    fields.Add("m_HintAnimation", m_HintAnimation);
    fields.Add("m_AssemblingCompleteSFX", m_AssemblingCompleteSFX);
    fields.Add("m_DragSnapThreshold", m_DragSnapThreshold);
    fields.Add("m_AssemblingType", m_AssemblingType);
    fields.Add("m_StartHintOnEnable", m_StartHintOnEnable);
    fields.AddMethod("Reset", this, &AssembleController::Reset);
}

void AssembleController::OnCreate() {
    StopHintAnimation();
}

void AssembleController::OnStart() {
    SubjectObserver::OnStart();
    // Measured once, at start: a later change of the part's size does not alter the swipe length
    // it needs. Without a BoxCollider the minimum stays 0 and MOVE_DISTANCE_THRESHOLD alone
    // applies.
    if (const auto* collider = Owner().GetComponent<BoxCollider>()) {
        m_DessertPartExtents = collider->WorldBounds().Extents();
        m_MinDessertPartExtents = std::min({m_DessertPartExtents.x, m_DessertPartExtents.y, m_DessertPartExtents.z});
    }
    // An assigned touchable comes first, then one on the same object; failing both, one is added,
    // so that there is something to observe.
    if (!m_TouchableObject) {
        m_TouchableObject = Owner().GetComponent<BakingTouchableObject>();
    }
    if (!m_TouchableObject) {
        m_TouchableObject = &Owner().AddComponent<BakingTouchableObject>();
    }
    m_TouchableObject->RegisterObserver(this);
}

void AssembleController::OnEnable() {
    // A part that is in place or on its way gets no hint when it is enabled again.
    if (m_StartHintOnEnable && !m_IsAssembled && !m_IsAssembling) {
        StartHintAnimation();
    }
}

void AssembleController::OnDisable() {
    StopHintAnimation();
}

void AssembleController::OnNotify(ISubject& sender, const Boxed& args) {
    SubjectObserver::OnNotify(sender, args);
    auto* touchable = dynamic_cast<BakingTouchableObject*>(&sender);
    const TouchState* state = args.TryAs<TouchState>();
    // A disabled controller ignores touches; AssemblingStepView relies on this to shut them out
    // once all its parts are in place.
    if (!IsEnabled() || touchable == nullptr || state == nullptr) {
        return;
    }
    const Vector3 position = touchable->LastTouchWorldPosition();
    switch (*state) {
    case TouchState::TouchBegan:
        OnTouchBegan(position);
        break;
    case TouchState::TouchMoved:
        OnTouchMoved(position);
        break;
    case TouchState::TouchEnded:
        OnTouchEnded(position);
        break;
    default:
        break;
    }
}

void AssembleController::Reset() {
    // Killed first, or a tween still running would pull the part away from its separated anchor
    // again and then complete it.
    m_AssemblingMove.Kill();
    m_TopLayer->GetTransform().SetPosition(m_TopLayerSeparatedAnchor->GetTransform().Position());
    m_IsAssembled = false;
    m_IsAssembling = false;
    SetTopLayerActive(true);
    StartHintAnimation();
}

void AssembleController::StartHintAnimation() {
    if (m_HintAnimation) {
        m_HintAnimation->StartAnimation();
    }
}

void AssembleController::StopHintAnimation() {
    if (m_HintAnimation) {
        m_HintAnimation->StopAnimation();
    }
}

// Switches the part's touch and collider together: off once it is in place, on again at Reset.
// Either component may be missing.
void AssembleController::SetTopLayerActive(bool isActive) {
    if (auto* touchable = m_TopLayer->GetComponent<BakingTouchableObject>()) {
        touchable->SetIsActive(isActive);
    }
    if (auto* collider = m_TopLayer->GetComponent<BoxCollider>()) {
        collider->SetEnabled(isActive);
    }
}

void AssembleController::SetPositionY(float y) {
    Transform& transform = GetTransform();
    Vector3 position = transform.Position();
    position.y = y;
    transform.SetPosition(position);
}

void AssembleController::OnTouchBegan(Vector3 position) {
    if (!m_IsAssembling) {
        // The point from which OnTouchEnded measures a swipe.
        m_LastTouchedPosition = position;
    }
}

void AssembleController::OnTouchEnded(Vector3 position) {
    // m_IsAssembling stays set after the part has arrived, so this also refuses swipes on an
    // assembled part.
    if (m_MoveType != eMoveType::SWIPE || m_IsAssembling || !IsSwipeAssembling(m_LastTouchedPosition, position)) {
        return;
    }
    m_IsAssembling = true;
    StartAssembling();
}

bool AssembleController::IsSwipeAssembling(Vector3 from, Vector3 to) const {
    const Vector2 swipe(to.x - from.x, to.y - from.y);
    // This check also keeps a swipe of zero length, which has no direction, away from normalize.
    if (glm::length(swipe) <= m_MinDessertPartExtents + MOVE_DISTANCE_THRESHOLD) {
        return false;
    }
    const Vector2 direction = glm::normalize(swipe);
    if (std::abs(direction.y) <= std::abs(direction.x)) {
        return false;
    }
    return m_MoveDirection == eMoveDirection::UP ? direction.y > 0.0f : direction.y < 0.0f;
}

void AssembleController::OnTouchMoved(Vector3 position) {
    // Tests m_IsAssembled and not m_IsAssembling, because the further moves of the same drag must
    // still reach FollowDrag.
    if (m_MoveType != eMoveType::DRAG || m_IsAssembled) {
        return;
    }
    if (!m_IsAssembling) {
        m_IsAssembling = true;
        StartAssembling();
    }
    FollowDrag(position.y);
    // FollowDrag may just have snapped the part into place, after which no motion update is due.
    if (!m_IsAssembled) {
        OnAssemblingUpdate();
    }
}

// Example for UP with separated at 40, assembled at 100 and a threshold of 5: a finger at 95 or
// above snaps to 100, one from 40 up to 95 sets the height directly, and one below 40 changes
// nothing. DOWN mirrors this.
void AssembleController::FollowDrag(float fingerY) {
    const float assembled = m_TopLayerAssembledAnchor->GetTransform().Position().y;
    const float separated = m_TopLayerSeparatedAnchor->GetTransform().Position().y;
    const bool isUp = m_MoveDirection == eMoveDirection::UP;
    const bool snaps = isUp ? fingerY >= assembled - m_DragSnapThreshold : fingerY <= assembled + m_DragSnapThreshold;
    if (snaps) {
        SetPositionY(assembled);
        OnAssemblingCompleted();
        return;
    }
    if (isUp ? fingerY >= separated : fingerY <= separated) {
        SetPositionY(fingerY);
    }
}

void AssembleController::StartAssembling() {
    // ASSEMBLING goes out before the tween is created, so it precedes the tween's update and
    // completion callbacks.
    NotifyObservers(eAssemblingEvent::ASSEMBLING);
    m_AssemblingMove =
        Tween::Move(m_TopLayer->GetTransform(), m_TopLayerAssembledAnchor->GetTransform().Position(), MOVEMENT_SPEED)
            .BySpeed()
            .Eased(eEase::InOutQuad)
            .WithTarget(*this)
            .OnUpdate({this, &AssembleController::OnAssemblingUpdate})
            .OnComplete({this, &AssembleController::OnAssemblingCompleted});
}

void AssembleController::OnAssemblingCompleted() {
    // A dragged part snaps while its own move runs on: it is assembled, and counted, once.
    if (m_IsAssembled) {
        return;
    }
    // Ends the tween that may still run after a snap, so that it cannot move the part again.
    m_AssemblingMove.Kill();
    // Set before the observers are told, so that a second call made while they react stops at the
    // check above.
    m_IsAssembled = true;
    SetTopLayerActive(false);
    NotifyObservers(eAssemblingEvent::ASSEMBLED);
    StopHintAnimation();
    // Parts that share a sound and finish close together play it once instead of on top of itself.
    if (m_AssemblingCompleteSFX && !AudioManager::Instance().IsSFXPlaying(m_AssemblingCompleteSFX)) {
        AudioManager::Instance().PlaySFX(m_AssemblingCompleteSFX);
    }
}
