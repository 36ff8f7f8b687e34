/*
 * Tests ground for walking and edits a chain of points, keeping the vector, the points' links to
 * each other and the object pools in step. AddPoint and RemovePoint do the linking, and the larger
 * edits build on them. Appending and rebuilding copy positions into new points, so the source can
 * be emptied without harm to the result. A path must be owned by a shared_ptr, because it hands
 * out handles to itself.
 */
#include "worldmap/path/path.h"

#include "engine/math/math.h"
#include "worldmap/entities/components/solid_object.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/path/path_builder.h"
#include "worldmap/screen/world_map_manager.h"

#include <algorithm>

namespace {

constexpr float LONGEST_SHORTCUT = 100.0f;
constexpr float PROBE_SPACING = 10.0f;

float PlanarDistance(Vector2 a, Vector2 b) {
    return glm::distance(a, b);
}

bool IsShortcut(Vector3 from, Vector3 to) {
    const float distance = PlanarDistance(from, to);
    // A gap of 45 gives a precision of 5, so the start and 5 further positions are probed, 7.5
    // apart.
    return distance < LONGEST_SHORTCUT && Path::IsWalkable(from, to, Math::CeilToInt(distance / PROBE_SPACING));
}

} // namespace

bool Path::IsPositionWalkable(Vector3 position) {
    const Ref<WorldMapManager> map = WorldMapManager::Instance();
    return map->IsPositionInMap(position) &&
           EntityManager::Instance()->GetOverlapingComponentByType<SolidObject>(position) == nullptr;
}

bool Path::IsWalkable(Vector3 p1, Vector3 p2, int precision) {
    for (int probe = 0; probe <= precision; ++probe) {
        // Dividing by precision + 1 keeps the last probe short of p2, and lets a precision of 0
        // test p1 alone.
        if (!IsPositionWalkable(Math::Lerp(p1, p2, static_cast<float>(probe) / static_cast<float>(precision + 1)))) {
            return false;
        }
    }
    return true;
}

float Path::GetPathLength() const {
    float length = 0.0f;
    for (size_t index = 0; index + 1 < m_Points.size(); ++index) {
        length += StretchLength(index);
    }
    return length;
}

void Path::AddPoint(const PointPtr& point) {
    // Read before the push, or the point would be linked to itself.
    if (const PointPtr last = LastPoint()) {
        last->m_NextPoint = point;
        point->m_PreviousPoint = last;
    }
    point->m_ParentPath = weak_from_this();
    m_Points.push_back(point);
    if (m_AutoDeletePoints) {
        point->OnPointReached.Add(this, &Path::AutoDeletePoint);
    }
}

void Path::AppendPath(Path& path, bool recyclePath) {
    // The count is taken once, so a path appended to itself is doubled instead of growing without
    // end.
    for (size_t index = 0, count = path.m_Points.size(); index < count; ++index) {
        AddPoint(PathBuilder::GetNewPoint(path.m_Points[index]->Position()));
    }
    if (recyclePath) {
        path.CleanUp();
        path.CheckAutoDeletePath();
    }
}

void Path::SmoothPath(size_t startIndex) {
    // An index with fewer than two points from it to the end falls back to 0: of 5 points, 3 is
    // kept but 4 smooths the whole path.
    size_t anchor = startIndex + 2 <= m_Points.size() ? startIndex : 0;
    while (anchor + 2 < m_Points.size()) {
        if (IsShortcut(m_Points[anchor]->Position(), m_Points[anchor + 2]->Position())) {
            // The anchor stays and is tried against the next point, so one anchor can drop several
            // points in a row.
            RemovePoint(anchor + 1);
        } else {
            ++anchor;
        }
    }
}

