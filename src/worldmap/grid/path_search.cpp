/*
 * Searches the node graph with A*, following the one-way links. FindPath keeps one record per node
 * and a queue ordered by cost so far plus estimate. A node whose route improves is queued again,
 * not moved. TraceBack then follows the records from the goal to the start, whose previous node is
 * null.
 */
#include "worldmap/grid/path_search.h"

#include <map>
#include <unordered_map>

namespace PathSearch {
namespace {

/// The best route to a node that is known so far.
struct NodeRecord {
    GridNode* m_PreviousNode = nullptr;
    float m_CostSoFar = 0.0f;
};

struct OpenNode {
    GridNode* m_CurrentNode;
    float m_CostSoFar;
};

using Records = std::unordered_map<GridNode*, NodeRecord>;

GridPath TraceBack(const Records& records, GridNode& goalNode) {
    GridPath path;
    for (GridNode* node = &goalNode; node != nullptr; node = records.at(node).m_PreviousNode) {
        path.AddNode(*node);
    }
    path.ReversePath();
    return path;
}

} // namespace

float FindEstimatedCost(const GridNode& currentNode, const GridNode& finalNode) {
    return glm::distance(currentNode.Position(), finalNode.Position());
}

std::optional<GridPath> FindPath(GridNode& startNode, GridNode& goalNode) {
    if (&startNode == &goalNode) {
        return std::nullopt;
    }
    Records records{{&startNode, {}}};
    // By estimated total cost; among equals, the latest comes first.
    std::multimap<float, OpenNode> open{{0.0f, {&startNode, 0.0f}}};
    while (!open.empty()) {
        const OpenNode current = open.extract(open.begin()).mapped();
        // A node queued at cost 9 and later at 7 has 7 on record, so its older entry is skipped
        // here.
        if (current.m_CostSoFar > records.at(current.m_CurrentNode).m_CostSoFar) {
            continue;
        }
        // The goal counts when it is taken out, not when it is first reached: a cheaper route to
        // it may still be waiting in the queue.
        if (current.m_CurrentNode == &goalNode) {
            return TraceBack(records, goalNode);
        }
        for (const GridConnection& link : current.m_CurrentNode->GridConnections()) {
            GridNode& neighbour = link.ToNode();
            const float cost = current.m_CostSoFar + link.Cost();
            const auto [known, isNew] = records.try_emplace(&neighbour);
            if (isNew || cost < known->second.m_CostSoFar) {
                known->second = {current.m_CurrentNode, cost};
                const float estimate = cost + FindEstimatedCost(neighbour, goalNode);
                // The lower bound as hint puts the entry in front of its equals.
                open.emplace_hint(open.lower_bound(estimate), estimate, OpenNode{&neighbour, cost});
            }
        }
    }
    return std::nullopt;
}

} // namespace PathSearch
