/*
 * Supplies the box and mesh shapes that Collider3D::Raycast tests once it has moved the ray into
 * the object's space. World bounds come from transforming the local ones, so for a turned object
 * they can be larger than the shape the ray is tested against.
 */
#include "engine/physics/colliders_3d.h"

#include "engine/physics/geometry.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

void BoxCollider::Describe(Fields& fields) {
    Collider3D::Describe(fields);
    fields.Add("center", m_Center);
    fields.Add("size", m_Size);
}

void BoxCollider::OnAddedByCode() {
    if (auto* renderer = GetComponent<Renderer>()) {
        // Local bounds, because the object's pose is applied later, in WorldBounds and Raycast.
        const Bounds bounds = renderer->LocalBounds();
        m_Center = bounds.center;
        m_Size = bounds.size;
    }
}

Bounds BoxCollider::WorldBounds() const {
    return LocalBounds().Transformed(GetTransform().LocalToWorld());
}

std::optional<float> BoxCollider::RaycastLocal(const Ray& ray) const {
    const Bounds box = LocalBounds();
    return Geometry::RayHitsBox(ray.origin, ray.direction, box.Min(), box.Max());
}

Bounds MeshCollider::WorldBounds() const {
    // Without a mesh the bounds shrink to a point at the object's position.
    const Bounds local = m_Mesh ? m_Mesh->LocalBounds() : Bounds();
    return local.Transformed(GetTransform().LocalToWorld());
}

std::optional<float> MeshCollider::RaycastLocal(const Ray& ray) const {
    if (!m_Mesh || !m_Mesh->IsDrawable()) {
        return std::nullopt;
    }
    const std::vector<Vector3>& vertices = m_Mesh->Vertices();
    const std::vector<int>& indices = m_Mesh->Indices();
    std::optional<float> nearest;
    // Three indices make a triangle, and a leftover one or two are ignored. Adding to first,
    // rather than taking 2 from the unsigned size, avoids a wrap when there are no indices.
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::optional<float> distance =
            Geometry::RayHitsTriangle(ray.origin, ray.direction, vertices[indices[first]], vertices[indices[first + 1]],
                                      vertices[indices[first + 2]]);
        if (distance && (!nearest || *distance < *nearest)) {
            nearest = distance;
        }
    }
    return nearest;
}
