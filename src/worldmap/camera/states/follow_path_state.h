/*
 * Declares the camera state that hands a path's first point to the mover and finishes when the
 * mover stops.
 */
#pragma once

#include "worldmap/camera/states/camera_state.h"
#include "worldmap/path/path.h"

class Entity;
class MoveToPoint;

/// Sends the mover on the camera's object along a path.
class FollowPathState : public CameraState {
public:
    Event<> OnPathCompleted;

    void OnBegin() override;

    [[nodiscard]] const PathPtr& PathToFollow() const { return m_PathToFollow; }
    void SetPathToFollow(PathPtr path) { m_PathToFollow = std::move(path); }

protected:
    virtual void OnCameraStop(Entity& entity);

private:
    // Starts as a default path, not as null, because OnBegin dereferences it without a check.
    PathPtr m_PathToFollow = std::make_shared<Path>();
    Ref<MoveToPoint> m_MoveToPoint;
};
