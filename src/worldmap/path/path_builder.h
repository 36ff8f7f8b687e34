#pragma once

#include "worldmap/path/path.h"

/// Makes walk paths, keeping their points on the map and off its solid objects.
namespace PathBuilder {

/// Told after each attempt whether the point was added, and to which path.
using TryAddPointHandler = Callback<bool, Path&>;

[[nodiscard]] PathPtr GetNewPath();
[[nodiscard]] PointPtr GetNewPoint(Vector3 position);

bool TryAddPoint(Vector3 position, Path& currentPath, const TryAddPointHandler& onTryAddPoint = {});
/// Adds a point at each step after the start, up to the end or the first blocked one. Gives how many it added.
int FillSpaceWithPoints(Vector3 startPosition, Vector3 endPosition, Path& path,
                        const TryAddPointHandler& onTryAddPoint = {});

/// A filled path begins one step after the first node.
[[nodiscard]] PathPtr BuildPath(const std::vector<Vector3>& nodes, bool isFillWithPoints = true);

template <class T, std::invocable<const T&> Converter>
[[nodiscard]] PathPtr BuildPath(const std::vector<T>& nodes, Converter converter) {
    std::vector<Vector3> positions;
    for (const T& node : nodes) {
        positions.push_back(converter(node));
    }
    return BuildPath(positions);
}

} // namespace PathBuilder
