#pragma once

#include "engine/base/ref.h"
#include "engine/math/vectors.h"

#include <vector>

class GridNode;

/// A one-way link, which costs its length.
class GridConnection {
public:
    GridConnection(GridNode& from, GridNode& to);

    [[nodiscard]] GridNode& FromNode() const { return *m_StartingNode; }
    [[nodiscard]] GridNode& ToNode() const { return *m_EndNode; }
    [[nodiscard]] float Cost() const { return m_Cost; }

private:
    Ref<GridNode> m_StartingNode;
    Ref<GridNode> m_EndNode;
    float m_Cost;
};

/// A place to stand on: a crossing of the walk grid, or a named location.
class GridNode : public Referable {
public:
    explicit GridNode(Vector2 position, Vector2Int cell = {}) : m_Position(position), m_Cell(cell) {}

    [[nodiscard]] Vector2 Position() const { return m_Position; }
    /// The column and the row; a location has none.
    [[nodiscard]] Vector2Int Cell() const { return m_Cell; }
    [[nodiscard]] bool IsNodeAvailable() const { return m_IsNodeAvailable; }
    void SetIsNodeAvailable(bool isAvailable) { m_IsNodeAvailable = isAvailable; }

    [[nodiscard]] const std::vector<GridConnection>& GridConnections() const { return m_Connections; }
    [[nodiscard]] bool IsNodeAlreadyConnected(const GridNode& node) const;
    void AddConnection(GridNode& node);
    void RemoveConnectionNode(const GridNode& node);
    void ClearAllConnections() { m_Connections.clear(); }

private:
    Vector2 m_Position;
    Vector2Int m_Cell;
    std::vector<GridConnection> m_Connections;
    bool m_IsNodeAvailable = true;
};
