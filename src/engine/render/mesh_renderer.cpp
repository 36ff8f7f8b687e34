#include "engine/render/mesh_renderer.h"

#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/shader.h"

#include <algorithm>

namespace {

/// A centred quad with a row of vertices for each key, the gradient running from its top to its bottom.
Mesh GradientQuad(Vector2 size, const Gradient& gradient) {
    std::vector<Gradient::Key> rows = gradient.Keys();
    if (rows.empty() || rows.front().position > 0.0f) {
        rows.insert(rows.begin(), {0.0f, gradient.Evaluate(0.0f)});
    }
    if (rows.back().position < 1.0f) {
        rows.push_back({1.0f, rows.back().value});
    }
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<int> indices;
    for (const Gradient::Key& row : rows) {
        if (const auto left = static_cast<int>(vertices.size()); left > 0) {
            indices.insert(indices.end(), {left - 2, left - 1, left, left - 1, left + 1, left});
        }
        for (const float u : {0.0f, 1.0f}) {
            uvs.emplace_back(u, 1.0f - row.position);
            vertices.emplace_back((uvs.back() - 0.5f) * size, 0.0f);
            colors.push_back(row.value);
        }
    }
    Mesh mesh;
    mesh.SetVertices(std::move(vertices));
    mesh.SetUvs(std::move(uvs));
    mesh.SetColors(std::move(colors));
    mesh.SetIndices(std::move(indices));
    return mesh;
}

} // namespace

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("quad", m_QuadSize);
    fields.Add("gradient", m_Gradient);
    fields.Add("color", m_Tint);
}

void MeshRenderer::OnCreate() {
    Renderer::OnCreate();
    if (m_QuadSize && !SharedMaterial()) {
        SetSharedMaterial(Material::Default());
    }
}

const std::shared_ptr<Mesh>& MeshRenderer::GetMesh() const {
    if (!m_Mesh && m_QuadSize) {
        m_Mesh = std::make_shared<Mesh>(GradientQuad(*m_QuadSize, m_Gradient));
    }
    return m_Mesh;
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    m_Mesh = std::move(mesh);
    m_QuadSize.reset();
}

Bounds MeshRenderer::LocalBounds() const {
    return GetMesh() ? m_Mesh->LocalBounds() : Bounds();
}

std::optional<Rect> MeshRenderer::OpaqueArea() const {
    // The plain material shows the vertex colours as they are; any other might let something through.
    if (!HasOpaqueColours() || SharedMaterial() != Material::Default() || m_Tint.a < 1.0f) {
        return std::nullopt;
    }
    const Matrix4 localToWorld = GetTransform().LocalToWorld();
    if (localToWorld[0][1] != 0.0f || localToWorld[1][0] != 0.0f) {
        return std::nullopt;
    }
    const Vector2 corner = localToWorld * Vector4(-*m_QuadSize * 0.5f, 0.0f, 1.0f);
    const Vector2 opposite = localToWorld * Vector4(*m_QuadSize * 0.5f, 0.0f, 1.0f);
    return Rect::FromCorners(glm::min(corner, opposite), glm::max(corner, opposite));
}

bool MeshRenderer::HasOpaqueColours() const {
    return m_QuadSize &&
           std::ranges::none_of(m_Gradient.Keys(), [](const Gradient::Key& key) { return key.value.a < 1.0f; });
}

void MeshRenderer::SortQuadTriangles() const {
    // A quad of opaque colours is drawn without blending and hides what lies behind it, as a sprite's opaque inside
    // does: the plain shader without a picture shows the vertex colours as they are, and the painter blends them again
    // while the material's colour or the tint lets something through.
    const Material& material = *SharedMaterial();
    const bool isOpaque = HasOpaqueColours() && material.GetShader() == Shader::Default() && !material.MainTexture();
    if (isOpaque == m_Mesh->Indices().empty()) {
        return;
    }
    std::vector<int> triangles = isOpaque ? m_Mesh->Indices() : m_Mesh->OpaqueIndices();
    m_Mesh->SetIndices(isOpaque ? std::vector<int>() : triangles);
    m_Mesh->SetOpaqueIndices(isOpaque ? std::move(triangles) : std::vector<int>());
}

void MeshRenderer::Draw(Painter& painter) {
    if (GetMesh()) {
        if (m_QuadSize) {
            SortQuadTriangles();
        }
        painter.Use(*SharedMaterial());
        painter.DrawMesh(*m_Mesh, GetTransform().LocalToWorld(), m_Tint);
    }
}
