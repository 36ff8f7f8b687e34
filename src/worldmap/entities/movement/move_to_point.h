#pragma once

#include "core/timing/timer.h"
#include "worldmap/entities/movement/move_component.h"

/// Walks its entity from point to point at a constant speed, facing the next one.
class MoveToPoint : public MoveComponent {
public:
    using PathEndReachedHandler = Callback<>;

    /// Raised before the point's own event.
    PointCallback OnPointReached;

    void Describe(Fields& fields) override;

    [[nodiscard]] const PointPtr& TargetPoint() const { return m_TargetPoint; }
    /// For a path that is still being drawn: its end is not reported.
    void SetTargetPoint(PointPtr point);
    /// The last point reached, while it is still part of its path.
    [[nodiscard]] const PointPtr& CurrentPoint() const { return m_CurrentPoint; }
    void SetCurrentPoint(PointPtr point) { m_CurrentPoint = std::move(point); }
    [[nodiscard]] bool WaitForPoints() const { return m_WaitForPoints; }
    /// On, it starts the delay; off, it stops a mover that has nowhere to go.
    void SetWaitForPoints(bool isWaiting);
    void SetIgnoreDelay(bool isIgnored) { m_IgnoreDelay = isIgnored; }
    [[nodiscard]] bool IsFollowingPath() const { return m_IsFollowingPath; }

    /// Makes way for a new path, by stopping a movement that is under way.
    void StartMove();
    virtual void FollowPath(const PathPtr& path, PathEndReachedHandler onPathEndReached);
    /// Recycles the path and raises nothing.
    virtual void StopMovement();
    void Stop() override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

    virtual void UpdateDirection();

private:
    void Step();
    void Arrive();
    void EndPath();

    /// Keeps the points' path alive for as long as it is walked.
    PathPtr m_Path;
    PointPtr m_TargetPoint;
    PointPtr m_CurrentPoint;
    bool m_WaitForPoints = false;
    float m_DelayMoveTime = 0.0f;
    Timer m_DelayTimer;
    bool m_IgnoreDelay = false;
    bool m_IsFollowingPath = false;
    PathEndReachedHandler m_OnPathEndReached;
};
