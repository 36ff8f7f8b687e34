#pragma once

#include "worldmap/grid/grid_path.h"

#include <optional>

namespace PathSearch {

/// The straight-line distance, which no route can beat.
[[nodiscard]] float FindEstimatedCost(const GridNode& currentNode, const GridNode& finalNode);
/// A shortest route, by A*. None when the goal cannot be reached, or is the start itself.
[[nodiscard]] std::optional<GridPath> FindPath(GridNode& startNode, GridNode& goalNode);

} // namespace PathSearch
