#pragma once

#include "engine/physics/collider.h"

class Mesh;

/// It may have no depth. Added by code, it takes the size of its object's renderer.
class BoxCollider : public Collider3D {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Vector3 Center() const { return m_Center; }
    void SetCenter(Vector3 center) { m_Center = center; }
    [[nodiscard]] Vector3 Size() const { return m_Size; }
    void SetSize(Vector3 size) { m_Size = size; }

    [[nodiscard]] Bounds WorldBounds() const override;

protected:
    void OnAddedByCode() override;
    [[nodiscard]] std::optional<float> RaycastLocal(const Ray& ray) const override;

private:
    [[nodiscard]] Bounds LocalBounds() const { return {m_Center, glm::abs(m_Size)}; }

    Vector3 m_Center;
    Vector3 m_Size{1.0f};
};

/// Both faces of a mesh's triangles. It follows changes to the mesh.
class MeshCollider : public Collider3D {
public:
    [[nodiscard]] const std::shared_ptr<Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }

    [[nodiscard]] Bounds WorldBounds() const override;

protected:
    [[nodiscard]] std::optional<float> RaycastLocal(const Ray& ray) const override;

private:
    std::shared_ptr<Mesh> m_Mesh;
};
