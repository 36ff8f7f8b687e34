/*
 * Turns a route of nodes into a walk path, giving each planar position a z of 0 and leaving the
 * points to PathBuilder.
 */
#include "worldmap/grid/grid_path.h"

#include "worldmap/path/path_builder.h"

#include <algorithm>

void GridPath::ReversePath() {
    std::ranges::reverse(m_NodeList);
}

PathPtr GridPath::BuildPath(bool isFillWithPoints) const {
    std::vector<Vector3> positions;
    for (const Ref<GridNode>& node : m_NodeList) {
        positions.push_back(WithZ(node->Position(), 0.0f));
    }
    return PathBuilder::BuildPath(positions, isFillWithPoints);
}
