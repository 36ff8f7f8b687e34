/*
 * Builds and edits triangle meshes whose geometry is copied on write. Setters of vertices,
 * coordinates, bounds and indices reach it through OwnGeometry, while colours lie in the mesh
 * itself and split nothing. Each change of an index list runs FindHighestIndex over both lists, so
 * that IsDrawable needs one comparison with the vertex count.
 */
#include "engine/render/mesh.h"

#include <algorithm>

Mesh::Mesh() : m_Geometry(std::make_shared<Geometry>()) {}

Mesh Mesh::Quad(const Rect& area, const Rect& uvs) {
    Mesh mesh;
    mesh.SetVertices(
        {{area.Min(), 0.0f}, {area.Max().x, area.y, 0.0f}, {area.Max(), 0.0f}, {area.x, area.Max().y, 0.0f}});
    mesh.SetUvs({uvs.Min(), {uvs.Max().x, uvs.y}, uvs.Max(), {uvs.x, uvs.Max().y}});
    mesh.SetIndices({0, 1, 2, 0, 2, 3});
    return mesh;
}

Mesh::Geometry& Mesh::OwnGeometry() {
    if (m_Geometry.use_count() != 1) {
        m_Geometry = std::make_shared<Geometry>(*m_Geometry);
    }
    return *m_Geometry;
}

bool Mesh::HasOpaqueColors() const {
    return m_Color.a >= 1.0f && std::ranges::all_of(m_Colors, [](const Color& color) { return color.a >= 1.0f; });
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    Geometry& geometry = OwnGeometry();
    geometry.vertices = std::move(vertices);
    // Starting from the first vertex keeps the origin out: vertices from 5 to 7 give bounds of 5
    // to 7, not 0 to 7. Without vertices the bounds are a point at the origin.
    Vector3 min = geometry.vertices.empty() ? Vector3(0.0f) : geometry.vertices.front();
    Vector3 max = min;
    for (const Vector3& vertex : geometry.vertices) {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    geometry.bounds = Bounds::FromCorners(min, max);
}

void Mesh::SetLocalBounds(const Bounds& bounds) {
    OwnGeometry().bounds = bounds;
}

void Mesh::SetUvs(std::vector<Vector2> uvs) {
    OwnGeometry().uvs = std::move(uvs);
}

void Mesh::SetColors(std::vector<Color> colors) {
    m_Colors = std::move(colors);
    // Vertices past the end of the list take this colour in ColorAt, so an earlier SetColor must
    // not linger here.
    m_Color = Color::WHITE;
}

void Mesh::SetColor(const Color& color) {
    m_Colors.clear();
    m_Color = color;
}

namespace {

/// Whole triangles only. A negative index wraps round to one that no mesh has.
size_t HighestOf(std::vector<int>& indices) {
    constexpr size_t CORNERS = 3;
    // Eight indices become six. An index of -1 turns into the largest size_t, which fails the test
    // in IsDrawable.
    indices.resize(indices.size() - indices.size() % CORNERS);
    size_t highest = 0;
    for (const int index : indices) {
        highest = std::max(highest, static_cast<size_t>(index));
    }
    return highest;
}

} // namespace

void Mesh::FindHighestIndex() {
    Geometry& geometry = OwnGeometry();
    geometry.highestIndex = std::max(HighestOf(geometry.indices), HighestOf(geometry.opaqueIndices));
}

void Mesh::SetIndices(std::vector<int> indices) {
    OwnGeometry().indices = std::move(indices);
    FindHighestIndex();
}

void Mesh::SetOpaqueIndices(std::vector<int> indices) {
    OwnGeometry().opaqueIndices = std::move(indices);
    FindHighestIndex();
}
