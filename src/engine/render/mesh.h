#pragma once

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vectors.h"

#include <cstdint>
#include <memory>
#include <vector>

/// Triangles in local space. Vertices without a texture coordinate read 0,0, and those without a colour are white.
/// A copy shares the triangles with the mesh it was copied from until one of them changes its own, so that the
/// objects showing one sprite hold its geometry once; colours are each mesh's own.
class Mesh {
public:
    Mesh();

    /// A rectangle that shows the part `uvs` of its texture.
    static Mesh Quad(const Rect& area, const Rect& uvs = {0, 0, 1, 1});

    const std::vector<Vector3>& Vertices() const { return m_Geometry->vertices; }
    const std::vector<Vector2>& Uvs() const { return m_Geometry->uvs; }
    /// Empty while every vertex has the one colour that `SetColor` gave them.
    const std::vector<Color>& Colors() const { return m_Colors; }
    const Color& ColorAt(size_t vertex) const { return vertex < m_Colors.size() ? m_Colors[vertex] : m_Color; }
    bool HasOpaqueColors() const;
    const std::vector<int>& Indices() const { return m_Geometry->indices; }
    /// Triangles over texels that are all opaque: where the material keeps them opaque, they are drawn without
    /// blending, and hide what lies behind them.
    const std::vector<int>& OpaqueIndices() const { return m_Geometry->opaqueIndices; }
    const Bounds& LocalBounds() const { return m_Geometry->bounds; }
    /// Whether the two hold one geometry, not two equal ones.
    bool SharesGeometryWith(const Mesh& other) const { return m_Geometry == other.m_Geometry; }

    /// Also makes the bounds those of the vertices.
    void SetVertices(std::vector<Vector3> vertices);
    /// After the vertices: a sprite hugging its visible part keeps the bounds of its whole picture.
    void SetLocalBounds(const Bounds& bounds);
    void SetUvs(std::vector<Vector2> uvs);
    void SetColors(std::vector<Color> colors);
    /// Gives every vertex the same colour.
    void SetColor(const Color& color);
    /// Three for each triangle. A mesh whose indices point past its vertices is not drawn.
    void SetIndices(std::vector<int> indices);
    void SetOpaqueIndices(std::vector<int> indices);
    /// Takes the triangles of `other`, shared, and keeps its own colours.
    void ShareGeometry(const Mesh& other) { m_Geometry = other.m_Geometry; }
    void Clear() { *this = Mesh(); }

    bool IsDrawable() const {
        return (!Indices().empty() || !OpaqueIndices().empty()) && m_Geometry->highestIndex < Vertices().size();
    }

private:
    struct Geometry {
        std::vector<Vector3> vertices;
        std::vector<Vector2> uvs;
        std::vector<int> indices;
        std::vector<int> opaqueIndices;
        size_t highestIndex = 0;
        Bounds bounds;
    };

    /// The geometry to change, made this mesh's own first where another mesh shares it.
    Geometry& OwnGeometry();
    void FindHighestIndex();

    std::shared_ptr<Geometry> m_Geometry;
    std::vector<Color> m_Colors;
    Color m_Color = Color::WHITE;
};
