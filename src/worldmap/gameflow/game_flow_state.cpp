/*
 * Ties each state of the game flow to its id from the scene and to the flow's context, and gives
 * the states shared ways to steer the map's touch and camera states. Camera requests go through
 * one move state, which is filled in first and then made current.
 */
#include "worldmap/gameflow/game_flow_state.h"

#include "engine/scene/fields.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/camera/memory/session_persistent_camera.h"
#include "worldmap/camera/states/move_to_position_state.h"
#include "worldmap/touch/touch_manager.h"
#include "worldmap/tutorial/ftux_controller.h"

void GameFlowState::Describe(Fields& fields) {
    State::Describe(fields);
    fields.Add("m_GameFlowStateId", m_GameFlowStateId);
}

void GameFlowState::AssignContext(Context& context) {
    State::AssignContext(context);
    // Null if the state is placed in a context of another type.
    m_GameFlowContext = dynamic_cast<GameFlowContext*>(&context);
    m_StateId = m_GameFlowStateId;
}

void GameFlowState::OnCreate() {
    State::OnCreate();
    m_StateId = m_GameFlowStateId;
}

void GameFlowState::OnStart() {
    State::OnStart();
    m_GameFlowContext = dynamic_cast<GameFlowContext*>(CurrentContext());
}

void GameFlowState::SetTouchState(std::string_view touchStateId) {
    // Without a touch manager the request is dropped.
    if (const Ref<WorldMap::Touch::TouchManager> touch = WorldMap::Touch::TouchManager::Instance()) {
        touch->Context().SetCurrentState(touchStateId);
    }
}

bool GameFlowState::IsCameraReserved() {
    return SessionPersistentCamera::IsHandlingCamera() || FTUXController::IsActive();
}

CameraContext& GameFlowState::MapCameraContext() {
    return WorldMap::Camera::CameraManager::Instance()->Context();
}

MoveToPositionState& GameFlowState::MoveState() {
    return MapCameraContext().StateAs<MoveToPositionState>(WorldMap::Camera::eStateId::MOVETOPOSITION_STATE);
}

void GameFlowState::RequestCameraMove(std::optional<Vector3> position, std::optional<float> zoomRatio, float speed) {
    MoveToPositionState& move = MoveState();
    // With no position the target is the point already looked at, so a request with a zoom ratio
    // alone zooms on the spot. With a position and no ratio the camera travels and KEEP_ZOOM is
    // passed on.
    move.SetTargetPosition(position.value_or(MapCameraContext().m_WorldLookAtPosition));
    move.SetTargetZoomRatio(zoomRatio.value_or(MoveToPositionState::KEEP_ZOOM));
    move.SetMoveSpeed(speed);
    MapCameraContext().SetCurrentState(WorldMap::Camera::eStateId::MOVETOPOSITION_STATE);
}
