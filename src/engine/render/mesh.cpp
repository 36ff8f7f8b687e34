#include "engine/render/mesh.h"

#include <algorithm>

Mesh Mesh::Quad(const Rect& area, const Rect& uvs) {
    Mesh mesh;
    mesh.SetVertices(
        {{area.Min(), 0.0f}, {area.Max().x, area.y, 0.0f}, {area.Max(), 0.0f}, {area.x, area.Max().y, 0.0f}});
    mesh.SetUvs({uvs.Min(), {uvs.Max().x, uvs.y}, uvs.Max(), {uvs.x, uvs.Max().y}});
    mesh.SetIndices({0, 1, 2, 0, 2, 3});
    return mesh;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    m_Vertices = std::move(vertices);
    Vector3 min = m_Vertices.empty() ? Vector3(0.0f) : m_Vertices.front();
    Vector3 max = min;
    for (const Vector3& vertex : m_Vertices) {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    m_Bounds = Bounds::FromCorners(min, max);
}

namespace {

/// Whole triangles only. A negative index wraps round to one that no mesh has.
size_t HighestOf(std::vector<int>& indices) {
    constexpr size_t CORNERS = 3;
    indices.resize(indices.size() - indices.size() % CORNERS);
    size_t highest = 0;
    for (const int index : indices) {
        highest = std::max(highest, static_cast<size_t>(index));
    }
    return highest;
}

} // namespace

void Mesh::SetIndices(std::vector<int> indices) {
    m_Indices = std::move(indices);
    m_HighestIndex = std::max(HighestOf(m_Indices), HighestOf(m_OpaqueIndices));
}

void Mesh::SetOpaqueIndices(std::vector<int> indices) {
    m_OpaqueIndices = std::move(indices);
    m_HighestIndex = std::max(HighestOf(m_Indices), HighestOf(m_OpaqueIndices));
}
