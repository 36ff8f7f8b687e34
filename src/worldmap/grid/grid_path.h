#pragma once

#include "worldmap/grid/grid_node.h"
#include "worldmap/path/point.h"

#include <string>

/// A route over the grid, from its start to its goal.
class GridPath {
public:
    [[nodiscard]] const std::vector<Ref<GridNode>>& Nodes() const { return m_NodeList; }
    [[nodiscard]] int NodeCount() const { return static_cast<int>(m_NodeList.size()); }
    /// The location it leads to, if it is for one.
    [[nodiscard]] const std::string& Destination() const { return m_Destination; }
    void SetDestination(std::string destination) { m_Destination = std::move(destination); }

    void AddNode(GridNode& node) { m_NodeList.emplace_back(&node); }
    void ReversePath();
    [[nodiscard]] PathPtr BuildPath(bool isFillWithPoints) const;

private:
    std::vector<Ref<GridNode>> m_NodeList;
    std::string m_Destination;
};
