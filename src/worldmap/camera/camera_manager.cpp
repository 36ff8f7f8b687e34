/*
 * Registers the map's camera manager for the whole app and turns requests for camera moves into
 * state changes on the context. A request fills in the settings of the state concerned and makes
 * that state current; the context and the states do the moving.
 */
#include "worldmap/camera/camera_manager.h"

#include "engine/base/per_app.h"
#include "engine/scene/fields.h"
#include "worldmap/camera/states/follow_object_state.h"
#include "worldmap/camera/states/move_to_position_state.h"

namespace WorldMap::Camera {

Ref<CameraManager> CameraManager::Instance() {
    return PerApp<Ref<CameraManager>>::Get();
}

void CameraManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Context", m_Context, Required);
    fields.Add("m_Camera", m_Camera, Required);
}

void CameraManager::Initialize() {
    m_Context->SetCurrentState(eStateId::LOADING_STATE);
}

void CameraManager::MoveToPosition(Vector3 position, std::optional<float> speed, std::optional<float> zoom,
                                   Callback<> onComplete) {
    auto& move = m_Context->StateAs<MoveToPositionState>(eStateId::MOVETOPOSITION_STATE);
    // The target goes in before the state change, because a move that is already running is begun
    // again at once by that change.
    move.SetTargetPosition(position);
    if (speed) {
        move.SetMoveSpeed(*speed);
    }
    if (zoom) {
        move.SetTargetZoomRatio(*zoom);
    }
    // Assigned even when empty, so a move that replaces another also drops the callback the
    // earlier one still held.
    move.m_OnMovementDone = std::move(onComplete);
    m_Context->SetCurrentState(eStateId::MOVETOPOSITION_STATE);
}

void CameraManager::FollowObject(SceneObject& target) {
    m_Context->SetCurrentState(eStateId::FOLLOWOBJECT_STATE);
    m_Context->StateAs<FollowObjectState>(eStateId::FOLLOWOBJECT_STATE).SetTarget(&target);
}

bool CameraManager::IsMovingWithCallback() const {
    // The cast also accepts derived states, so a running CameraSequenceState with a callback
    // counts too.
    const auto* move = dynamic_cast<MoveToPositionState*>(m_Context->CurrentState());
    return move != nullptr && move->m_OnMovementDone;
}

void CameraManager::OnCreate() {
    PerApp<Ref<CameraManager>>::Get() = this;
}

} // namespace WorldMap::Camera
