#pragma once

#include "worldmap/path/point.h"

#include <vector>

enum class ePathDirection { FORWARD, BACKWARD };

/// The chain of points that a walking entity follows; PathBuilder makes them. Distances are in the plane.
class Path : public IRecyclable, public Referable, public std::enable_shared_from_this<Path> {
public:
    /// Called once, when the path is next cleaned up or recycled.
    Callback<> m_OnCleanUp;

    /// On the map and on no solid object.
    [[nodiscard]] static bool IsPositionWalkable(Vector3 position);
    /// Tests p1 and `precision` further, evenly spaced positions, but not p2.
    [[nodiscard]] static bool IsWalkable(Vector3 p1, Vector3 p2, int precision);

    [[nodiscard]] const std::vector<PointPtr>& Points() const { return m_Points; }
    [[nodiscard]] PointPtr FirstPoint() const { return m_Points.empty() ? nullptr : m_Points.front(); }
    [[nodiscard]] PointPtr LastPoint() const { return m_Points.empty() ? nullptr : m_Points.back(); }
    [[nodiscard]] float GetPathLength() const;

    /// The points added while it is on leave the path when they are reached.
    [[nodiscard]] bool AutoDeletePoints() const { return m_AutoDeletePoints; }
    void SetAutoDeletePoints(bool isOn) { m_AutoDeletePoints = isOn; }
    /// The path recycles itself when its last point has left.
    [[nodiscard]] bool AutoDeletePath() const { return m_AutoDeletePath; }
    void SetAutoDeletePath(bool isOn) { m_AutoDeletePath = isOn; }

    void AddPoint(const PointPtr& point);
    /// Appends copies of the other's points.
    void AppendPath(Path& path, bool recyclePath);

    /// Drops each middle point whose neighbours are close and have free ground between them.
    void SmoothPath(size_t startIndex);
    /// Gives an evenly spaced path with the same ends, and empties this one.
    [[nodiscard]] PathPtr RebuildPath(float distanceBetweenPoints);
    /// Smooths and evens out the tail.
    void RebuildSegment(size_t startIndex, float distanceBetweenPoints);

    // A segment runs from the index to the end.
    [[nodiscard]] PathPtr GetPathSegment(size_t startIndex) const;
    void DeletePathSegment(size_t startIndex);
    PathPtr CutPathSegment(size_t startIndex);

    void AutoDeletePoint(Point& point);
    void CheckAutoDeletePath();
    void CleanUp() override;

private:
    [[nodiscard]] float StretchLength(size_t index) const;
    void RemovePoint(size_t index);
    void RemoveFrom(size_t startIndex);

    std::vector<PointPtr> m_Points;
    bool m_AutoDeletePoints = false;
    bool m_AutoDeletePath = false;
};
