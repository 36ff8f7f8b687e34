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

void Mesh::SetIndices(std::vector<int> indices) {
    constexpr size_t CORNERS = 3;
    m_Indices = std::move(indices);
    m_Indices.resize(m_Indices.size() - m_Indices.size() % CORNERS);
    m_HighestIndex = 0;
    for (const int index : m_Indices) {
        // A negative index wraps round to one that no mesh has.
        m_HighestIndex = std::max(m_HighestIndex, static_cast<size_t>(index));
    }
}