PathPtr Path::RebuildPath(float distanceBetweenPoints) {
    PathPtr rebuilt = PathBuilder::GetNewPath();
    if (m_Points.empty()) {
        return rebuilt;
    }
    const float length = GetPathLength();
    // The spacing shrinks to fit: a length of 25 at 10 gives 3 steps of about 8.33. A spacing of 0
    // or less gives just the two ends.
    const int steps = distanceBetweenPoints > 0.0f ? Math::CeilToInt(length / distanceBetweenPoints) : 1;
    rebuilt->AddPoint(PathBuilder::GetNewPoint(FirstPoint()->Position()));

    size_t stretch = 0;
    float walked = 0.0f;
    for (int step = 1; step < steps; ++step) {
        const float wanted = length * static_cast<float>(step) / static_cast<float>(steps);
        // Moves on to the stretch that holds the wanted distance; the bound keeps stretch + 1 a
        // valid index even if rounding overshoots the end.
        while (stretch + 2 < m_Points.size() && wanted > walked + StretchLength(stretch)) {
            walked += StretchLength(stretch++);
        }
        // With stretches of 10 and 20 and 3 steps, the wanted 20 lies on the second stretch, where
        // walked is 10, so along is 0.5.
        const float along = Math::InverseLerp(walked, walked + StretchLength(stretch), wanted);
        rebuilt->AddPoint(PathBuilder::GetNewPoint(
            Math::Lerp(m_Points[stretch]->Position(), m_Points[stretch + 1]->Position(), along)));
    }

    rebuilt->AddPoint(PathBuilder::GetNewPoint(LastPoint()->Position()));
    // The old points are read up to here, so they are recycled last.
    CleanUp();
    CheckAutoDeletePath();
    return rebuilt;
}

void Path::RebuildSegment(size_t startIndex, float distanceBetweenPoints) {
    const PathPtr segment = GetPathSegment(startIndex);
    // Not CutPathSegment: a path that is empty only for this moment must not recycle itself.
    RemoveFrom(startIndex);
    // Auto-delete sends both helper paths back to their pool once emptied: this one by
    // RebuildPath, the rebuilt one by AppendPath.
    segment->SetAutoDeletePath(true);
    segment->SmoothPath(0);
    const PathPtr rebuilt = segment->RebuildPath(distanceBetweenPoints);
    rebuilt->SetAutoDeletePath(true);
    AppendPath(*rebuilt, true);
}

PathPtr Path::GetPathSegment(size_t startIndex) const {
    PathPtr segment = PathBuilder::GetNewPath();
    for (size_t index = startIndex; index < m_Points.size(); ++index) {
        segment->AddPoint(PathBuilder::GetNewPoint(m_Points[index]->Position()));
    }
    return segment;
}

void Path::DeletePathSegment(size_t startIndex) {
    RemoveFrom(startIndex);
    CheckAutoDeletePath();
}

PathPtr Path::CutPathSegment(size_t startIndex) {
    PathPtr segment = GetPathSegment(startIndex);
    // Deleting follows the copy, as it takes the points away. Cutting from 0 empties the path,
    // which recycles it if auto-delete is on.
    DeletePathSegment(startIndex);
    return segment;
}

void Path::AutoDeletePoint(Point& point) {
    // Indices shift as points leave, so the point is found by its address.
    const auto found = std::ranges::find(m_Points, &point, &PointPtr::get);
    if (found == m_Points.end()) {
        return;
    }
    RemovePoint(found - m_Points.begin());
    CheckAutoDeletePath();
}

void Path::CheckAutoDeletePath() {
    if (m_AutoDeletePath && m_Points.empty()) {
        // Recycling runs CleanUp, so a path emptied point by point calls m_OnCleanUp here.
        FactoryManager::Instance().Recycle(shared_from_this());
    }
}

void Path::CleanUp() {
    // The points are moved out first, so whatever their clean-up sets off finds the path already
    // empty.
    for (PointPtr& point : std::exchange(m_Points, {})) {
        FactoryManager::Instance().Recycle(std::move(point));
    }
    // The member is cleared before the call, so a new callback set from inside it is kept.
    std::exchange(m_OnCleanUp, nullptr)();
}

float Path::StretchLength(size_t index) const {
    return PlanarDistance(m_Points[index]->Position(), m_Points[index + 1]->Position());
}

void Path::RemovePoint(size_t index) {
    // This handle keeps the point alive after the erase, while its neighbours are joined to each
    // other.
    PointPtr point = m_Points[index];
    m_Points.erase(m_Points.begin() + static_cast<std::ptrdiff_t>(index));
    if (const PointPtr previous = point->PreviousPoint()) {
        previous->m_NextPoint = point->m_NextPoint;
    }
    if (const PointPtr next = point->NextPoint()) {
        next->m_PreviousPoint = point->m_PreviousPoint;
    }
    // Comes last, because the point's CleanUp resets the links read above.
    FactoryManager::Instance().Recycle(std::move(point));
}

void Path::RemoveFrom(size_t startIndex) {
    while (m_Points.size() > startIndex) {
        RemovePoint(m_Points.size() - 1);
    }
}
