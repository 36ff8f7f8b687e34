#pragma once

#include "core/geometry/plane.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <span>

class Mesh;

/// An outline that triangulates itself, gives its object a mesh and a collider, and answers what lies inside it.
class Polygon : public Component {
public:
    static std::vector<Vector3> GenerateUnitCircle(int verticesCount);
    /// Positive for a counter-clockwise outline.
    static float ComputeArea(std::span<const Vector2> vertices);
    /// Three indices for each triangle, clockwise; empty when the outline cannot be triangulated.
    static std::vector<int> Triangulate(std::span<const Vector2> vertices);
    /// Every triangle is equally likely, whatever its area. Not a number when there are none.
    static Vector2 GetRandomPoint(std::span<const Vector2> vertices, std::span<const int> triangulationIndices);

    void Describe(Fields& fields) override;

    bool Render() const { return m_Render; }
    void SetRender(bool render);
    /// In world space, without the closing edge.
    float Length() const;
    bool IsValid() const { return !m_TriangulationIndices.empty(); }

    /// Takes effect at the next `Refresh`. An index outside the outline is ignored.
    void SetVertice(int index, Vector2 vertice);
    void Refresh();
    void Triangulate();
    void ProjectVertices();
    void CreateMesh();
    void CreateCollider(const std::shared_ptr<Mesh>& mesh);

    Vector2 ToVector2(Vector3 vertice) const { return Plane::ToVector2(vertice, m_ProjectedPlane); }
    Vector3 ToWorldSpaceVertice(int index) const { return ToWorldSpaceVertice(m_Vertices.at(index)); }
    Vector3 ToWorldSpaceVertice(Vector3 vertice) const { return GetTransform().PointToWorld(vertice); }
    Vector3 ToLocalSpaceVertice(Vector3 vertice) const { return GetTransform().PointToLocal(vertice); }
    std::vector<Vector3> GetWorldSpaceVertices() const;

    bool IsInside(Vector3 position) const;
    /// Where the object stood at the last triangulation.
    Vector2 GetRandomPoint() const { return GetRandomPoint(m_ProjectedVertices, m_TriangulationIndices); }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    std::vector<Vector2> TextureCoordinates() const;
    std::shared_ptr<Mesh> MakePrism() const;
    void DrawOutline(std::span<const int> indices, const Color& color) const;

    bool m_Visible = false;
    bool m_StretchUV = false;
    bool m_InvertU = false;
    bool m_InvertV = false;
    bool m_DisplayTriangulation = false;
    Color m_Color = Color::WHITE;
    std::vector<Vector3> m_Vertices = GenerateUnitCircle(3);
    PlaneType m_ProjectedPlane = PlaneType::XY;
    bool m_Render = false;
    bool m_UseColliderDepth = false;
    float m_ColliderDepth = 1.0f;
    std::vector<int> m_TriangulationIndices;
    std::vector<Vector2> m_ProjectedVertices;
};
