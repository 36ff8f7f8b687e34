/*
 * Supplies pooled paths and points, and lays points along a list of positions. When filling,
 * BuildPath passes each pair of neighbouring nodes to FillSpaceWithPoints, which fills a temporary
 * path and appends copies of its points to the real one. Without filling, the nodes go in with no
 * test of the ground.
 */
#include "worldmap/path/path_builder.h"

#include "engine/base/log.h"
#include "worldmap/touch/touch_manager.h"

namespace PathBuilder {
namespace {

void FillStretch(Vector2 from, Vector3 end, Path& stretch, const TryAddPointHandler& onTryAddPoint) {
    const float step = WorldMap::Touch::TouchManager::Instance()->EntityDragThreshold();
    // With a step of 20 and 50 to go, points land at 20 and 40, and the end closes the last 10. A
    // step of 0 or less tries the end alone.
    while (step > 0.0f && glm::distance(from, Vector2(end)) > step) {
        from += glm::normalize(Vector2(end) - from) * step;
        if (!TryAddPoint(WithZ(from, 0.0f), stretch, onTryAddPoint)) {
            return;
        }
    }
    TryAddPoint(end, stretch, onTryAddPoint);
}

} // namespace

PathPtr GetNewPath() {
    PathPtr path = FactoryManager::Instance().GetObject<Path>();
    // A stale holder may have added to it after it was recycled.
    path->CleanUp();
    // CleanUp leaves these flags as the last user set them, so they are reset here.
    path->SetAutoDeletePoints(false);
    path->SetAutoDeletePath(false);
    return path;
}

PointPtr GetNewPoint(Vector3 position) {
    PointPtr point = FactoryManager::Instance().GetObject<Point>();
    point->SetPosition(position);
    return point;
}

bool TryAddPoint(Vector3 position, Path& currentPath, const TryAddPointHandler& onTryAddPoint) {
    const bool isFree = Path::IsPositionWalkable(position);
    if (isFree) {
        currentPath.AddPoint(GetNewPoint(position));
    }
    onTryAddPoint(isFree, currentPath);
    return isFree;
}

int FillSpaceWithPoints(Vector3 startPosition, Vector3 endPosition, Path& path,
                        const TryAddPointHandler& onTryAddPoint) {
    const PathPtr stretch = GetNewPath();
    stretch->SetAutoDeletePath(true);
    FillStretch(startPosition, endPosition, *stretch, onTryAddPoint);
    // Counted before the append, which empties the stretch and sends it back to its pool.
    const int count = static_cast<int>(stretch->Points().size());
    path.AppendPath(*stretch, true);
    return count;
}

PathPtr BuildPath(const std::vector<Vector3>& nodes, bool isFillWithPoints) {
    PathPtr path = GetNewPath();
    if (nodes.size() < 2) {
        Log::Error("Not enough nodes to build path!");
    } else if (isFillWithPoints) {
        for (size_t index = 1; index < nodes.size(); ++index) {
            FillSpaceWithPoints(nodes[index - 1], nodes[index], *path);
        }
    } else {
        for (const Vector3& node : nodes) {
            path->AddPoint(GetNewPoint(node));
        }
    }
    return path;
}

} // namespace PathBuilder
