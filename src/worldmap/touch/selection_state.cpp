/*
 * Decides what a touch on the map becomes. A finger coming down selects a walker under it and
 * drops its old path; moving past the threshold leads on to drawing a path if the touched entity
 * has a mover, or to dragging the camera if not; lifting over the same touchable counts as a
 * press. While a target entity is set, the update eases the camera toward it, and derived classes
 * can change when that happens and how walkers are selected and released.
 */
#include "worldmap/touch/selection_state.h"

#include "engine/math/math.h"
#include "engine/scene/frame.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/entities/components/touchable.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/entities/movement/move_to_point.h"
#include "worldmap/entities/walking/dynamic_entity.h"
#include "worldmap/entities/walking/dynamic_entity_context.h"
#include "worldmap/entities/walking/dynamic_entity_states.h"
#include "worldmap/touch/camera_drag_state.h"
#include "worldmap/touch/path_state.h"
#include "worldmap/touch/touch_manager.h"

using WorldMap::Touch::eStateId;

namespace {

void DropPath(MoveToPoint& mover) {
    if (const PointPtr target = mover.TargetPoint()) {
        FactoryManager::Instance().Recycle(target->ParentPath());
        mover.SetTargetPoint(nullptr);
    }
}

} // namespace

void SelectionState::UpdateState() {
    // The camera moves when just one of the two is true: a target worth following with the flag
    // off, or another target with the flag on.
    if (!m_TargetEntity || ShouldCameraFollowEntity(m_TargetEntity) == m_ShouldMoveCameraToCharacter) {
        return;
    }
    Vector3& lookAt = MapCameraContext().m_WorldLookAtPosition;
    const Vector3 target = m_TargetEntity->GetTransform().Position();
    const float distance = glm::distance(Vector2(lookAt), Vector2(target));
    // The step is a share of the remaining distance, so the camera slows as it comes near. At zero
    // distance there may be no direction to normalise, and the target is taken over directly.
    if (distance > 0.0f) {
        lookAt -= glm::normalize(lookAt - target) * distance * CAMERA_SPEED_MODIFIER * Time::Delta();
    } else {
        lookAt = target;
    }
}

void SelectionState::OnTouchBegan(const TouchEvent& touchEvent) {
    // Without a target the update leaves the camera alone, so it does not drift under a finger
    // that has just come down.
    m_TargetEntity = nullptr;
    Touchable* touchable = TouchableUnder(touchEvent);
    m_TouchContext->SetCurrentTouchable(touchable);
    m_TouchContext->SetSendThresholdEvent(true);
    if (touchable != nullptr) {
        m_TouchContext->SetLastTouchable(touchable);
    }
    if (TouchedWalkerContext() != nullptr) {
        SetSelectedState();
    }

    const auto manager = WorldMap::Touch::TouchManager::Instance();
    if (MoveToPoint* mover = TouchedMover()) {
        DropPath(*mover);
        m_TouchContext->SetTouchThreshold(manager->EntityDragThreshold());
    } else {
        m_TouchContext->SetTouchThreshold(manager->CameraDragThreshold());
    }
}

void SelectionState::OnMoveThresholdExceeded(Vector3 lastWorldPosition, Vector3 newWorldPosition) {
    m_TargetEntity = TouchedEntity();
    if (TouchedMover() == nullptr) {
        if (auto* drag = dynamic_cast<CameraDragState*>(m_TouchContext->GetState(eStateId::CAMERADRAG_STATE))) {
            drag->TakeOverFinger(lastWorldPosition, newWorldPosition);
        }
        FinishWith(eStateId::CAMERADRAG_STATE);
        return;
    }
    // PathState reads this position in its OnBegin, so it must be set before the state changes.
    PathState::Of(*m_TouchContext).SetFirstPointPosition(newWorldPosition);
    FinishWith(eStateId::PATH_STATE);
}

void SelectionState::OnTouchEnded(const TouchEvent& touchEvent) {
    Touchable* touchable = m_TouchContext->CurrentTouchable();
    if (touchable != nullptr && touchable == TouchableUnder(touchEvent)) {
        touchable->OnPressed(touchEvent);
        const DynamicEntityContext* walker = TouchedWalkerContext();
        // OnPressed may have put the walker into another state, and only one that is still
        // selected is released here.
        if (walker != nullptr && dynamic_cast<DynamicEntitySelectedState*>(walker->CurrentState()) != nullptr) {
            SetUnSelectedState();
        }
    }
    m_TouchContext->SetCurrentTouchable(nullptr);
    FinishWith(eStateId::SELECTION_STATE);
}

void SelectionState::SetSelectedState() {
    TouchedWalkerContext()->SetCurrentState(eDynamicEntityStateId::SELECTED_STATE);
}

void SelectionState::SetUnSelectedState() {
    TouchedWalkerContext()->SetCurrentState(eDynamicEntityStateId::IDLE_STATE);
}

DynamicEntityContext* SelectionState::TouchedWalkerContext() const {
    const auto* walker = dynamic_cast<DynamicEntity*>(TouchedEntity());
    return walker != nullptr ? &walker->GetDynamicEntityContext() : nullptr;
}
