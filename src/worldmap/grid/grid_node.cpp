/*
 * Keeps a node's outgoing links free of duplicates, telling nodes apart by address and not by
 * position. Each link runs one way, so joining two nodes both ways takes an AddConnection on each.
 */
#include "worldmap/grid/grid_node.h"

#include <algorithm>

GridConnection::GridConnection(GridNode& from, GridNode& to)
    : m_StartingNode(&from), m_EndNode(&to), m_Cost(glm::distance(from.Position(), to.Position())) {}

bool GridNode::IsNodeAlreadyConnected(const GridNode& node) const {
    return std::ranges::any_of(m_Connections, [&](const GridConnection& link) { return &link.ToNode() == &node; });
}

void GridNode::AddConnection(GridNode& node) {
    if (!IsNodeAlreadyConnected(node)) {
        m_Connections.emplace_back(*this, node);
    }
}

void GridNode::RemoveConnectionNode(const GridNode& node) {
    std::erase_if(m_Connections, [&](const GridConnection& link) { return &link.ToNode() == &node; });
}
