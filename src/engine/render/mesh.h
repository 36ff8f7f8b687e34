#pragma once

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vectors.h"

#include <cstdint>
#include <vector>

/// Triangles in local space. Vertices without a texture coordinate read 0,0, and those without a colour are white.
class Mesh {
public:
    /// A rectangle that shows the part `uvs` of its texture.
    static Mesh Quad(const Rect& area, const Rect& uvs = {0, 0, 1, 1});

    const std::vector<Vector3>& Vertices() const { return m_Vertices; }
    const std::vector<Vector2>& Uvs() const { return m_Uvs; }
    const std::vector<Color>& Colors() const { return m_Colors; }
    const std::vector<int>& Indices() const { return m_Indices; }
    /// Triangles over texels that are all opaque: where the material keeps them opaque, they are drawn without
    /// blending, and hide what lies behind them.
    const std::vector<int>& OpaqueIndices() const { return m_OpaqueIndices; }
    const Bounds& LocalBounds() const { return m_Bounds; }

    /// Also makes the bounds those of the vertices.
    void SetVertices(std::vector<Vector3> vertices);
    /// After the vertices: a sprite hugging its visible part keeps the bounds of its whole picture.
    void SetLocalBounds(const Bounds& bounds) { m_Bounds = bounds; }
    void SetUvs(std::vector<Vector2> uvs) { m_Uvs = std::move(uvs); }
    void SetColors(std::vector<Color> colors) { m_Colors = std::move(colors); }
    /// Gives every vertex the same colour.
    void SetColor(const Color& color) { m_Colors.assign(m_Vertices.size(), color); }
    /// Three for each triangle. A mesh whose indices point past its vertices is not drawn.
    void SetIndices(std::vector<int> indices);
    void SetOpaqueIndices(std::vector<int> indices);
    void Clear() { *this = Mesh(); }

    bool IsDrawable() const {
        return (!m_Indices.empty() || !m_OpaqueIndices.empty()) && m_HighestIndex < m_Vertices.size();
    }

private:
    std::vector<Vector3> m_Vertices;
    std::vector<Vector2> m_Uvs;
    std::vector<Color> m_Colors;
    std::vector<int> m_Indices;
    std::vector<int> m_OpaqueIndices;
    size_t m_HighestIndex = 0;
    Bounds m_Bounds;
};
