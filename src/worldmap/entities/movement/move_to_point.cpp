/*
 * Walks an entity along linked points, one step a frame. FollowPath or SetTargetPoint gives the
 * target; OnUpdate waits for the delay, raises the start event and calls Step. On reaching a
 * point, Step calls Arrive, which picks the next point or ends the path, and that stops the mover
 * and recycles the path. Listeners may change the target on the way, so OnUpdate and Arrive look
 * at it again after raising events.
 */
#include "worldmap/entities/movement/move_to_point.h"

#include "core/pause/pause_manager.h"
#include "engine/math/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"

void MoveToPoint::Describe(Fields& fields) {
    MoveComponent::Describe(fields);
    fields.Add("m_DelayMoveTime", m_DelayMoveTime);
}

void MoveToPoint::SetTargetPoint(PointPtr point) {
    if (point) {
        // A null point leaves m_Path as it was, so the path of the last point reached stays alive.
        m_Path = point->ParentPath();
    }
    m_TargetPoint = std::move(point);
    m_IsFollowingPath = false;
}

void MoveToPoint::SetWaitForPoints(bool isWaiting) {
    m_WaitForPoints = isWaiting;
    if (isWaiting) {
        m_DelayTimer.Start();
    } else if (!m_TargetPoint) {
        Stop();
    }
    // When not waiting, the delay is skipped too, so a target that is already set is walked to on
    // the next update that is not paused.
    m_IgnoreDelay = !m_WaitForPoints;
}

void MoveToPoint::StartMove() {
    if (!IsStopped()) {
        Stop();
    }
}

void MoveToPoint::FollowPath(const PathPtr& path, PathEndReachedHandler onPathEndReached) {
    m_OnPathEndReached = std::move(onPathEndReached);
    SetWaitForPoints(true);
    SetTargetPoint(path->FirstPoint());
    // Must come last, because SetTargetPoint clears the flag, and without it the end of the path
    // would not be reported.
    m_IsFollowingPath = true;
}

void MoveToPoint::StopMovement() {
    // At the end of a path the target is already null, so the path is found through the last point
    // reached.
    const PointPtr onPath = m_TargetPoint ? m_TargetPoint : m_CurrentPoint;
    // Held in a local, as the members are cleared before the path is recycled.
    const PathPtr path = onPath ? onPath->ParentPath() : nullptr;
    m_Path = nullptr;
    m_TargetPoint = nullptr;
    m_CurrentPoint = nullptr;
    SetIsStopped(true);
    FactoryManager::Instance().Recycle(path);
}

void MoveToPoint::Stop() {
    // Listeners hear of the stop while the points are still set; only then are they cleared and
    // the path recycled.
    MoveComponent::Stop();
    StopMovement();
    m_IsFollowingPath = false;
}

void MoveToPoint::OnCreate() {
    m_DelayTimer.SetStartTime(m_DelayMoveTime);
}

void MoveToPoint::OnUpdate() {
    if (PauseManager::IsPaused() || PauseMovement()) {
        return;
    }
    m_DelayTimer.Update();
    if (!m_TargetPoint || !(m_DelayTimer.IsDone() || m_IgnoreDelay)) {
        return;
    }
    if (IsStopped()) {
        SetIsStopped(false);
        OnEntityStart.Raise(*TargetEntity());
        UpdateDirection();
    }
    // A listener may have stopped the movement at its very start.
    if (m_TargetPoint) {
        Step();
    }
}

void MoveToPoint::UpdateDirection() {
    if (m_TargetPoint) {
        // The angle is in degrees from the positive x axis: a way of (0, 5) gives 90, and (-5, 0)
        // gives 180.
        const Vector2 way = m_TargetPoint->Position() - TargetEntity()->GetTransform().Position();
        TargetEntity()->SetDirection(glm::degrees(std::atan2(way.y, way.x)));
    }
}

void MoveToPoint::Step() {
    Transform& pose = TargetEntity()->GetTransform();
    const Vector2 target = m_TargetPoint->Position();
    // At 150 units a second and a frame of 0.02 seconds the step is 3 units. The equality test
    // below relies on the last step ending on the target and not past it.
    const Vector2 stepped = Math::MoveTowards(Vector2(pose.Position()), target, m_Speed * Time::Delta());
    pose.SetPosition(WithZ(stepped, 0.0f));
    // Read back through a scaled parent, the position might never equal the target.
    if (stepped == target) {
        Arrive();
    }
}

void MoveToPoint::Arrive() {
    // Each of the two events may stop the mover or send it elsewhere.
    const PointPtr reached = m_TargetPoint;
    OnPointReached.Raise(*reached);
    if (m_TargetPoint != reached) {
        return;
    }
    // Read before OnEntityArrived, so the walk goes on to the neighbour the point had before its
    // listeners ran.
    PointPtr next = PathDirection() == ePathDirection::BACKWARD ? reached->PreviousPoint() : reached->NextPoint();
    m_CurrentPoint = reached;
    reached->OnEntityArrived(*TargetEntity());
    if (m_TargetPoint != reached) {
        return;
    }
    if (!reached->ParentPath()) {
        m_CurrentPoint = nullptr;
    }

    m_TargetPoint = std::move(next);
    if (m_TargetPoint) {
        UpdateDirection();
    } else {
        EndPath();
    }
}

void MoveToPoint::EndPath() {
    m_IgnoreDelay = false;
    m_DelayTimer.Restart();
    if (m_IsFollowingPath) {
        // Runs before Stop, which then drops whatever path the mover holds.
        m_OnPathEndReached();
    }
    Stop();
}
