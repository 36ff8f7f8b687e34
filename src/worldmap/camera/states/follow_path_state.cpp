/*
 * Starts the camera's mover towards the path's first point and finishes at the mover's next stop.
 */
#include "worldmap/camera/states/follow_path_state.h"

#include "worldmap/entities/movement/move_to_point.h"

void FollowPathState::OnBegin() {
    CameraState::OnBegin();
    m_MoveToPoint = MapCamera().GetComponent<MoveToPoint>();
    m_MoveToPoint->SetTargetPoint(m_PathToFollow->FirstPoint());
    m_MoveToPoint->OnEntityStop.Add(this, &FollowPathState::OnCameraStop);
}

void FollowPathState::OnCameraStop(Entity& /*entity*/) {
    // Unsubscribes first, so that a later stop of the same mover does not complete the state
    // again.
    m_MoveToPoint->OnEntityStop.Remove(this, &FollowPathState::OnCameraStop);
    m_IsDone = true;
    OnPathCompleted.Raise();
}
